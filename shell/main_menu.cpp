#include <string>

#include "console/cp437.h"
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
      printAt(c, row, col, "█");
    }
  }
}

void drawLeftBox(Console& c) {
  c.setColor(14);
  printAt(c, 3, 4, N_("Jorkki Pölhölläinen:"));
  printAt(c, 4, 4, N_("Aurinkorasvaretki"));
  printAt(c, 5, 4, repeated("─", 20));
  static constexpr std::string_view kIntroduction[] = {
      // TRANSLATORS: the title screen's introduction, ten messages for its ten rows, each from
      // column 2 to 23 at most (22 characters: column 24 stays blank before the frame at 25).
      // The ten are one text: a translation re-flows it across the rows as its words fall, so
      // a message holds what its row says, not its Finnish line alone.
      N_("Jorkki on lähtenyt"),     N_("lomalle Madeiralle ja"), N_("unohtanut aurinko-"),
      N_("rasvansa kotiin! Koska"), N_("Jorkki suosii vain"),    N_("suomalaisia tuotteita,"),
      N_("hänen on ostettava"),     N_("rasvansa Suomesta."),    N_("Asetu Jorkin housuihin"),
      N_("ja mene Suomeen!")};
  int row = 6;
  for (auto line : kIntroduction) {
    printAt(c, row++, 2, line);
  }
  c.setColor(15);
  printAt(c, 23, 30, N_(" Pajupillipaja "));
}

void drawMenuBox(Console& c) {
  c.setColor(2);
  // TRANSLATORS: the title screen's middle box: its texts end by column 49 (the frame stands
  // at 50).
  constexpr std::string_view kHeading = N_("Valikko");
  printAt(c, 3, 32, kHeading);
  // The rule underlines the heading: as wide as the heading is in the game's language.
  printAt(c, 4, 32, repeated("─", static_cast<int>(utf8ToCp437(c.tr(kHeading)).size())));
  printAt(c, 5, 28, N_("1 = Aloita peli"));
  printAt(c, 6, 28, N_("2 = Älä aloita peliä"));
  printAt(c, 7, 28, N_("3 = Pois"));
  printAt(c, 8, 28, N_("4 = Info"));
}

void drawRightBox(Console& c) {
  c.setColor(5);
  printAt(c, 3, 55, N_("The Power is Yours!"));
  printAt(c, 4, 55, repeated("─", 19));
  // TRANSLATORS: the title screen's right box: each line from column 51 to 79 at most.
  printAt(c, 5, 51, N_("Paina haluamasi numero ja"));
  printAt(c, 6, 51, N_("Enter."));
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
  c.printLine(N_("Valitsit vaihtoehdon, jota ei tässä valikossa ole."));
  c.setColor(15);
  c.printLine(N_("HÖLMÖ! ÄLÄ TEE ENÄÄ NIIN! "));
  c.setColor(4);
  c.printLine("=)");
  waitKey(c);
  return Scene::MainMenu;
}

}  // namespace jorkki
