// The second flight and China: Tao's story, his burnt back yard, the provisions for space and
// the gun shop, whose answer decides the UFO fight later on. Nobody dies here.
#include "scenes/gun_picture.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"
#include "scenes/talkative_face.h"

namespace jorkki {
namespace {

// The plane and China up to the menu have no colours of their own: they keep whatever the scene
// that put him on the plane left in force.

// Every boarding, from whichever country, starts at the menu on the plane.
Scene secondFlight(Game&) { return Scene::SecondFlightMenu; }

Scene secondFlightMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {"OLET LENTOKONEESSA, TAAS VAIHTEEKSI", "1 = OSTAT KAHVIN",
                                  "2 = OSTAT COLAN", "3 = MYYT MATKARADIOSI"},
                                 "?");
  if (answer == "1") {
    showMessage(c, {"OLIPA KUUMAA KAHVIA. IHAN KIELI PALO"});
    return Scene::ChinaLanding;
  }
  if (answer == "2") return Scene::ColaChoice;
  if (answer == "3") {
    showMessage(c, {"EI KUKAAN OSTANUT SINUN RADIOTASI"});
    return Scene::ChinaLanding;
  }
  return Scene::SecondFlightMenu;
}

Scene colaChoice(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c, {"1 = PEPSI", "2 = COCA COLA"}, "KUMPI? ");
  if (answer == "1") {
    showMessage(c, {"AAH! FEELS GOOD!"});
    return Scene::ChinaLanding;
  }
  if (answer == "2") {
    showMessage(c, {"ALASHAN TUO MÄNI."});
    return Scene::ChinaLanding;
  }
  return Scene::ColaChoice;  // the cola question again, not the whole menu
}

Scene chinaLanding(Game& game) {
  showMessage(game.console, {"LENTOKONE LASKEUTUU", "OLET KIINASSA"});
  return Scene::ChinaMenu;
}

Scene chinaMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {"MINNEKÄS MENET ENSIKSI?", "1 = JAPANIIN",
                                  "2 = MEI LINGIN LUOKSE", "3 = TAO TSUNGIN LUOKSE"},
                                 "?");
  if (answer == "1") showMessage(c, {"EI OO RAHHOO"});
  if (answer == "2") showMessage(c, {"ET TUNNE KETÄÄN MEI LINGIÄ"});
  if (answer == "3") return Scene::TaoStory;
  return Scene::ChinaMenu;
}

void taoScreen(Console& c) {
  pictureScreen(c, [](Console& console) { drawTalkativeFace(console, kTaoFace); });
}

// From Tao's story on, everything is white on blue, and so is the space trip after the shop.

Scene taoStory(Game& game) {
  Console& c = game.console;
  showMessage(c, {"MENET TAON LUOKSE"});
  taoScreen(c);
  printLines(
      c, {"TAO KERTOO:", "-EILEN ILLALLA, JUURI KUN OLIN MENOSSA NUKKUMAAN, KUULIN TAKAPIHALTANI",
          "EPÄMÄÄRÄISTÄ ÄÄNTÄ. MUTTA KUN MENIN KATSOMAAN, SIELLÄ EI OLLUT MITÄÄN.",
          "SELLAISTA SE VANHUUS TEETTÄÄ, HEHEH..."});
  waitKey(c);
  showMessage(
      c, {"TÄSTÄ TARINASTA SINULLE PÄLKÄHTÄÄ PÄÄHÄN AIVAN HULLU IDEA!", "MENET TAON TAKAPIHALLE."});
  return Scene::TaoBackyard;
}

Scene taoBackyard(Game& game) {
  Console& c = game.console;
  taoScreen(c);
  printLines(c, {"TAKAPIHALLA:", "sinä - HEI TAO!", "tao - NO MITÄS NYT, JORKKI-SAN?",
                 "sinä - EN MINÄ MIKÄÄN SANIAINEN OLE!", "tao - KERROHAN NYT HUOLESI, POIKA.",
                 "sinä - ONKO TÄÄLLÄ RUOHO AINA OLLUT NÄIN PALANUTTA?",
                 "tao - EI OLE, JORKKI-SA... ÖÖ, TARKOITAN JORKKI.",
                 "sinä - GRRR... TÄÄLLÄ ON SIIS OLLUT UFOJA!", "tao - NIINPÄ NÄYTTÄÄ OLLEEN."});
  waitKey(c);
  return Scene::Provisions;
}

Scene provisions(Game& game) {
  // Shopping for space costs nothing and asks nothing.
  for (std::string_view line :
       {"MENET SIIS AVARUUTEEN UFOJA METSÄSTÄMÄÄN", "ENSIKSI TARVITSET RUOKAA EVÄÄKSI", "OSTETTU",
        "SITTEN TARVITSET AVARUUSALUKSEN", "OSTETTU"}) {
    showMessage(game.console, {line});
  }
  return Scene::GunShop;
}

Scene gunShop(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawGunPicture);
  // The UFO fight looks at the last line typed here, whatever it was.
  game.state.gunAnswer = ask(c,
                             {"OSTATKO YSIMILLISEN ASEEN?", "1 = OSTAN MINÄ!", "2 = EN MINÄ OSTA!",
                              "3 = TÄMÄHÄN MENEE TÖRKEÄKSI! LOPETA PELI!!!"},
                             "?");
  const std::string& answer = game.state.gunAnswer;
  if (answer == "1") showMessage(c, {"OSTETTU"});
  if (answer == "1" || answer == "2") {
    showMessage(c, {"JA SITTEN MATKAAN:"});
    return Scene::SpaceTrip;
  }
  if (answer == "3") return Scene::Farewell;
  return Scene::GunShop;  // picture and all
}

}  // namespace

void addChinaScenes(SceneTable& table) {
  table.add(Scene::SecondFlight, secondFlight);
  table.add(Scene::SecondFlightMenu, secondFlightMenu);
  table.add(Scene::ColaChoice, colaChoice);
  table.add(Scene::ChinaLanding, chinaLanding);
  table.add(Scene::ChinaMenu, chinaMenu);
  table.add(Scene::TaoStory, taoStory);
  table.add(Scene::TaoBackyard, taoBackyard);
  table.add(Scene::Provisions, provisions);
  table.add(Scene::GunShop, gunShop);
}

}  // namespace jorkki
