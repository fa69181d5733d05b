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
  return ask(c, {"1 = JUU", "2 = EI"}, "?");
}

// The two scenes of the wider journey only name the sub-scene where each starts.
Scene flightToRussia(Game&) { return Scene::FlightToRussiaMenu; }
Scene russia(Game&) { return Scene::RussiaArrival; }

void sitDown(Console& c) {
  showMessage(c, {"ISTUSKELET"});
  showMessage(c, {"OLET ISTUMA-ASENNOSSA"});
  showMessage(c, {"ISTUSKELET"});
}

Scene flightToRussiaMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {"OLET LENTOKONEESSA KOHTI VENÄJÄÄ", "MITÄ TEET?",
                                  "1 = HYPPÄÄT ALAS", "2 = ISTUT ALAS", "3 = KATSOT ALAS"},
                                 "?");
  if (answer == "1") {
    showMessage(c, {"NÄIN SIINÄ KÄY.", "KUOLIT TIETENKIN"});
    return Scene::GameOver;
  }
  if (answer == "2") {
    sitDown(c);
    return Scene::Russia;
  }
  if (answer == "3") {
    showMessage(c, {"KATSOT ALAS, JA NÄET MEREN", "ISTUT ALAS"});
    sitDown(c);
    return Scene::Russia;
  }
  return Scene::FlightToRussiaMenu;
}

Scene russiaArrival(Game& game) {
  showMessage(game.console, {"OLET VENÄJÄLLÄ"});
  return Scene::RussiaMenu;
}

Scene russiaMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {"MINNE MENET", "1 = MOSCOWA", "2 = PIETARI", "3 = TSHERNOBIL"}, "KERRO! ");
  if (answer == "1") return Scene::Moscow;
  if (answer == "2") return Scene::StPetersburg;
  if (answer == "3") return Scene::Chernobyl;
  return Scene::RussiaMenu;
}

Scene moscow(Game& game) {
  Console& c = game.console;
  const std::string answer = askYesOrNo(
      c, {"KIERTELET MOSKOVAA, KUN VASTAASI TULEE LADA.",
          "LADAN KYLJESSÄ LUKEE:", "KIERTOMATKOJA TSHERNOBILIIN", "KÄYTKÖ TSHERNOBILISSÄ"});
  if (answer == "1") return Scene::Chernobyl;
  if (answer == "2") {
    showMessage(c, {"EI SIIS TSHERNOBILIIN", "KÄVELET KADULLA"});
    showMessage(c, {"KÄVELET KADULLA"});
    return Scene::SkodaTour;
  }
  return Scene::Moscow;
}

/// The first wallet on the way is always empty; the one worth having lies further on.
void walkToTheWallet(Console& c) {
  showMessage(c, {"EI PIETARIINKAAN.", "KÄVELET ETIÄPÄIN"});
  showMessage(c,
              {"KÄVELET PITKÄÄN JA HARTAASTI, KUNNES LÖYDÄT LOMPAKON.", "OTAT SEN JA KURKISTAT:"});
  showMessage(c, {"TYHJÄÄ TÄYNNÄ! HEITÄT LOMPAKON TAKAISIN MAAHAN", "JA JATKAT MATKAA."});
}

Scene skodaTour(Game& game) {
  Console& c = game.console;
  const std::string answer =
      askYesOrNo(c, {"VASTAASI TULEE SKODA", "SKODAN KYLJESSÄ LUKEE:", "KIERTOMATKOJA PIETARIIN",
                     "MENETKÖ PIETARIIN?"});
  if (answer == "1") return Scene::StPetersburg;
  if (answer == "2") {
    walkToTheWallet(c);
    return Scene::WalletFound;
  }
  return Scene::SkodaTour;
}

Scene stPetersburg(Game& game) {
  showMessage(game.console, {"KIERTELET YMPÄRI PIETARIA"});
  return Scene::StPetersburgSignMan;
}

// St Petersburg has no way out but Chernobyl: the man with the sign keeps coming back.
Scene stPetersburgSignMan(Game& game) {
  Console& c = game.console;
  const std::string answer =
      askYesOrNo(c, {"VASTAASI TULEE MIES, JOLLA ON KYLTTI OTSASSAAN.",
                     "KYLTISSÄ LUKEE:", "KIERTOMATKOJA TSHERNOBILIIN", "MENETKÖ TSHERNOBILIIN?"});
  if (answer == "1") return Scene::Chernobyl;
  if (answer == "2") showMessage(c, {"KULJESKELET KADULLA"});
  return Scene::StPetersburgSignMan;
}

Scene chernobyl(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.printLine("OLET TSHERNOBILISSÄ ");
  c.setColor(20);
  printLines(c, {"YDINJÄTE VAARA!!!", "YDINJÄTE VAARA!!!"});
  // White from here on, whatever the foreground was before the warning.
  c.setColor(15);
  waitKey(c);
  return Scene::ChernobylQuestion;
}

Scene chernobylQuestion(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {"MITTEEPÄ TOUHUAT?", "1 = KIERISKELET YDINJÄTTEESSÄ", "2 = KÄVELET"}, "?");
  if (answer == "1") return Scene::Superpowers;
  if (answer == "2") return Scene::MopedToMoscow;
  return Scene::ChernobylQuestion;
}

/// The big word of a super power, alone in the middle of the screen under `line` (if any).
void bigWord(Console& c, std::string_view line, std::string_view word) {
  c.clearScreen();
  if (!line.empty()) c.printLine(line);
  printAt(c, 7, 30, word);
  waitKey(c);
}

Scene superpowers(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {"SAIT SUPERVOIMAT!!!", "MITÄ TEET SUPERVOIMILLASI?", "1 = RIKOT TALON",
           "2 = RIKOT MAAPALLON", "3 = RIKOT AURINGON", "4 = OTAN SUPERVOIMAT POIS"},
          "?");
  if (answer == "1") {
    bigWord(c, "", "RÄKS");
    showMessage(c, {"VOIMASI LOPPUIVAT."});
    return Scene::ChernobylQuestion;
  }
  if (answer == "2") {
    bigWord(c, "YHDELLÄ NYRKIN ISKULLA HAJOTIT MAAPALLON:", "POW!!!");
    showMessage(c, {"TIETYSTI KUOLIT ITSEKIN."});
    return Scene::GameOver;
  }
  if (answer == "3") {
    bigWord(c, "", "TULKOON PIMEYS");
    showMessage(c, {"KUOLIT"});
    return Scene::GameOver;
  }
  if (answer == "4") {
    showMessage(c, {"SUPERVOIMAT POISSA"});
    return Scene::ChernobylQuestion;
  }
  return Scene::Superpowers;
}

Scene mopedToMoscow(Game& game) {
  Console& c = game.console;
  const std::string answer =
      askYesOrNo(c, {"KÄVELET EDELLEEN, KUNNES VASTAASI PÖRISTÄÄ MOPO.",
                     "MOPON KYLJESSÄ LUKEE:", "KIERTOMATKOJA MOSKOVAAN", "MENETKÖ MOSKOVAAN?"});
  if (answer == "1") return Scene::Moscow;
  if (answer == "2") {
    showMessage(c, {"EI SIIS MOSKOVAAN.", "KULJET KADULLA"});
    showMessage(c, {"KULJET KADULLA"});
    return Scene::MopedToStPetersburg;
  }
  return Scene::MopedToMoscow;
}

Scene mopedToStPetersburg(Game& game) {
  Console& c = game.console;
  const std::string answer =
      askYesOrNo(c, {"VASTAASI TULEE TOINEN MOPO",
                     "MOPON KYLJESSÄ LUKEE:", "KIERTOMATKOJA PIETARIIN", "MENETKÖ PIETARIIN?"});
  if (answer == "1") return Scene::StPetersburg;
  if (answer == "2") {
    showMessage(c, {"KÄVELET"});
    return Scene::MopedToMoscow;
  }
  return Scene::MopedToStPetersburg;
}

Scene walletFound(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {"LÖYDÄT LOMPAKON!", "1 = OTAT SEN", "2 = ET OTA SITÄ"}, "MITEN ON?");
  if (answer == "1") return Scene::WalletMoney;
  if (answer == "2") {
    // A walk in a circle brings him back to the very same wallet.
    showMessage(c, {"KÄVELET"});
    showMessage(c, {"KÄVELET YMPYRÄÄ"});
    showMessage(c, {"KÄVELET"});
  }
  return Scene::WalletFound;
}

Scene walletMoney(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {"LOMPAKOSTA LÖYTYI PALJON RAHAA !", "1 = MATKUSTAT SVEITSIIN", "2 = MATKUSTAT KIINAAN",
           "3 = MATKUSTAT MADEIRALLE", "4 = MATKUSTAT SUOMEEN"},
          "?");
  if (answer == "1") return Scene::FlightToSwitzerland;
  if (answer == "2") return Scene::SecondFlight;
  if (answer == "3") return Scene::Beach;
  // Finland stays out of reach from here, however much money he has.
  if (answer == "4") showMessage(c, {"KAIKKI VÄYLÄT SUOMEEN OVAT TUKOSSA"});
  return Scene::WalletMoney;
}

}  // namespace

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
