// The flight to Switzerland: the coffee, the waiter, the gun seller and the hijack. Only the
// hijack sets its colours; every other screen draws in those the way in left (white on blue).
#include <string_view>

#include "scenes/gun_picture.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

Scene flightToSwitzerland(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {"ISTUT LENTOKONEESSA, JOKA ON MATKALLA SVEITSIIN.",
                                  "1 = KAAPPAAT KONEEN", "2 = LOPETAT PELIN", "3 = JATKAT MATKAA"},
                                 "?");
  if (answer == "1") return Scene::UnarmedHijack;
  if (answer == "2") return Scene::GameOver;
  if (answer == "3") return Scene::CoffeeOffer;
  return Scene::FlightToSwitzerland;
}

Scene unarmedHijack(Game& game) {
  showMessage(game.console,
              {"SINULLA EI OLE ASETTA",
               "JATKAT SIIS MATKAA JA AJATTELET, ETTÄ OSTAT UUDET VARUSTEET SVEITSISTÄ."});
  return Scene::IdleWait;
}

// Without a gun he sits through three screens before the man with the pistol turns up.
Scene idleWait(Game& game) {
  Console& c = game.console;
  showMessage(c, {"ISTUSKELET"});
  showMessage(c, {"ISTUSKELET YHÄ"});
  showMessage(c, {"NYT MIES TULEE"});
  return Scene::GunOffer;
}

Scene gunOffer(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {"OSTATKO HÄNELTÄ YSIMILLISEN?", "1 = JOO", "2 = EN MÄÄÄ"}, "?");
  if (answer == "1") return Scene::Hijack;
  if (answer == "2") return Scene::QuietFlight;
  return Scene::GunOffer;
}

Scene coffeeOffer(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {"ISTUSKELET KILTISTI PAIKALLASI.", "LENTOEMÄNTÄ TULEE KYSYMÄÄN, MAISTUISIKO KAHVI.",
           "1 = SEHÄN KÄY!", "2 = EIPÄ JANOTA, EI", "3 = JOTAIN MUUTA", "4 = PELI SEIS!!!"},
          "NOOO? MIKÄ ON VALINTASI??  ");
  if (answer == "1") return Scene::CoffeeList;
  if (answer == "2") return Scene::QuietFlight;
  if (answer == "3") return Scene::WaiterOrder;
  if (answer == "4") return Scene::GameOver;
  return Scene::CoffeeOffer;
}

constexpr std::string_view kCoffeeItems[] = {
    "1 = MAITO + SOKERI",
    "2 = KERMA + SOKERI",
    "3 = MAITO",
    "4 = KERMA",
    "5 = SOKERI",
    "6 = MUNKKI",
    "7 = PULLA",
    "8 = ANKKAA PUNAVIINIKASTIKKEESSA",
    "9 = LIHAPULLIA",
    "10 = SURVIAISEN TOUKKIA",
    "11 = PELINTEKIJÄ JUTTUSEURAKSI",
    "12 = JÄÄTELÖKONE",
    "13 = PÖLYNIMURI",
    "14 = OMAKOTITALO",
    "15 = PERHE",
    "16 = TENNIS-SUKAT",
    "17 = PELKKÄ KAHVI",
};

Scene coffeeList(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.printLine("OSTIT KAHVIN. MITÄS SEN KANSSA?");
  printLines(c, kCoffeeItems);
  const std::string answer = c.inputLine("TÄSTÄ SUPPEAHKOSTA LISTASTA SINUN PITÄISI VALITA.  ");
  // Whatever he typed, offered or not: the ending wants to know whether the maker came along.
  game.state.coffeeExtraAnswer = answer;

  if (answer == "6" || answer == "7") {
    showMessage(c, {"HYVÄNMAKUINEN LEIVOS.", "MMM,MMM,MMM"});
  } else if (answer == "8") {
    showMessage(c, {"EI OO RAHAA!!!"});
    return Scene::CoffeeList;
  } else if (answer == "9") {
    showMessage(c, {"NAMI NAMI", "HYVÄ YHDISTELMÄ:", "KAHVIA JA LIHAPULLIA.", "no mikä ettei..."});
  } else if (answer == "10") {
    showMessage(c, {"YÄK!!!"});
  } else if (answer == "11") {
    // The second line runs past column 80 and wraps onto the next row.
    showMessage(c, {"PELINTEKIJÄ SAAPUU HELIKOPTERILLA, JA HÄN ON ERITTÄIN MUKAVA IHMINEN.",
                    "PIDÄTTE HAUSKAA HÄNEN JUTTUJENSA PARISSA, MUTTA HÄNEN AIKATAULUNSA ON NIIN "
                    "KIIREINEN, ETTÄ HÄNEN ON PAKKO LÄHTEÄ NYT."});
    return Scene::GunSellerAfterCompany;
  } else if (answer == "12") {
    showMessage(c, {"LOISTAVA VALINTA!!!"});
  } else if (answer == "13") {
    showMessage(c, {"JAA, JAA. VAI ETTÄ PÖLYNIMURI.", "EI SE MITTÄÄN."});
  } else if (answer == "14") {
    showMessage(c, {"EI OO RAHAA"});
    return Scene::CoffeeList;
  } else if (answer == "15") {
    showMessage(c, {"SAIT PERHEEN, KYLLÄSTYIT SIIHEN JA HEITIT SEN ULOS KONEESTA."});
  } else if (answer == "16") {
    showMessage(c, {"SUKKASI OVAT VALKOISET, JA NIISSÄ ON PUNAISIA JA SINISIÄ RAITOJA."});
  } else if (answer == "17") {
    // No clear: the verdict stands under the list and the typed answer.
    printLines(c, {"HYVÄÄ KAHVIA.", "TURHAN LAIHAA VAIN"});
    waitKey(c);
    return Scene::QuietFlight;
  } else {
    // Items 1 to 5 and anything not on the list, the empty line too: a plain coffee.
    showMessage(c, {"HYVÄÄ KAHVIA.", "NAMI NAMI"});
  }
  return Scene::GunSeller;
}

Scene waiterOrder(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.printLine("tarjoilija - NO MITÄS SAISI OLLA? TALO TARJOAA IHAN KAIKKEA!");
  const std::string order = c.inputLine("sinä -");
  // The order comes back exactly as typed; the thanks follow behind it while they fit on the row.
  c.printText(order);
  c.printLine(" OLKAA HYVÄ.");
  waitKey(c);
  return Scene::QuietFlight;
}

/// The man with the pistol, as he drops off; `firstLine` says what he has just enjoyed.
Scene gunSeller(Console& c, std::string_view firstLine, Scene again) {
  c.clearScreen();
  const std::string answer = ask(c,
                                 {firstLine,
                                  "JUURI KUN OLET NUKAHTAMASSA, VIEREESI TULEE MIES "
                                  "KAUPPAAMAAN YSIMILLISTÄ.",
                                  "1 = OSTAN", "2 = EN OSTA", "3 = LOPETAN PELIN"},
                                 "VALINTASIHAN OLI:  ");
  if (answer == "1") return Scene::Hijack;
  if (answer == "2") return Scene::QuietFlight;
  if (answer == "3") return Scene::GameOver;
  return again;
}

Scene gunSellerAfterFood(Game& game) {
  return gunSeller(game.console, "NAUTITTUASI RUOISTA JA JUOMISTA OLET JUURI KÄYMÄSSÄ NUKKUMAAN.",
                   Scene::GunSeller);
}

Scene gunSellerAfterCompany(Game& game) {
  return gunSeller(game.console, "NAUTITTUASI LOISTAVASTA SEURASTA OLET JUURI KÄYMÄSSÄ NUKKUMAAN.",
                   Scene::GunSellerAfterCompany);
}

Scene quietFlight(Game& game) {
  showMessage(game.console, {"ISTUSKELET"});
  return Scene::Switzerland;
}

Scene hijack(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawGunPicture);
  const std::string answer =
      ask(c,
          {"SAAT ASEEN, JA MENET KONEEN OHJAAMOON.", "MINNEKÄS KONE KÄÄNNETÄÄN?", "1 = AMERIKKAAN",
           "2 = MADEIRALLE", "3 = SUORAAN ALAS"},
          "?");
  if (answer == "1") return Scene::Usa;
  if (answer == "2") return Scene::Beach;
  if (answer == "3") return Scene::PlaneCrash;
  return Scene::Hijack;
}

Scene planeCrash(Game& game) {
  showMessage(game.console, {"PUTOSITTE SUORAAN ALAS, JA KAIKKI KUOLIVAT."});
  return Scene::GameOver;
}

}  // namespace

void addFlightToSwitzerlandScenes(SceneTable& table) {
  table.add(Scene::FlightToSwitzerland, flightToSwitzerland);
  table.add(Scene::UnarmedHijack, unarmedHijack);
  table.add(Scene::IdleWait, idleWait);
  table.add(Scene::GunOffer, gunOffer);
  table.add(Scene::CoffeeOffer, coffeeOffer);
  table.add(Scene::CoffeeList, coffeeList);
  table.add(Scene::WaiterOrder, waiterOrder);
  table.add(Scene::GunSeller, gunSellerAfterFood);
  table.add(Scene::GunSellerAfterCompany, gunSellerAfterCompany);
  table.add(Scene::QuietFlight, quietFlight);
  table.add(Scene::Hijack, hijack);
  table.add(Scene::PlaneCrash, planeCrash);
}

}  // namespace jorkki
