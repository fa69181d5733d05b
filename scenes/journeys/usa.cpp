// The USA: the statue, the shop and the advert. No screen here sets its colours: every way in
// hands over white on blue.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

Scene usa(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("USASSA OLLAAN."), N_("MINNE MENET?"), N_("1 = VAPAUDENPATSASTA TUIJOTTAMAAN"),
           N_("2 = KAUPPAAN"), N_("3 = LOPETAN PELIN")},
          N_("MIKÄS? "));
  if (answer == "1") return Scene::StatueStare;
  if (answer == "2") return Scene::UsaShop;
  if (answer == "3") return Scene::GameOver;
  return Scene::Usa;
}

Scene statueStare(Game& game) {
  showMessage(game.console, {N_("TUIJOTAT PATSASTA")});
  return Scene::Usa;
}

Scene usaShop(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {N_("MATKALLA KAUPPAAN LÖYDÄT KADULTA LENTOLIPUN KIINAAN."),
                                  N_("1 = KIINAAN"), N_("2 = KOKEILE!"), N_("3 = PELIN LOPETUS")},
                                 N_("MIKÄ?  "));
  if (answer == "1") return Scene::SecondFlight;
  if (answer == "2") return Scene::ShopAdvert;
  if (answer == "3") return Scene::GameOver;
  return Scene::UsaShop;
}

// The shop's "try it!" only gets him an advert; the ticket stays where it was.
Scene shopAdvert(Game& game) {
  showMessage(game.console, {N_("OSTA RAPUSI RAPU-RAIMOLTA, NIIN SAAT SAKSETKIN KAUPAN PÄÄLLE!!!"),
                             N_("RAPU-RAIMO INC., PUHELIN 1-555-0142")});
  return Scene::UsaShop;
}

}  // namespace

void addUsaScenes(SceneTable& table) {
  table.add(Scene::Usa, usa);
  table.add(Scene::StatueStare, statueStare);
  table.add(Scene::UsaShop, usaShop);
  table.add(Scene::ShopAdvert, shopAdvert);
}

}  // namespace jorkki
