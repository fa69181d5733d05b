// Home in Finland: the airport, the three shops and the home-town quiz, the visit to Höttölä,
// and the ending, the one place besides the farewell where the program ends.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"
#include "scenes/shop_front.h"

namespace jorkki {
namespace {

// Only Stockmann's door is shut: black instead of grey.
constexpr ShopSign kStockmann{N_("STOCKMAN"), 59, 0, N_("ABSOLUT STOCKMAN"), 56, ""};
// The empty last text makes drawShopFront skip the note behind the door.
constexpr ShopSign kKShop{N_("K-SHOP"), 59, 7, N_("K-LÄHIKAUPPA"), 57, ""};
// The sign starts at column 57 instead of 59 because its nine characters need the whole board,
// columns 57 to 65.
constexpr ShopSign kSMarket{N_("S-MARKET!"), 57, 7, N_("THE S-MARKET"), 57, ""};

/// The shop on a blue screen, its message from the top left, a key.
void showShopFront(Console& c, const ShopSign& sign,
                   std::initializer_list<std::string_view> message) {
  // pictureScreen passes its callback only the console, so the lambda brings the sign along. It
  // also sets white on blue again after the drawing, which ends in black on brown; without that
  // the message would take the wall's colours.
  pictureScreen(c, [&sign](Console& console) { drawShopFront(console, sign); });
  printLines(c, message);
  waitKey(c);
}

Scene helsinkiAirport(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {N_("OLET HELSINKI-VANTAAN LENTOKENTÄLLÄ."), N_("1 = KOTIIN"),
                                  N_("2 = OSTAMAAN AURINKORASVAA")},
                                 N_("KUMPI? "));
  if (answer == "1") return Scene::HomeQuiz;
  if (answer == "2") return Scene::ShopChoice;
  return Scene::HelsinkiAirport;
}

// Only the K-shop leads on. The other two show their front and message, then fall through to the
// last return, as does an unknown answer, so the player chooses again until "2" is typed.
Scene shopChoice(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(
      c, {N_("MIHIN KAUPPAAN?"), N_("1 = STOCKMAN"), N_("2 = K-LÄHIKAUPPA"), N_("3 = S-MARKET")},
      "?");
  if (answer == "1") {
    showShopFront(c, kStockmann, {N_("STOCKMAN LAITTOI JUURI OVENSA KIINNI")});
  } else if (answer == "2") {
    showShopFront(c, kKShop, {N_("OSTIT PIRKKA-AURINKOVOIDETTA"), N_("PÄÄSIT PELIN LÄPI!")});
    return Scene::Ending;
  } else if (answer == "3") {
    showShopFront(c, kSMarket, {N_("TÄÄLLÄ MYYDÄÄN VAIN ULKOMAISIA AURINKORASVOJA")});
  }
  return Scene::ShopChoice;
}

Scene homeQuiz(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("MISSÄ JORKKI ASUU?"), N_("1 = PIELAVEDELLÄ"), N_("2 = KUOPIOSSA"),
           N_("3 = HÖTTÖLÄLLÄ"), N_("4 = HEINOLASSA"), N_("5 = TURUSSA")},
          "?");
  // Answers are compared as whole lines, so "1" matches but "11" or an empty line does not.
  if (answer == "1") {
    showMessage(c, {N_("AIVAN OIKEIN! JORKKI TOSIAAN ASUU PIELAVEDELLÄ."),
                    N_("RYNTÄÄT KOTIIN JA NAPPAAT KAAPISTA TÄYDEN PURKIN AURINKORASVAA."),
                    N_("VOI SITÄ TUNNETTA!"), N_("KATSOTAANPA, MITÄ JORKKI NYT KEKSII...")});
    return Scene::Ending;
  }
  // Höttölä gets no verdict here: hottolaVisit decides between a lonely end and the helper's home.
  if (answer == "3") return Scene::HottolaVisit;
  // The losing numbers are listed one by one so that a mistyped answer, such as "6", reaches the
  // last return and repeats the question instead of ending the game.
  if (answer == "2" || answer == "4" || answer == "5") {
    showMessage(c, {N_("EIPÄS! EI JORKKI SIELLÄ ASU. PAIKALLISET PIEKSIVÄT SINUT HENGILTÄ.")});
    return Scene::GameOver;
  }
  return Scene::HomeQuiz;
}

// Höttölä is the makers' town: the maker helps only someone who took him along for coffee on
// the way to Switzerland and has not died since the program started.
Scene hottolaVisit(Game& game) {
  // Shows nothing itself; it only picks the next scene from answers that earlier scenes left in
  // the game state.
  const GameState& state = game.state;
  // Tested before the coffee answer, so it outweighs it: with gameOverAnswer "1" and
  // coffeeExtraAnswer "11" the visit still ends in Loneliness.
  if (state.gameOverAnswer == "1") return Scene::Loneliness;
  if (state.coffeeExtraAnswer == "11") return Scene::AuthorsHome;
  return Scene::Loneliness;
}

Scene loneliness(Game& game) {
  showMessage(game.console,
              {N_("SAAVUT HÖTTÖLÄÄN JA IHAILET MAISEMIA. ET KUITENKAAN ASU TÄÄLLÄ ETKÄ TUNNE"),
               N_("TÄÄLTÄ KETÄÄN, JOTEN KUOLET YKSINÄISYYTEEN. =(")});
  // Goes straight to Farewell, unlike the wrong quiz answers, which lead to GameOver.
  return Scene::Farewell;
}

Scene authorsHome(Game& game) {
  showMessage(game.console,
              {N_("HÖTTÖLÄÄN SAAVUTTUASI HUOMAAT, ETTET ASU TÄÄLLÄ. ONNEKSI OLET TUTUSTUNUT"),
               N_("PELIN TEKIJÄÄN! KÄVELET HÄNEN KADULLEEN JA SOITAT HÄNEN OVIKELLOAAN."),
               N_("KOLKKI AVAA OVEN, TERVEHTII SINUA JA PYYTÄÄ PEREMMÄLLE."),
               N_("KERROT HÄNELLE KAIKEN, MITÄ MATKALLASI ON TAPAHTUNUT."),
               N_("KOLKKI PAINAA KÄTEESI TÄYDEN PULLON AURINKORASVAA JA SANOO:"),
               N_("\"USE IT WISELY, POIKA. KÄYTÄ SITÄ VIISAASTI!\""),
               N_("KIITÄT HÄNTÄ. RAHAA SINULLA EI OLE, JOTEN PYYDÄT KYYTIÄ KOTIIN."),
               N_("KOLKKI KESKEYTTÄÄ: \"TOTTA KAI! HELIKOPTERI ON KATOLLA, MENNÄÄN!\""),
               N_("HÄN LENNÄTTÄÄ SINUT KOTIIN PIELAVEDELLE."), N_("OLET TAAS ONNELLINEN."), "",
               N_("KUN JÄÄT YKSIN, INNOSTUT HIUKAN LIIKAA JA:")});
  return Scene::Ending;
}

// The noreturn mark is a promise that rests on endProgram never coming back. It lets ending finish
// without returning a Scene.
[[noreturn]] void showClosingScreen(Console& c) {
  // Set before the clear, so that the whole screen takes the new background and not just the
  // printed text.
  c.setColor(14, 5);
  c.clearScreen();
  // The four rows of the starred frame are 25 characters wide each; a translation of the rows
  // inside it has to keep that width for the right edge to line up.
  printLines(c, {N_("PELI ON NYT PELATTU LÄPI! MUTTA MITÄ IHMETTÄ JORKKI TEKEE AURINKORASVALLA"),
                 N_("PIMEÄSSÄ SUOMESSA KESKELLÄ KYLMÄÄ SYKSYÄ?"),
                 N_("SEN NÄET JATKO-OSASSA \"JORKKI PÖLHÖLLÄINEN: PIPORETKI\"!"),
                 N_("PAJUPILLIPAJA KIITTÄÄ PELAAMISESTA! KERRO MEILLE, MIKÄ PELISSÄ OLI KIVAA,"),
                 N_("MITÄ BUGEJA LÖYSIT JA MINKÄ ARVOSANAN (0-10) PELI MIELESTÄSI ANSAITSEE."), "",
                 N_("KIRJEET JA KORTIT OSOITTEESEEN:"), N_("PAJUPILLIPAJA / KALLE KOLKKINEN"),
                 N_("PAJUPILLIKUJA 7 B"), N_("00000 HÖTTÖLÄ"), "", "*************************",
                 N_("* SÄHKÖPOSTIA:          *"), N_("* pajupilli@example.com *"),
                 "*************************"});
  // Holds the text on the screen until a key is pressed, since the program ends right after.
  waitKey(c);
  c.endProgram();
}

// The program ends on the closing screen: no farewell, no menu.
Scene ending(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  // Runs between two clears: the one above empties the screen for the animation, and the closing
  // screen then wipes what it leaves behind.
  c.runExternal("PLAY ANIMA3.ANM");
  showClosingScreen(c);
}

}  // namespace

// A scene function that isn't added here leaves a null step in its slot, so each scene named by a
// return in this story area needs its own line.
void addFinlandScenes(SceneTable& table) {
  table.add(Scene::HelsinkiAirport, helsinkiAirport);
  table.add(Scene::ShopChoice, shopChoice);
  table.add(Scene::HomeQuiz, homeQuiz);
  table.add(Scene::HottolaVisit, hottolaVisit);
  table.add(Scene::Loneliness, loneliness);
  table.add(Scene::AuthorsHome, authorsHome);
  table.add(Scene::Ending, ending);
}

}  // namespace jorkki
