// Home in Finland: the airport, the three shops and the home-town quiz, the visit to Höttölä,
// and the ending, the one place besides the farewell where the program ends.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"
#include "scenes/shop_front.h"

namespace jorkki {
namespace {

// Only Stockmann's door is shut: black instead of grey.
constexpr ShopSign kStockmann{"STOCKMAN", 59, 0, "ABSOLUT STOCKMAN", 56, ""};
constexpr ShopSign kKShop{"K-SHOP", 59, 7, "K-LÄHIKAUPPA", 57, ""};
constexpr ShopSign kSMarket{"S-MARKET!", 57, 7, "THE S-MARKET", 57, ""};

/// The shop on a blue screen, its message from the top left, a key.
void showShopFront(Console& c, const ShopSign& sign,
                   std::initializer_list<std::string_view> message) {
  pictureScreen(c, [&sign](Console& console) { drawShopFront(console, sign); });
  printLines(c, message);
  waitKey(c);
}

Scene helsinkiAirport(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {"OLET HELSINKI-VANTAAN LENTOKENTÄLLÄ.", "1 = KOTIIN", "2 = OSTAMAAN AURINKORASVAA"},
          "KUMPI? ");
  if (answer == "1") return Scene::HomeQuiz;
  if (answer == "2") return Scene::ShopChoice;
  return Scene::HelsinkiAirport;
}

Scene shopChoice(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {"MIHIN KAUPPAAN?", "1 = STOCKMAN", "2 = K-LÄHIKAUPPA", "3 = S-MARKET"}, "?");
  if (answer == "1") {
    showShopFront(c, kStockmann, {"STOCKMAN LAITTOI JUURI OVENSA KIINNI"});
  } else if (answer == "2") {
    showShopFront(c, kKShop, {"OSTIT PIRKKA-AURINKOVOIDETTA", "PÄÄSIT PELIN LÄPI!"});
    return Scene::Ending;
  } else if (answer == "3") {
    showShopFront(c, kSMarket, {"TÄÄLLÄ MYYDÄÄN VAIN ULKOMAISIA AURINKORASVOJA"});
  }
  return Scene::ShopChoice;
}

Scene homeQuiz(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {"MISSÄ JORKKI ASUU?", "1 = PIELAVEDELLÄ", "2 = KUOPIOSSA",
                                  "3 = HÖTTÖLÄLLÄ", "4 = HEINOLASSA", "5 = TURUSSA"},
                                 "?");
  if (answer == "1") {
    showMessage(c, {"AIVAN OIKEIN! JORKKI TOSIAAN ASUU PIELAVEDELLÄ.",
                    "RYNTÄÄT KOTIIN JA NAPPAAT KAAPISTA TÄYDEN PURKIN AURINKORASVAA.",
                    "VOI SITÄ TUNNETTA!", "KATSOTAANPA, MITÄ JORKKI NYT KEKSII..."});
    return Scene::Ending;
  }
  if (answer == "3") return Scene::HottolaVisit;
  if (answer == "2" || answer == "4" || answer == "5") {
    showMessage(c, {"EIPÄS! EI JORKKI SIELLÄ ASU. PAIKALLISET PIEKSIVÄT SINUT HENGILTÄ."});
    return Scene::GameOver;
  }
  return Scene::HomeQuiz;
}

// Höttölä is the makers' town: the maker helps only someone who took him along for coffee on
// the way to Switzerland and has not died since the program started.
Scene hottolaVisit(Game& game) {
  const GameState& state = game.state;
  if (state.gameOverAnswer == "1") return Scene::Loneliness;
  if (state.coffeeExtraAnswer == "11") return Scene::AuthorsHome;
  return Scene::Loneliness;
}

Scene loneliness(Game& game) {
  showMessage(game.console,
              {"SAAVUT HÖTTÖLÄÄN JA IHAILET MAISEMIA. ET KUITENKAAN ASU TÄÄLLÄ ETKÄ TUNNE",
               "TÄÄLTÄ KETÄÄN, JOTEN KUOLET YKSINÄISYYTEEN. =("});
  return Scene::Farewell;
}

Scene authorsHome(Game& game) {
  showMessage(game.console,
              {"HÖTTÖLÄÄN SAAVUTTUASI HUOMAAT, ETTET ASU TÄÄLLÄ. ONNEKSI OLET TUTUSTUNUT",
               "PELIN TEKIJÄÄN! KÄVELET HÄNEN KADULLEEN JA SOITAT HÄNEN OVIKELLOAAN.",
               "KOLKKI AVAA OVEN, TERVEHTII SINUA JA PYYTÄÄ PEREMMÄLLE.",
               "KERROT HÄNELLE KAIKEN, MITÄ MATKALLASI ON TAPAHTUNUT.",
               "KOLKKI PAINAA KÄTEESI TÄYDEN PULLON AURINKORASVAA JA SANOO:",
               "\"USE IT WISELY, POIKA. KÄYTÄ SITÄ VIISAASTI!\"",
               "KIITÄT HÄNTÄ. RAHAA SINULLA EI OLE, JOTEN PYYDÄT KYYTIÄ KOTIIN.",
               "KOLKKI KESKEYTTÄÄ: \"TOTTA KAI! HELIKOPTERI ON KATOLLA, MENNÄÄN!\"",
               "HÄN LENNÄTTÄÄ SINUT KOTIIN PIELAVEDELLE.", "OLET TAAS ONNELLINEN.", "",
               "KUN JÄÄT YKSIN, INNOSTUT HIUKAN LIIKAA JA:"});
  return Scene::Ending;
}

[[noreturn]] void showClosingScreen(Console& c) {
  c.setColor(14, 5);
  c.clearScreen();
  printLines(
      c, {"PELI ON NYT PELATTU LÄPI! MUTTA MITÄ IHMETTÄ JORKKI TEKEE AURINKORASVALLA",
          "PIMEÄSSÄ SUOMESSA KESKELLÄ KYLMÄÄ SYKSYÄ?",
          "SEN NÄET JATKO-OSASSA \"JORKKI PÖLHÖLLÄINEN: PIPORETKI\"!",
          "PAJUPILLIPAJA KIITTÄÄ PELAAMISESTA! KERRO MEILLE, MIKÄ PELISSÄ OLI KIVAA,",
          "MITÄ BUGEJA LÖYSIT JA MINKÄ ARVOSANAN (0-10) PELI MIELESTÄSI ANSAITSEE.", "",
          "KIRJEET JA KORTIT OSOITTEESEEN:", "PAJUPILLIPAJA / KALLE KOLKKINEN", "PAJUPILLIKUJA 7 B",
          "00000 HÖTTÖLÄ", "", "*************************", "* SÄHKÖPOSTIA:          *",
          "* pajupilli@example.com *", "*************************"});
  waitKey(c);
  c.endProgram();
}

// The program ends on the closing screen: no farewell, no menu.
Scene ending(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.runExternal("PLAY ANIMA3.ANM");
  showClosingScreen(c);
}

}  // namespace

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
