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
  const std::string answer =
      ask(c,
          {N_("ISTUT LENTOKONEESSA, JOKA ON MATKALLA SVEITSIIN."), N_("1 = KAAPPAAT KONEEN"),
           N_("2 = LOPETAT PELIN"), N_("3 = JATKAT MATKAA")},
          "?");
  if (answer == "1") return Scene::UnarmedHijack;
  if (answer == "2") return Scene::GameOver;
  if (answer == "3") return Scene::CoffeeOffer;
  return Scene::FlightToSwitzerland;
}

Scene unarmedHijack(Game& game) {
  showMessage(game.console,
              {N_("SINULLA EI OLE ASETTA"),
               N_("JATKAT SIIS MATKAA JA AJATTELET, ETTÄ OSTAT UUDET VARUSTEET SVEITSISTÄ.")});
  return Scene::IdleWait;
}

// Without a gun he sits through three screens before the man with the pistol turns up.
Scene idleWait(Game& game) {
  Console& c = game.console;
  showMessage(c, {N_("ISTUSKELET")});
  showMessage(c, {N_("ISTUSKELET YHÄ")});
  showMessage(c, {N_("NYT MIES TULEE")});
  return Scene::GunOffer;
}

Scene gunOffer(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {N_("OSTATKO HÄNELTÄ YSIMILLISEN?"), N_("1 = JOO"), N_("2 = EN MÄÄÄ")}, "?");
  if (answer == "1") return Scene::Hijack;
  if (answer == "2") return Scene::QuietFlight;
  return Scene::GunOffer;
}

Scene coffeeOffer(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("ISTUSKELET KILTISTI PAIKALLASI."),
           N_("LENTOEMÄNTÄ TULEE KYSYMÄÄN, MAISTUISIKO KAHVI."), N_("1 = SEHÄN KÄY!"),
           N_("2 = EIPÄ JANOTA, EI"), N_("3 = JOTAIN MUUTA"), N_("4 = PELI SEIS!!!")},
          N_("NOOO? MIKÄ ON VALINTASI??  "));
  if (answer == "1") return Scene::CoffeeList;
  if (answer == "2") return Scene::QuietFlight;
  if (answer == "3") return Scene::WaiterOrder;
  if (answer == "4") return Scene::GameOver;
  return Scene::CoffeeOffer;
}

constexpr std::string_view kCoffeeItems[] = {
    N_("1 = MAITO + SOKERI"),
    N_("2 = KERMA + SOKERI"),
    N_("3 = MAITO"),
    N_("4 = KERMA"),
    N_("5 = SOKERI"),
    N_("6 = MUNKKI"),
    N_("7 = PULLA"),
    N_("8 = ANKKAA PUNAVIINIKASTIKKEESSA"),
    N_("9 = LIHAPULLIA"),
    N_("10 = SURVIAISEN TOUKKIA"),
    N_("11 = PELINTEKIJÄ JUTTUSEURAKSI"),
    N_("12 = JÄÄTELÖKONE"),
    N_("13 = PÖLYNIMURI"),
    N_("14 = OMAKOTITALO"),
    N_("15 = PERHE"),
    N_("16 = TENNIS-SUKAT"),
    N_("17 = PELKKÄ KAHVI"),
};

Scene coffeeList(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.printLine(N_("OSTIT KAHVIN. MITÄS SEN KANSSA?"));
  printLines(c, kCoffeeItems);
  const std::string answer = c.inputLine(N_("TÄSTÄ SUPPEAHKOSTA LISTASTA SINUN PITÄISI VALITA.  "));
  // Whatever he typed, offered or not: the ending wants to know whether the maker came along.
  game.state.coffeeExtraAnswer = answer;

  if (answer == "6" || answer == "7") {
    showMessage(c, {N_("HYVÄNMAKUINEN LEIVOS."), N_("MMM,MMM,MMM")});
  } else if (answer == "8") {
    showMessage(c, {N_("EI OO RAHAA!!!")});
    return Scene::CoffeeList;
  } else if (answer == "9") {
    showMessage(c, {N_("NAMI NAMI"), N_("HYVÄ YHDISTELMÄ:"), N_("KAHVIA JA LIHAPULLIA."),
                    N_("no mikä ettei...")});
  } else if (answer == "10") {
    showMessage(c, {N_("YÄK!!!")});
  } else if (answer == "11") {
    // The second line runs past column 80 and wraps onto the next row.
    showMessage(c, {N_("PELINTEKIJÄ SAAPUU HELIKOPTERILLA, JA HÄN ON ERITTÄIN MUKAVA IHMINEN."),
                    N_("PIDÄTTE HAUSKAA HÄNEN JUTTUJENSA PARISSA, MUTTA HÄNEN AIKATAULUNSA ON NIIN "
                       "KIIREINEN, ETTÄ HÄNEN ON PAKKO LÄHTEÄ NYT.")});
    return Scene::GunSellerAfterCompany;
  } else if (answer == "12") {
    showMessage(c, {N_("LOISTAVA VALINTA!!!")});
  } else if (answer == "13") {
    showMessage(c, {N_("JAA, JAA. VAI ETTÄ PÖLYNIMURI."), N_("EI SE MITTÄÄN.")});
  } else if (answer == "14") {
    showMessage(c, {N_("EI OO RAHAA")});
    return Scene::CoffeeList;
  } else if (answer == "15") {
    showMessage(c, {N_("SAIT PERHEEN, KYLLÄSTYIT SIIHEN JA HEITIT SEN ULOS KONEESTA.")});
  } else if (answer == "16") {
    showMessage(c, {N_("SUKKASI OVAT VALKOISET, JA NIISSÄ ON PUNAISIA JA SINISIÄ RAITOJA.")});
  } else if (answer == "17") {
    // No clear: the verdict stands under the list and the typed answer.
    printLines(c, {N_("HYVÄÄ KAHVIA."), N_("TURHAN LAIHAA VAIN")});
    waitKey(c);
    return Scene::QuietFlight;
  } else {
    // Items 1 to 5 and anything not on the list, the empty line too: a plain coffee.
    showMessage(c, {N_("HYVÄÄ KAHVIA."), N_("NAMI NAMI")});
  }
  return Scene::GunSeller;
}

Scene waiterOrder(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.printLine(N_("tarjoilija - NO MITÄS SAISI OLLA? TALO TARJOAA IHAN KAIKKEA!"));
  const std::string order = c.inputLine(N_("sinä -"));
  // The order comes back exactly as typed; the thanks follow behind it while they fit on the row.
  // TRANSLATORS: %s is the order as the player typed it; the text behind it follows on the same
  // row while it fits, else from column 1 of the next row.
  printTypedWithin(c, N_("%s OLKAA HYVÄ."), order);
  waitKey(c);
  return Scene::QuietFlight;
}

/// The man with the pistol, as he drops off; `firstLine` says what he has just enjoyed.
Scene gunSeller(Console& c, std::string_view firstLine, Scene again) {
  c.clearScreen();
  const std::string answer = ask(c,
                                 {firstLine,
                                  N_("JUURI KUN OLET NUKAHTAMASSA, VIEREESI TULEE MIES "
                                     "KAUPPAAMAAN YSIMILLISTÄ."),
                                  N_("1 = OSTAN"), N_("2 = EN OSTA"), N_("3 = LOPETAN PELIN")},
                                 N_("VALINTASIHAN OLI:  "));
  if (answer == "1") return Scene::Hijack;
  if (answer == "2") return Scene::QuietFlight;
  if (answer == "3") return Scene::GameOver;
  return again;
}

Scene gunSellerAfterFood(Game& game) {
  return gunSeller(game.console,
                   N_("NAUTITTUASI RUOISTA JA JUOMISTA OLET JUURI KÄYMÄSSÄ NUKKUMAAN."),
                   Scene::GunSeller);
}

Scene gunSellerAfterCompany(Game& game) {
  return gunSeller(game.console,
                   N_("NAUTITTUASI LOISTAVASTA SEURASTA OLET JUURI KÄYMÄSSÄ NUKKUMAAN."),
                   Scene::GunSellerAfterCompany);
}

Scene quietFlight(Game& game) {
  showMessage(game.console, {N_("ISTUSKELET")});
  return Scene::Switzerland;
}

Scene hijack(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawGunPicture);
  const std::string answer =
      ask(c,
          {N_("SAAT ASEEN, JA MENET KONEEN OHJAAMOON."), N_("MINNEKÄS KONE KÄÄNNETÄÄN?"),
           N_("1 = AMERIKKAAN"), N_("2 = MADEIRALLE"), N_("3 = SUORAAN ALAS")},
          "?");
  if (answer == "1") return Scene::Usa;
  if (answer == "2") return Scene::Beach;
  if (answer == "3") return Scene::PlaneCrash;
  return Scene::Hijack;
}

Scene planeCrash(Game& game) {
  showMessage(game.console, {N_("PUTOSITTE SUORAAN ALAS, JA KAIKKI KUOLIVAT.")});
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
