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
                                 {N_("OLET LENTOKONEESSA, TAAS VAIHTEEKSI"), N_("1 = OSTAT KAHVIN"),
                                  N_("2 = OSTAT COLAN"), N_("3 = MYYT MATKARADIOSI")},
                                 "?");
  if (answer == "1") {
    showMessage(c, {N_("OLIPA KUUMAA KAHVIA. IHAN KIELI PALO")});
    return Scene::ChinaLanding;
  }
  if (answer == "2") return Scene::ColaChoice;
  if (answer == "3") {
    showMessage(c, {N_("EI KUKAAN OSTANUT SINUN RADIOTASI")});
    return Scene::ChinaLanding;
  }
  return Scene::SecondFlightMenu;
}

Scene colaChoice(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c, {N_("1 = PEPSI"), N_("2 = COCA COLA")}, N_("KUMPI? "));
  if (answer == "1") {
    showMessage(c, {N_("AAH! FEELS GOOD!")});
    return Scene::ChinaLanding;
  }
  if (answer == "2") {
    showMessage(c, {N_("ALASHAN TUO MÄNI.")});
    return Scene::ChinaLanding;
  }
  return Scene::ColaChoice;  // the cola question again, not the whole menu
}

Scene chinaLanding(Game& game) {
  showMessage(game.console, {N_("LENTOKONE LASKEUTUU"), N_("OLET KIINASSA")});
  return Scene::ChinaMenu;
}

Scene chinaMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {N_("MINNEKÄS MENET ENSIKSI?"), N_("1 = JAPANIIN"),
                                  N_("2 = MEI LINGIN LUOKSE"), N_("3 = TAO TSUNGIN LUOKSE")},
                                 "?");
  if (answer == "1") showMessage(c, {N_("EI OO RAHHOO")});
  if (answer == "2") showMessage(c, {N_("ET TUNNE KETÄÄN MEI LINGIÄ")});
  if (answer == "3") return Scene::TaoStory;
  return Scene::ChinaMenu;
}

void taoScreen(Console& c) {
  pictureScreen(c, [](Console& console) { drawTalkativeFace(console, kTaoFace); });
}

// From Tao's story on, everything is white on blue, and so is the space trip after the shop.

Scene taoStory(Game& game) {
  Console& c = game.console;
  showMessage(c, {N_("MENET TAON LUOKSE")});
  taoScreen(c);
  printLines(c, {N_("TAO KERTOO:"),
                 N_("-EILEN ILLALLA, JUURI KUN OLIN MENOSSA NUKKUMAAN, KUULIN TAKAPIHALTANI"),
                 N_("EPÄMÄÄRÄISTÄ ÄÄNTÄ. MUTTA KUN MENIN KATSOMAAN, SIELLÄ EI OLLUT MITÄÄN."),
                 N_("SELLAISTA SE VANHUUS TEETTÄÄ, HEHEH...")});
  waitKey(c);
  showMessage(c, {N_("TÄSTÄ TARINASTA SINULLE PÄLKÄHTÄÄ PÄÄHÄN AIVAN HULLU IDEA!"),
                  N_("MENET TAON TAKAPIHALLE.")});
  return Scene::TaoBackyard;
}

Scene taoBackyard(Game& game) {
  Console& c = game.console;
  taoScreen(c);
  printLines(
      c, {N_("TAKAPIHALLA:"), N_("sinä - HEI TAO!"), N_("tao - NO MITÄS NYT, JORKKI-SAN?"),
          N_("sinä - EN MINÄ MIKÄÄN SANIAINEN OLE!"), N_("tao - KERROHAN NYT HUOLESI, POIKA."),
          N_("sinä - ONKO TÄÄLLÄ RUOHO AINA OLLUT NÄIN PALANUTTA?"),
          N_("tao - EI OLE, JORKKI-SA... ÖÖ, TARKOITAN JORKKI."),
          N_("sinä - GRRR... TÄÄLLÄ ON SIIS OLLUT UFOJA!"), N_("tao - NIINPÄ NÄYTTÄÄ OLLEEN.")});
  waitKey(c);
  return Scene::Provisions;
}

Scene provisions(Game& game) {
  // Shopping for space costs nothing and asks nothing.
  for (std::string_view line :
       {N_("MENET SIIS AVARUUTEEN UFOJA METSÄSTÄMÄÄN"), N_("ENSIKSI TARVITSET RUOKAA EVÄÄKSI"),
        N_("OSTETTU"), N_("SITTEN TARVITSET AVARUUSALUKSEN"), N_("OSTETTU")}) {
    showMessage(game.console, {line});
  }
  return Scene::GunShop;
}

Scene gunShop(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawGunPicture);
  // The UFO fight looks at the last line typed here, whatever it was.
  game.state.gunAnswer =
      ask(c,
          {N_("OSTATKO YSIMILLISEN ASEEN?"), N_("1 = OSTAN MINÄ!"), N_("2 = EN MINÄ OSTA!"),
           N_("3 = TÄMÄHÄN MENEE TÖRKEÄKSI! LOPETA PELI!!!")},
          "?");
  const std::string& answer = game.state.gunAnswer;
  if (answer == "1") showMessage(c, {N_("OSTETTU")});
  if (answer == "1" || answer == "2") {
    showMessage(c, {N_("JA SITTEN MATKAAN:")});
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
