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
          {N_("LENTOKENTÄLLÄ HUOMAAT, ETTÄ SINULLA ON RAHAA VAIN 50 PESETAA."),
           N_("RAHAA ON SAATAVA JOSTAIN."), N_("1 = HANKIT RAHAA"), N_("2 = KÄVELET SVEITSIIN"),
           N_("3 = KÄVELET UIMARANNALLE"), N_("4 = LOPETAT PELIN")},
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
  const std::string answer = ask(
      c,
      {N_("MITENKÄS MEINASIT RAHAA HOMMATA?"),
       N_("1 = SYTYTÄ HOTELLI TULEEN JA HOMMAA VAKUUTUSRAHAT "), N_("2 = HANKKIMALLA SPONSORIN"),
       N_("3 = KIILLOTTAMALLA KENKIÄ"), N_("4 = RYÖSTÄMÄLLÄ PANKIN"), N_("5 = MUUTEN/MITEN?")},
      N_("MIKÄ NÄISTÄ?  "));
  if (answer == "1") {
    showMessage(c, {N_("JUURI KUN OLET SYTYTTÄMÄSSÄ HOTELLIA TULEEN, VARTIJA HUOMAA SINUT."),
                    N_("ALAT PYYHKIÄ BENSAISIA KÄSIÄSI TAKKIISI. VARTIJA LUULEE, ETTÄ KAIVAT"),
                    N_("ASETTA, JA AMPUU SINUT."), "",
                    N_("(luulitko ihan tosissasi saavasi vakuutusrahat hotellista, jonka"),
                    N_("omistaa herra Medaira?)")});
    return Scene::GameOver;
  }
  if (answer == "2") showMessage(c, {N_("KUKA MÄNTTI NYT SINUA SPONSOROISI?!?!")});
  if (answer == "3") showMessage(c, {N_("KAIKKI KULKEVAT PALJAIN JALOIN MADEIRALLA.")});
  if (answer == "4") return Scene::BankChoice;
  if (answer == "5") return Scene::OwnSuggestion;
  return Scene::MoneyMenu;
}

Scene ownSuggestion(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.printLine(N_("MIKÄ ON EHDOTUKSESI? "));
  const std::string suggestion = c.inputLine("-");
  c.clearScreen();
  // The verdict follows right behind the suggestion when it fits on the same row; an empty
  // suggestion leaves it alone at column 1.
  // TRANSLATORS: %s is the player's suggestion as typed; the text behind it follows on the same
  // row while it fits (60 columns with its blank), else from column 1 of the next row.
  printTypedWithin(c, N_("%s ON HUONO EHDOTUS. SIITÄ EI TULE MITÄÄN MUUTA KUIN SANOMISTA"),
                   suggestion);
  waitKey(c);
  return Scene::MoneyMenu;
}

Scene bankChoice(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {N_("MINKÄ PANKIN RYÖSTÄT?"), N_("1 = ISON PANKIN"),
                                  N_("2 = KESKIKOKOISEN PANKIN"), N_("3 = PIENEN KYLÄ-PANKIN")},
                                 N_("MIKÄ? "));
  if (answer == "1") {
    showMessage(
        c,
        {N_("ISOSSA PANKISSA ON ISOT TURVAJÄRJESTELMÄT."), N_("JÄÄT KIINNI JA JOUDUT OIKEUTEEN."),
         N_("OIKEUDENKÄYNTIÄ ODOTELLESSASI VIETÄT PARI YÖTÄ PUTKASSA."), N_("PUTKAAN SIIS!")});
    return Scene::PrisonCell;
  }
  if (answer == "2") showMessage(c, {N_("EI RYÖSTÖ ONNISTUNUT."), N_("PÄÄSIT KUITENKIN PAKOON")});
  if (answer == "3") {
    pictureScreen(c, drawBanknote);
    c.printLine(N_("RYÖSTÖ ONNISTUI, SAIT TARPEEKSI RAHAA"));
    waitKey(c);
    return Scene::FlightToSwitzerland;
  }
  return Scene::BankChoice;
}

Scene walkToSwitzerland(Game& game) {
  Console& c = game.console;
  static constexpr std::string_view kFirstStretch[] = {
      N_("KÄVELET "), N_("KÄVELET VIELÄKIN"),          N_("KÄVELET YHÄ"),
      N_("KÄVELET"),  N_("KÄVELEMINEN EI LOPU VIELÄ"),
  };
  static constexpr std::string_view kLongStretch[] = {
      N_("KÄVELET"),
      N_("KÄVELET YHÄ"),
      N_("KÄVELET"),
      N_("KÄVELY ON VASTA ALUILLAAN"),
      N_("KÄVELET"),
      N_("KÄVELET"),
      N_("KÄVELEMISTÄ ET OLE SUINKAAN LOPETTANUT VIELÄ"),
      N_("KÄVELET"),
      N_("KÄVELET EDELLEEN"),
      N_("KÄVELET"),
      N_("KÄVELET EDELLEEN"),
      N_("KÄVELET YHÄ"),
      N_("KÄVELET YHÄ"),
      N_("KÄVELET VIELÄ"),
      N_("KÄVELET YHÄ"),
      N_("KÄVELET YHÄ"),
      N_("KÄVELET YHÄ"),
      N_("HÖLKKÄÄT"),
      N_("KÄVELET"),
      N_("HÖLKKÄÄT"),
      N_("KÄVELET"),
      N_("KÄVELET YHÄ"),
  };
  // One line a second, sooner on a key; the screen scrolls once the lines reach row 24.
  const auto walk = [&c](std::string_view line) {
    c.printLine(line);
    c.waitKeyOrSeconds(1);
  };
  c.clearScreen();
  for (auto line : kFirstStretch) walk(line);
  if (game.state.ateAtRestaurant()) walk(N_("OKSENNAT OJAAN."));
  for (auto line : kLongStretch) walk(line);
  c.printLine(N_("NYT SE KÄVELEMINEN LOPPU"));
  waitKey(c);
  printLines(c, {"", N_("OLET KÄVELLYT SVEITSIIN!!!!!!!!!")});
  waitKey(c);
  printLines(c, {"", N_("KUOLIT RASITUSVAMMOIHIN.")});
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
