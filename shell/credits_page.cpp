#include <utility>

#include "scenes/scene_kit.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

constexpr std::string_view kAddress = N_("pajupillipaja@example.com");
constexpr std::string_view kAuthor = N_(": Kalle Kolkkinen");

}  // namespace

void showCreditsPage(Console& c) {
  c.setColor(14, 4);
  c.clearScreen();
  c.printLine(repeated("─", 80));
  c.printLine(placed(c, {{7, N_("JORKKI")}, {13, N_(", a hellish text-game by ")}, {51, "."}}));
  c.printLine(repeated("-", 80));
  c.printLine(placed(c, {{3, N_("Thank you for playing this game. Spread the word about")},
                         {60, N_("JORKKI")},
                         {67, N_("everywhere!")}}));
  // TRANSLATORS: the credits page, one row: this text from column 3 to 20 at most, the
  // game's name over columns 23 to 28 in white, the next text from column 29 to 79.
  c.printLine(placed(c, {{3, N_("Kiitos kun pelasit")},
                         {23, N_("JORKKI")},
                         {29, N_("-peliä! Kerro kavereillesi!")}}));
  c.printLine(placed(c, {{3, N_("Found a bug, an idea or a good joke? Write to us:")}}));
  c.printLine(placed(c, {{18, kAddress}, {45, N_("I can help!")}}));
  printLines(c, {"", ""});
  c.printLine(placed(
      c, {{3, N_("All rights reserved by")}, {26, N_("JORKKI")}, {33, N_("and his sunscreen.")}}));
  // TRANSLATORS: the credits page, one row: this text from column 3 to 27 at most, the
  // game's name over columns 30 to 35 in white, the next text from column 37 to 79.
  c.printLine(placed(
      c, {{3, N_("Pelaa ja nauti, sillä")}, {30, N_("JORKKI")}, {37, N_("ei odota ikuisesti!")}}));
  printLines(c, {"", ""});
  c.printLine(placed(c, {{3, N_("Whoever has problems playing")},
                         {34, N_("JORKKI")},
                         {41, N_("please send e-mail to:")}}));
  c.setColor(15, 4);
  c.printLine(placed(c, {{18, kAddress}}));
  c.setColor(14, 4);
  printLines(c, {"", ""});
  c.printLine(placed(c, {{10, N_("JORKKI")}, {17, N_("WAS CREATED BY")}, {45, ":"}}));
  c.printLine(placed(c, {{12, kAuthor}}));
  c.printLine(placed(c, {{10, kAuthor}}));
  c.printLine(placed(c, {{8, kAuthor}, {39, kAuthor}}));
  c.printLine(placed(c, {{14, N_(": what is that biz, anyway?")}}));

  c.setColor(15, 4);
  for (auto [row, col] :
       {std::pair{2, 7}, {4, 60}, {5, 23}, {10, 26}, {11, 30}, {14, 34}, {18, 10}}) {
    printAt(c, row, col, N_("JORKKI"));
  }
  c.setColor(14, 1);
  printAt(c, 2, 38, N_("Pajupillipaja"));
  printAt(c, 18, 32, N_("Pajupillipaja"));
  c.setColor(11, 4);
  printAt(c, 19, 1, N_("Programming"));
  printAt(c, 20, 7, N_("Art"));
  printAt(c, 21, 2, N_("Design"));
  printAt(c, 21, 27, N_("Tech Support"));
  printAt(c, 22, 11, N_("BIZ"));
  c.endProgram();
}

}  // namespace jorkki
