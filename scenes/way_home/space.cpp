// The space trip: the rocket lifts off from China, the ship cruises, the UFOs attack, and from
// the ship Jorkki can go to Japan, to Russia or home to Finland.
#include "scenes/line_pictures.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

// Whatever was bought in China, the trip starts with the launch.
Scene spaceTrip(Game&) { return Scene::SpaceLaunch; }

Scene spaceLaunch(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  drawRocket(c);
  c.clearScreen();
  // Back in text mode with no colours of its own: the cruise is grey on black.
  c.setScreenMode(0);
  return Scene::SpaceCruise;
}

Scene spaceCruise(Game& game) {
  Console& c = game.console;
  // The first screen goes straight onto the freshly switched text screen, with no clear.
  printLines(c, {N_("AVARUUS ON MUSTA JA SYNKKÄ PAIKKA."),
                 N_("PARI TÄHTEÄ SENTÄÄN TUIKKII JA PIRISTÄÄ MIELTÄSI."),
                 N_("AJELET HILJALLEEN ETEENPÄIN.")});
  waitKey(c);
  showMessage(
      c, {N_("ALUS KIIHTYY WARP-NOPEUTEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEN!")});
  showMessage(c, {N_("PAAAAALLLLUUUUUUUU NNNOORMAALIINN  NOPEUTEEN")});
  return Scene::UfoAlert;
}

void drawFlyingSaucer(Console& c) {
  c.setColor(7);
  printAt(c, 15, 52, repeated("▄", 6));
  printAt(c, 16, 48, repeated("█", 14));
  printAt(c, 17, 45, repeated("█", 20));
  printAt(c, 18, 48, repeated("█", 14));
  printAt(c, 19, 52, repeated("▀", 6));
  c.setColor(4, 7);
  printAt(c, 17, 45, repeated("■ ", 10));
  c.setColor(0, 7);
  // TRANSLATORS: on the saucer's dome, columns 53 to 56: 4 columns at most.
  printAt(c, 16, 53, N_("UfO"));
}

Scene ufoAlert(Game& game) {
  Console& c = game.console;
  c.setColor(15, 0);
  c.clearScreen();
  drawFlyingSaucer(c);
  c.setColor(15, 0);
  c.setColor(20);
  printAt(c, 10, 10, N_("UFO - ALERT"));
  printAt(c, 11, 10, N_("UFO - ALERT"));
  c.locate(12, 10);
  c.setColor(15);
  c.printLine(N_("UHVOJA TAKANA!!!"));
  waitKey(c);
  // Only the gun bought in China counts. The gun question lets nothing but "1" or "2" through,
  // so anything else is treated as no gun at all.
  if (game.state.gunAnswer == "1") {
    showMessage(c, {N_("KÄÄNNYT SALAMANNOPEASTI JA TUHOAT UFOT YHDEKSÄNMILLISELLÄSI!")});
    showMessage(c, {N_("TEHTÄVÄ SUORITETTU! KAIKKI VIHREÄT MIEHET ON TUHOTTU."),
                    N_("SUUNTAAT TAKAISIN KOHTI MAAPALLOA.")});
    return Scene::ShipDestinations;
  }
  showMessage(c, {N_("UFOT HYÖKKÄÄVÄT KIMPPUUSI, ETKÄ PYSTY PUOLUSTAUTUMAAN MITENKÄÄN!"),
                  N_("MOTTAAT VIHREITÄ MIEHIÄ, MUTTA NE AMPUVAT SINUA OUDOLLA VEMPAIMELLA JA"),
                  N_("VIEVÄT SINUT GLKJ-NIMISELLE PLANEETALLE TUTKITTAVAKSI. =(")});
  return Scene::GameOver;
}

Scene shipDestinations(Game& game) {
  Console& c = game.console;
  // White on blue from here on, until the closing screen.
  c.setColor(15, 1);
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("MUTTA MINNE?"), N_("VOIT MENNÄ MINNE IKINÄ HALUAT, ONHAN SINULLA AVARUUSALUS!"),
           N_("1 = ULOS"), N_("2 = SYTYTÄ ALUS PALAMAAN!"), N_("3 = JÄÄ TÄNNE"), N_("4 = JAPANIIN"),
           N_("5 = VENÄJÄLLE"), N_("6 = suomeen...")},
          N_("MINNE SIIS? "));
  if (answer == "1") {
    showMessage(c, {N_("TYHMÄ! KUOLIT HAPENPUUTTEESEEN!")});
    return Scene::GameOver;
  }
  if (answer == "2") {
    showMessage(c, {N_("HEITÄT PALAVAN TULITIKUN POLTTOAINETANKKIIN. KABOOM! OLET KUOLLUT.")});
    return Scene::GameOver;
  }
  if (answer == "3") {
    showMessage(c, {N_("PARIN KUUKAUDEN PÄÄSTÄ RUOKA LOPPUU. EI EDES JORKKI OLE NOIN TYHMÄ!")});
    return Scene::ShipDestinations;
  }
  if (answer == "4") return Scene::Japan;
  if (answer == "5") return Scene::RussiaArrival;
  if (answer == "6") return Scene::HelsinkiAirport;
  return Scene::ShipDestinations;
}

Scene japan(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("VIERAILET JAPANISSA JA OPIT KARATEA. SAAT MYÖS MILJOONA MARKKAA!"),
           N_("MINNE MENET?"), N_("1 = OPETTELE LISÄÄ KARATEA"), N_("2 = SYTYTÄ ITSESI PALAMAAN!"),
           N_("3 = OPETTELE JUDOA"), N_("4 = VENÄJÄ"), N_("5 = SUOMI")},
          "?");
  if (answer == "1") {
    showMessage(c, {N_("KUULUISA KARATELEFFOJEN TÄHTI POTKAISI TREENEISSÄ PÄÄSI IRTI. =(")});
    return Scene::GameOver;
  }
  if (answer == "2") {
    showMessage(c, {N_("SYTYTÄT LENTÄJÄNTAKKISI TULEEN SYTKÄRILLÄ JA PALAT KUOLIAAKSI.")});
    return Scene::GameOver;
  }
  if (answer == "3") {
    // No clear: the cheer comes under the typed answer.
    c.printLine(N_("JEE JEE. OSAAT NYT KARATEA JA JUDOA!"));
    waitKey(c);
    return Scene::Japan;
  }
  if (answer == "4") return Scene::RussiaArrival;
  if (answer == "5") return Scene::HelsinkiAirport;
  return Scene::Japan;
}

}  // namespace

void addSpaceScenes(SceneTable& table) {
  table.add(Scene::SpaceTrip, spaceTrip);
  table.add(Scene::SpaceLaunch, spaceLaunch);
  table.add(Scene::SpaceCruise, spaceCruise);
  table.add(Scene::UfoAlert, ufoAlert);
  table.add(Scene::ShipDestinations, shipDestinations);
  table.add(Scene::Japan, japan);
}

}  // namespace jorkki
