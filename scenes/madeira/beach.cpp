// The beach, where every game starts, and its two dead ends: the sea and the shop.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"
#include "scenes/shop_front.h"

namespace jorkki {
namespace {

void drawPalmTree(Console& c) {
  c.setColor(10);
  printAt(c, 20, 40, repeated("░", 13));
  c.setColor(6);
  for (int row = 16; row <= 19; ++row) printAt(c, row, 46, "█");
  c.setColor(10);
  printAt(c, 16, 40, "▄▀▀▀██");
  printAt(c, 16, 47, "██▀▀▄");
  printAt(c, 15, 43, "▄█");
  printAt(c, 15, 46, "█▄");
}

Scene beach(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawPalmTree);
  const std::string answer =
      ask(c,
          {N_("OLET UIMARANNALLA. AURINKO PAISTAA JA POLTTAA IHOASI KUIN KUUMA SILITYSRAUTA."),
           N_("MAKSAISIT MITÄ TAHANSA PURKISTA SUOMALAISTA AURINKORASVAA!"),
           N_("MITÄ VIELÄ ODOTAT?"), N_("1 = UIMAAN"), N_("2 = HOTELLIIN"),
           N_("3 = OSTAMAAN AURINKORASVAA"), N_("4 = HEI HEI! TERVETULOA UUDELLEEN")},
          N_("MIKÄ ON VALINTASI? "));
  if (answer == "1") return Scene::Sea;
  if (answer == "2") return Scene::Hotel;
  if (answer == "3") return Scene::Shop;
  if (answer == "4") return Scene::GameOver;
  return Scene::Beach;
}

Scene shop(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.locate(1, 1);
  printLines(c, {N_("OSTAT PURKIN JOTAIN ULKOMAISTA MÖNJÄÄ JA HIEROT SITÄ NAHKAASI."),
                 N_("SITTEN PALAAT TAKAISIN RANNALLE.")});
  drawShopFront(c, kMadeiraShop);
  c.setColor(15, 1);
  waitKey(c);
  return Scene::Beach;
}

Scene sea(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(
      c,
      {N_("OLET MERESSÄ. OLET UINUT JO KAUAS ULAPALLE JA OLET ELÄMÄSI KUNNOSSA!"),
       N_("1 = UIT KOTIISI!!"), N_("2 = UIT TAKAISIN RANNALLE"), N_("3 = PORSKUTTELET YMPÄRIINSÄ")},
      "? ");
  if (answer == "1") {
    showMessage(c, {N_("PÖPIKÖNÄOLET!!??!!")});
  } else if (answer == "2") {
    return Scene::Beach;
  } else if (answer == "3") {
    showMessage(c, {N_("NAUTIT UINNISTA, MUTTA AURINKO POLTTAA IHOASI AIVAN HIRVEÄSTI."),
                    N_("OLISIKOHAN JO AIKA TEHDÄ JOTAIN NAHKASI PELASTAMISEKSI?")});
  }
  return Scene::Sea;
}

}  // namespace

void addBeachScenes(SceneTable& table) {
  table.add(Scene::Beach, beach);
  table.add(Scene::Sea, sea);
  table.add(Scene::Shop, shop);
}

}  // namespace jorkki
