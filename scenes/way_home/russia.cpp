// The flight to Russia and Russia: the tours, the super powers and the wallet. Plain text
// screens, every one from row 1; only Chernobyl's warning touches the colours, and it leaves
// white in force for all that follows.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

/// A fresh screen with the lines, then the yes/no choice that every two-way question here asks.
std::string askYesOrNo(Console& c, std::initializer_list<std::string_view> lines) {
  c.clearScreen();
  printLines(c, lines);
  // Callers test the answer against "1" and "2" alone. Anything else makes them return their own
  // scene, so the loop runs it again and the question reappears on a fresh screen.
  return ask(c, {N_("1 = JUU"), N_("2 = EI")}, "?");
}

// The two scenes of the wider journey only name the sub-scene where each starts.
Scene flightToRussia(Game&) { return Scene::FlightToRussiaMenu; }
// The flight ends in Scene::Russia, while the spaceship and Japan name Scene::RussiaArrival
// directly. Both ways lead to the same arrival screen.
Scene russia(Game&) { return Scene::RussiaArrival; }

// Shared by answers "2" and "3" on the plane, which differ only in the message shown before it.
void sitDown(Console& c) {
  showMessage(c, {N_("ISTUSKELET")});
  showMessage(c, {N_("OLET ISTUMA-ASENNOSSA")});
  showMessage(c, {N_("ISTUSKELET")});
}

// The leap ends in Scene::GameOver. Both other choices end in Scene::Russia.
Scene flightToRussiaMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("OLET LENTOKONEESSA KOHTI VENÄJÄÄ"), N_("MITÄ TEET?"), N_("1 = HYPPÄÄT ALAS"),
           N_("2 = ISTUT ALAS"), N_("3 = KATSOT ALAS")},
          "?");
  if (answer == "1") {
    showMessage(c, {N_("NÄIN SIINÄ KÄY."), N_("KUOLIT TIETENKIN")});
    return Scene::GameOver;
  }
  if (answer == "2") {
    sitDown(c);
    return Scene::Russia;
  }
  if (answer == "3") {
    showMessage(c, {N_("KATSOT ALAS, JA NÄET MEREN"), N_("ISTUT ALAS")});
    sitDown(c);
    return Scene::Russia;
  }
  // An answer such as "4" matches no branch and names this scene again. Repeating goes through the
  // loop in runScenes and not through a call from here, so wrong answers never deepen the stack.
  return Scene::FlightToRussiaMenu;
}

// The arrival text is a scene apart from the menu, so a wrong answer there repeats only the menu
// and not the arrival.
Scene russiaArrival(Game& game) {
  showMessage(game.console, {N_("OLET VENÄJÄLLÄ")});
  return Scene::RussiaMenu;
}

Scene russiaMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {N_("MINNE MENET"), N_("1 = MOSCOWA"), N_("2 = PIETARI"), N_("3 = TSHERNOBIL")},
          N_("KERRO! "));
  if (answer == "1") return Scene::Moscow;
  if (answer == "2") return Scene::StPetersburg;
  if (answer == "3") return Scene::Chernobyl;
  return Scene::RussiaMenu;
}

// Refusing the Lada is the way on towards the wallet: "2" leads to the Skoda, and a second "2"
// there leads to Scene::WalletFound. Accepting either tour leads to Chernobyl, directly or by way
// of St Petersburg.
Scene moscow(Game& game) {
  Console& c = game.console;
  const std::string answer = askYesOrNo(
      c, {N_("KIERTELET MOSKOVAA, KUN VASTAASI TULEE LADA."), N_("LADAN KYLJESSÄ LUKEE:"),
          N_("KIERTOMATKOJA TSHERNOBILIIN"), N_("KÄYTKÖ TSHERNOBILISSÄ")});
  if (answer == "1") return Scene::Chernobyl;
  if (answer == "2") {
    showMessage(c, {N_("EI SIIS TSHERNOBILIIN"), N_("KÄVELET KADULLA")});
    showMessage(c, {N_("KÄVELET KADULLA")});
    return Scene::SkodaTour;
  }
  return Scene::Moscow;
}

/// The first wallet on the way is always empty; the one worth having lies further on.
void walkToTheWallet(Console& c) {
  // The opening words answer a refusal to go to St Petersburg, so this walk fits only after "2" in
  // skodaTour.
  showMessage(c, {N_("EI PIETARIINKAAN."), N_("KÄVELET ETIÄPÄIN")});
  showMessage(c, {N_("KÄVELET PITKÄÄN JA HARTAASTI, KUNNES LÖYDÄT LOMPAKON."),
                  N_("OTAT SEN JA KURKISTAT:")});
  showMessage(c, {N_("TYHJÄÄ TÄYNNÄ! HEITÄT LOMPAKON TAKAISIN MAAHAN"), N_("JA JATKAT MATKAA.")});
}

Scene skodaTour(Game& game) {
  Console& c = game.console;
  const std::string answer =
      askYesOrNo(c, {N_("VASTAASI TULEE SKODA"), N_("SKODAN KYLJESSÄ LUKEE:"),
                     N_("KIERTOMATKOJA PIETARIIN"), N_("MENETKÖ PIETARIIN?")});
  if (answer == "1") return Scene::StPetersburg;
  if (answer == "2") {
    // The walk is shown here and not in walletFound, because that scene returns itself until the
    // wallet is taken and would replay the whole walk each time.
    walkToTheWallet(c);
    return Scene::WalletFound;
  }
  return Scene::SkodaTour;
}

// The tour text has its own scene so that the sign man can return without it.
Scene stPetersburg(Game& game) {
  showMessage(game.console, {N_("KIERTELET YMPÄRI PIETARIA")});
  return Scene::StPetersburgSignMan;
}

// St Petersburg has no way out but Chernobyl: the man with the sign keeps coming back.
Scene stPetersburgSignMan(Game& game) {
  Console& c = game.console;
  const std::string answer =
      askYesOrNo(c, {N_("VASTAASI TULEE MIES, JOLLA ON KYLTTI OTSASSAAN."), N_("KYLTISSÄ LUKEE:"),
                     N_("KIERTOMATKOJA TSHERNOBILIIN"), N_("MENETKÖ TSHERNOBILIIN?")});
  if (answer == "1") return Scene::Chernobyl;
  // There is no return in this branch: after the stroll, a refusal falls through to the same line
  // as an unknown answer. The message is the only difference between the two.
  if (answer == "2") showMessage(c, {N_("KULJESKELET KADULLA")});
  return Scene::StPetersburgSignMan;
}

// The screen is built by hand because the colour changes between its lines. The question is left
// to the next scene, so coming back from the super powers does not bring up the warning again.
Scene chernobyl(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.printLine(N_("OLET TSHERNOBILISSÄ "));
  // Set after the first line, which therefore keeps the colour in force on entry. Only the two
  // warning lines are printed in 20.
  c.setColor(20);
  printLines(c, {N_("YDINJÄTE VAARA!!!"), N_("YDINJÄTE VAARA!!!")});
  // White from here on, whatever the foreground was before the warning.
  c.setColor(15);
  waitKey(c);
  return Scene::ChernobylQuestion;
}

// Both harmless uses of the super powers come back here, so a player can gain and lose them any
// number of times before walking on.
Scene chernobylQuestion(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(
      c, {N_("MITTEEPÄ TOUHUAT?"), N_("1 = KIERISKELET YDINJÄTTEESSÄ"), N_("2 = KÄVELET")}, "?");
  if (answer == "1") return Scene::Superpowers;
  if (answer == "2") return Scene::MopedToMoscow;
  return Scene::ChernobylQuestion;
}

/// The big word of a super power, alone in the middle of the screen under `line` (if any).
void bigWord(Console& c, std::string_view line, std::string_view word) {
  c.clearScreen();
  // An empty line is skipped, not printed, so the word then stands alone on the cleared screen.
  if (!line.empty()) c.printLine(line);
  // Row 7, column 30 is where the word starts, whatever its length: "POW!!!" fills columns 30 to
  // 35.
  printAt(c, 7, 30, word);
  waitKey(c);
}

// Having the powers is nothing more than being in this scene; no flag is kept in game.state. Each
// valid choice therefore uses them up: "1" and "4" return to the Chernobyl question, "2" and "3"
// end in death.
Scene superpowers(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("SAIT SUPERVOIMAT!!!"), N_("MITÄ TEET SUPERVOIMILLASI?"), N_("1 = RIKOT TALON"),
           N_("2 = RIKOT MAAPALLON"), N_("3 = RIKOT AURINGON"), N_("4 = OTAN SUPERVOIMAT POIS")},
          "?");
  if (answer == "1") {
    bigWord(c, "", N_("RÄKS"));
    showMessage(c, {N_("VOIMASI LOPPUIVAT.")});
    return Scene::ChernobylQuestion;
  }
  if (answer == "2") {
    bigWord(c, N_("YHDELLÄ NYRKIN ISKULLA HAJOTIT MAAPALLON:"), N_("POW!!!"));
    showMessage(c, {N_("TIETYSTI KUOLIT ITSEKIN.")});
    return Scene::GameOver;
  }
  if (answer == "3") {
    bigWord(c, "", N_("TULKOON PIMEYS"));
    showMessage(c, {N_("KUOLIT")});
    return Scene::GameOver;
  }
  if (answer == "4") {
    showMessage(c, {N_("SUPERVOIMAT POISSA")});
    return Scene::ChernobylQuestion;
  }
  return Scene::Superpowers;
}

// This scene and mopedToStPetersburg form a ring: "2" in each leads to the other, and the circle
// goes on until a "1" takes one of the tours.
Scene mopedToMoscow(Game& game) {
  Console& c = game.console;
  const std::string answer = askYesOrNo(
      c, {N_("KÄVELET EDELLEEN, KUNNES VASTAASI PÖRISTÄÄ MOPO."), N_("MOPON KYLJESSÄ LUKEE:"),
          N_("KIERTOMATKOJA MOSKOVAAN"), N_("MENETKÖ MOSKOVAAN?")});
  if (answer == "1") return Scene::Moscow;
  if (answer == "2") {
    showMessage(c, {N_("EI SIIS MOSKOVAAN."), N_("KULJET KADULLA")});
    showMessage(c, {N_("KULJET KADULLA")});
    return Scene::MopedToStPetersburg;
  }
  return Scene::MopedToMoscow;
}

Scene mopedToStPetersburg(Game& game) {
  Console& c = game.console;
  const std::string answer =
      askYesOrNo(c, {N_("VASTAASI TULEE TOINEN MOPO"), N_("MOPON KYLJESSÄ LUKEE:"),
                     N_("KIERTOMATKOJA PIETARIIN"), N_("MENETKÖ PIETARIIN?")});
  if (answer == "1") return Scene::StPetersburg;
  if (answer == "2") {
    showMessage(c, {N_("KÄVELET")});
    return Scene::MopedToMoscow;
  }
  return Scene::MopedToStPetersburg;
}

// Taking the wallet is the only way out of this scene.
Scene walletFound(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {N_("LÖYDÄT LOMPAKON!"), N_("1 = OTAT SEN"), N_("2 = ET OTA SITÄ")}, N_("MITEN ON?"));
  if (answer == "1") return Scene::WalletMoney;
  if (answer == "2") {
    // A walk in a circle brings him back to the very same wallet.
    showMessage(c, {N_("KÄVELET")});
    showMessage(c, {N_("KÄVELET YMPYRÄÄ")});
    showMessage(c, {N_("KÄVELET")});
  }
  return Scene::WalletFound;
}

// The money is not stored anywhere: it exists only as the journeys offered here. A price or a
// balance would need a new field in game.state.
Scene walletMoney(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(
      c,
      {N_("LOMPAKOSTA LÖYTYI PALJON RAHAA !"), N_("1 = MATKUSTAT SVEITSIIN"),
       N_("2 = MATKUSTAT KIINAAN"), N_("3 = MATKUSTAT MADEIRALLE"), N_("4 = MATKUSTAT SUOMEEN")},
      "?");
  if (answer == "1") return Scene::FlightToSwitzerland;
  if (answer == "2") return Scene::SecondFlight;
  if (answer == "3") return Scene::Beach;
  // Finland stays out of reach from here, however much money he has.
  if (answer == "4") showMessage(c, {N_("KAIKKI VÄYLÄT SUOMEEN OVAT TUKOSSA")});
  return Scene::WalletMoney;
}

}  // namespace

// The scene functions are local to this file, so the loop can reach them only through these
// entries. A new scene here needs its own line, since runScenes looks up every scene it is given
// in the table.
void addRussiaScenes(SceneTable& table) {
  table.add(Scene::FlightToRussia, flightToRussia);
  table.add(Scene::Russia, russia);
  table.add(Scene::FlightToRussiaMenu, flightToRussiaMenu);
  table.add(Scene::RussiaArrival, russiaArrival);
  table.add(Scene::RussiaMenu, russiaMenu);
  table.add(Scene::Moscow, moscow);
  table.add(Scene::SkodaTour, skodaTour);
  table.add(Scene::StPetersburg, stPetersburg);
  table.add(Scene::StPetersburgSignMan, stPetersburgSignMan);
  table.add(Scene::Chernobyl, chernobyl);
  table.add(Scene::ChernobylQuestion, chernobylQuestion);
  table.add(Scene::Superpowers, superpowers);
  table.add(Scene::MopedToMoscow, mopedToMoscow);
  table.add(Scene::MopedToStPetersburg, mopedToStPetersburg);
  table.add(Scene::WalletFound, walletFound);
  table.add(Scene::WalletMoney, walletMoney);
}

}  // namespace jorkki
