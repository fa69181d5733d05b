#include <string>

#include "scenes/scene_kit.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

void drawFrame(Console& c) {
  c.setColor(4);
  const std::string full = repeated("█", 80);
  c.printLine(full);
  const std::string sides = "█" + std::string(78, ' ') + "█";
  for (int row = 2; row <= 22; ++row) c.printLine(sides);
  c.printLine(full);
  for (int col : {25, 50}) {
    for (int row = 2; row <= 23; ++row) {
      c.locate(row, col);
      c.printLine("█");
    }
  }
}

void drawLeftBox(Console& c) {
  c.setColor(14);
  c.locate(3, 4);
  c.printLine("Jorkki Pölhölläinen:");
  c.locate(4, 4);
  c.printLine("Aurinkorasvaretki");
  c.locate(5, 4);
  c.printLine(repeated("─", 20));
  static constexpr std::string_view kIntroduction[] = {
      "Jorkki on lähtenyt",     "lomalle Madeiralle ja", "unohtanut aurinko-",
      "rasvansa kotiin! Koska", "Jorkki suosii vain",    "suomalaisia tuotteita,",
      "hänen on ostettava",     "rasvansa Suomesta.",    "Asetu Jorkin housuihin",
      "ja mene Suomeen!"};
  int row = 6;
  for (auto line : kIntroduction) {
    c.locate(row++, 2);
    c.printLine(line);
  }
  c.setColor(15);
  c.locate(23, 30);
  c.printLine(" Pajupillipaja ");
}

void drawMenuBox(Console& c) {
  c.setColor(2);
  c.locate(3, 32);
  c.printLine("Valikko");
  c.locate(4, 32);
  c.printLine(repeated("─", 7));
  c.locate(5, 28);
  c.printLine("1 = Aloita peli");
  c.locate(6, 28);
  c.printLine("2 = Älä aloita peliä");
  c.locate(7, 28);
  c.printLine("3 = Pois");
  c.locate(8, 28);
  c.printLine("4 = Info");
}

void drawRightBox(Console& c) {
  c.setColor(5);
  c.locate(3, 55);
  c.printLine("The Power is Yours!");
  c.locate(4, 55);
  c.printLine(repeated("─", 19));
  c.locate(5, 51);
  c.printLine("Paina haluamasi numero ja");
  c.locate(6, 51);
  c.printLine("Enter.");
}

}  // namespace

Scene mainMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  drawFrame(c);
  drawLeftBox(c);
  drawMenuBox(c);
  drawRightBox(c);
  c.setColor(4);
  c.locate(15, 55);
  const std::string answer = c.inputLine("?");
  if (answer == "1") return Scene::Beach;
  if (answer == "3") return Scene::Farewell;
  if (answer.empty() || answer == "2") return Scene::MainMenu;
  if (answer == "4") return Scene::InfoScreen;
  return Scene::InvalidChoice;
}

Scene invalidChoice(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.setColor(14);
  c.printLine("Valitsit vaihtoehdon, jota ei tässä valikossa ole.");
  c.setColor(15);
  c.printLine("HÖLMÖ! ÄLÄ TEE ENÄÄ NIIN! ");
  c.setColor(4);
  c.printLine("=)");
  waitKey(c);
  return Scene::MainMenu;
}

}  // namespace jorkki
