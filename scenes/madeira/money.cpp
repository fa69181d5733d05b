// Money for the journey: at the airport with 50 pesetas. The village bank pays for the flight to
// Switzerland, the big bank ends in the lock-up; fire and the walk to Switzerland kill him.
#include "scenes/madeira/madeira_pictures.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

Scene airport(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {"LENTOKENTÄLLÄ HUOMAAT, ETTÄ SINULLA ON RAHAA VAIN 50 PESETAA.",
           "RAHAA ON SAATAVA JOSTAIN.", "1 = HANKIT RAHAA", "2 = KÄVELET SVEITSIIN",
           "3 = KÄVELET UIMARANNALLE", "4 = LOPETAT PELIN"},
          "?");
  if (answer == "1") return Scene::MoneyMenu;
  if (answer == "2") return Scene::WalkToSwitzerland;
  if (answer == "3") return Scene::Beach;
  if (answer == "4") return Scene::GameOver;
  return Scene::Airport;
}

Scene moneyMenu(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawBanknote);
  const std::string answer =
      ask(c,
          {"MITENKÄS MEINASIT RAHAA HOMMATA?", "1 = SYTYTÄ HOTELLI TULEEN JA HOMMAA VAKUUTUSRAHAT ",
           "2 = HANKKIMALLA SPONSORIN", "3 = KIILLOTTAMALLA KENKIÄ", "4 = RYÖSTÄMÄLLÄ PANKIN",
           "5 = MUUTEN/MITEN?"},
          "MIKÄ NÄISTÄ?  ");
  if (answer == "1") {
    showMessage(c, {"JUURI KUN OLET SYTYTTÄMÄSSÄ HOTELLIA TULEEN, VARTIJA HUOMAA SINUT.",
                    "ALAT PYYHKIÄ BENSAISIA KÄSIÄSI TAKKIISI. VARTIJA LUULEE, ETTÄ KAIVAT",
                    "ASETTA, JA AMPUU SINUT.", "",
                    "(luulitko ihan tosissasi saavasi vakuutusrahat hotellista, jonka",
                    "omistaa herra Medaira?)"});
    return Scene::GameOver;
  }
  if (answer == "2") showMessage(c, {"KUKA MÄNTTI NYT SINUA SPONSOROISI?!?!"});
  if (answer == "3") showMessage(c, {"KAIKKI KULKEVAT PALJAIN JALOIN MADEIRALLA."});
  if (answer == "4") return Scene::BankChoice;
  if (answer == "5") return Scene::OwnSuggestion;
  return Scene::MoneyMenu;
}

Scene ownSuggestion(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.printLine("MIKÄ ON EHDOTUKSESI? ");
  const std::string suggestion = c.inputLine("-");
  c.clearScreen();
  // The verdict follows right behind the suggestion when it fits on the same row; an empty
  // suggestion leaves it alone at column 1.
  c.printText(suggestion);
  c.printLine(" ON HUONO EHDOTUS. SIITÄ EI TULE MITÄÄN MUUTA KUIN SANOMISTA");
  waitKey(c);
  return Scene::MoneyMenu;
}

Scene bankChoice(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {"MINKÄ PANKIN RYÖSTÄT?", "1 = ISON PANKIN",
                                  "2 = KESKIKOKOISEN PANKIN", "3 = PIENEN KYLÄ-PANKIN"},
                                 "MIKÄ? ");
  if (answer == "1") {
    showMessage(c,
                {"ISOSSA PANKISSA ON ISOT TURVAJÄRJESTELMÄT.", "JÄÄT KIINNI JA JOUDUT OIKEUTEEN.",
                 "OIKEUDENKÄYNTIÄ ODOTELLESSASI VIETÄT PARI YÖTÄ PUTKASSA.", "PUTKAAN SIIS!"});
    return Scene::PrisonCell;
  }
  if (answer == "2") showMessage(c, {"EI RYÖSTÖ ONNISTUNUT.", "PÄÄSIT KUITENKIN PAKOON"});
  if (answer == "3") {
    pictureScreen(c, drawBanknote);
    c.printLine("RYÖSTÖ ONNISTUI, SAIT TARPEEKSI RAHAA");
    waitKey(c);
    return Scene::FlightToSwitzerland;
  }
  return Scene::BankChoice;
}

Scene walkToSwitzerland(Game& game) {
  Console& c = game.console;
  static constexpr std::string_view kFirstStretch[] = {
      "KÄVELET ", "KÄVELET VIELÄKIN", "KÄVELET YHÄ", "KÄVELET", "KÄVELEMINEN EI LOPU VIELÄ",
  };
  static constexpr std::string_view kLongStretch[] = {
      "KÄVELET",
      "KÄVELET YHÄ",
      "KÄVELET",
      "KÄVELY ON VASTA ALUILLAAN",
      "KÄVELET",
      "KÄVELET",
      "KÄVELEMISTÄ ET OLE SUINKAAN LOPETTANUT VIELÄ",
      "KÄVELET",
      "KÄVELET EDELLEEN",
      "KÄVELET",
      "KÄVELET EDELLEEN",
      "KÄVELET YHÄ",
      "KÄVELET YHÄ",
      "KÄVELET VIELÄ",
      "KÄVELET YHÄ",
      "KÄVELET YHÄ",
      "KÄVELET YHÄ",
      "HÖLKKÄÄT",
      "KÄVELET",
      "HÖLKKÄÄT",
      "KÄVELET",
      "KÄVELET YHÄ",
  };
  // One line a second, sooner on a key; the screen scrolls once the lines reach row 24.
  const auto walk = [&c](std::string_view line) {
    c.printLine(line);
    c.waitKeyOrSeconds(1);
  };
  c.clearScreen();
  for (auto line : kFirstStretch) walk(line);
  if (game.state.ateAtRestaurant()) walk("OKSENNAT OJAAN.");
  for (auto line : kLongStretch) walk(line);
  c.printLine("NYT SE KÄVELEMINEN LOPPU");
  waitKey(c);
  printLines(c, {"", "OLET KÄVELLYT SVEITSIIN!!!!!!!!!"});
  waitKey(c);
  printLines(c, {"", "KUOLIT RASITUSVAMMOIHIN."});
  waitKey(c);
  return Scene::GameOver;
}

}  // namespace

void addMoneyScenes(SceneTable& table) {
  table.add(Scene::Airport, airport);
  table.add(Scene::MoneyMenu, moneyMenu);
  table.add(Scene::OwnSuggestion, ownSuggestion);
  table.add(Scene::BankChoice, bankChoice);
  table.add(Scene::WalkToSwitzerland, walkToSwitzerland);
}

}  // namespace jorkki
