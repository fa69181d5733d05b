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
  printLines(
      c, {"AVARUUS ON MUSTA JA SYNKKÄ PAIKKA.", "PARI TÄHTEÄ SENTÄÄN TUIKKII JA PIRISTÄÄ MIELTÄSI.",
          "AJELET HILJALLEEN ETEENPÄIN."});
  waitKey(c);
  showMessage(c,
              {"ALUS KIIHTYY WARP-NOPEUTEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEN!"});
  showMessage(c, {"PAAAAALLLLUUUUUUUU NNNOORMAALIINN  NOPEUTEEN"});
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
  printAt(c, 16, 53, "UfO");
}

Scene ufoAlert(Game& game) {
  Console& c = game.console;
  c.setColor(15, 0);
  c.clearScreen();
  drawFlyingSaucer(c);
  c.setColor(15, 0);
  c.setColor(20);
  printAt(c, 10, 10, "UFO - ALERT");
  printAt(c, 11, 10, "UFO - ALERT");
  c.locate(12, 10);
  c.setColor(15);
  c.printLine("UHVOJA TAKANA!!!");
  waitKey(c);
  // Only the gun bought in China counts. The gun question lets nothing but "1" or "2" through,
  // so anything else is treated as no gun at all.
  if (game.state.gunAnswer == "1") {
    showMessage(c, {"KÄÄNNYT SALAMANNOPEASTI JA TUHOAT UFOT YHDEKSÄNMILLISELLÄSI!"});
    showMessage(c, {"TEHTÄVÄ SUORITETTU! KAIKKI VIHREÄT MIEHET ON TUHOTTU.",
                    "SUUNTAAT TAKAISIN KOHTI MAAPALLOA."});
    return Scene::ShipDestinations;
  }
  showMessage(c, {"UFOT HYÖKKÄÄVÄT KIMPPUUSI, ETKÄ PYSTY PUOLUSTAUTUMAAN MITENKÄÄN!",
                  "MOTTAAT VIHREITÄ MIEHIÄ, MUTTA NE AMPUVAT SINUA OUDOLLA VEMPAIMELLA JA",
                  "VIEVÄT SINUT GLKJ-NIMISELLE PLANEETALLE TUTKITTAVAKSI. =("});
  return Scene::GameOver;
}

Scene shipDestinations(Game& game) {
  Console& c = game.console;
  // White on blue from here on, until the closing screen.
  c.setColor(15, 1);
  c.clearScreen();
  const std::string answer =
      ask(c,
          {"MUTTA MINNE?", "VOIT MENNÄ MINNE IKINÄ HALUAT, ONHAN SINULLA AVARUUSALUS!", "1 = ULOS",
           "2 = SYTYTÄ ALUS PALAMAAN!", "3 = JÄÄ TÄNNE", "4 = JAPANIIN", "5 = VENÄJÄLLE",
           "6 = suomeen..."},
          "MINNE SIIS? ");
  if (answer == "1") {
    showMessage(c, {"TYHMÄ! KUOLIT HAPENPUUTTEESEEN!"});
    return Scene::GameOver;
  }
  if (answer == "2") {
    showMessage(c, {"HEITÄT PALAVAN TULITIKUN POLTTOAINETANKKIIN. KABOOM! OLET KUOLLUT."});
    return Scene::GameOver;
  }
  if (answer == "3") {
    showMessage(c, {"PARIN KUUKAUDEN PÄÄSTÄ RUOKA LOPPUU. EI EDES JORKKI OLE NOIN TYHMÄ!"});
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
          {"VIERAILET JAPANISSA JA OPIT KARATEA. SAAT MYÖS MILJOONA MARKKAA!", "MINNE MENET?",
           "1 = OPETTELE LISÄÄ KARATEA", "2 = SYTYTÄ ITSESI PALAMAAN!", "3 = OPETTELE JUDOA",
           "4 = VENÄJÄ", "5 = SUOMI"},
          "?");
  if (answer == "1") {
    showMessage(c, {"KUULUISA KARATELEFFOJEN TÄHTI POTKAISI TREENEISSÄ PÄÄSI IRTI. =("});
    return Scene::GameOver;
  }
  if (answer == "2") {
    showMessage(c, {"SYTYTÄT LENTÄJÄNTAKKISI TULEEN SYTKÄRILLÄ JA PALAT KUOLIAAKSI."});
    return Scene::GameOver;
  }
  if (answer == "3") {
    // No clear: the cheer comes under the typed answer.
    c.printLine("JEE JEE. OSAAT NYT KARATEA JA JUDOA!");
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
