#include <utility>

#include "scenes/scene_kit.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

constexpr std::string_view kAddress = "pajupillipaja@example.com";
constexpr std::string_view kAuthor = ": Kalle Kolkkinen";

}  // namespace

void showCreditsPage(Console& c) {
  c.setColor(14, 4);
  c.clearScreen();
  c.printLine(repeated("─", 80));
  c.printLine(placed({{7, "JORKKI"}, {13, ", a hellish text-game by "}, {51, "."}}));
  c.printLine(repeated("-", 80));
  c.printLine(placed({{3, "Thank you for playing this game. Spread the word about"},
                      {60, "JORKKI"},
                      {67, "everywhere!"}}));
  c.printLine(
      placed({{3, "Kiitos kun pelasit"}, {23, "JORKKI"}, {29, "-peliä! Kerro kavereillesi!"}}));
  c.printLine(placed({{3, "Found a bug, an idea or a good joke? Write to us:"}}));
  c.printLine(placed({{18, kAddress}, {45, "I can help!"}}));
  printLines(c, {"", ""});
  c.printLine(placed({{3, "All rights reserved by"}, {26, "JORKKI"}, {33, "and his sunscreen."}}));
  c.printLine(placed({{3, "Pelaa ja nauti, sillä"}, {30, "JORKKI"}, {37, "ei odota ikuisesti!"}}));
  printLines(c, {"", ""});
  c.printLine(placed(
      {{3, "Whoever has problems playing"}, {34, "JORKKI"}, {41, "please send e-mail to:"}}));
  c.setColor(15, 4);
  c.printLine(placed({{18, kAddress}}));
  c.setColor(14, 4);
  printLines(c, {"", ""});
  c.printLine(placed({{10, "JORKKI"}, {17, "WAS CREATED BY"}, {45, ":"}}));
  c.printLine(placed({{12, kAuthor}}));
  c.printLine(placed({{10, kAuthor}}));
  c.printLine(placed({{8, kAuthor}, {39, kAuthor}}));
  c.printLine(placed({{14, ": what is that biz, anyway?"}}));

  c.setColor(15, 4);
  for (auto [row, col] :
       {std::pair{2, 7}, {4, 60}, {5, 23}, {10, 26}, {11, 30}, {14, 34}, {18, 10}}) {
    printAt(c, row, col, "JORKKI");
  }
  c.setColor(14, 1);
  printAt(c, 2, 38, "Pajupillipaja");
  printAt(c, 18, 32, "Pajupillipaja");
  c.setColor(11, 4);
  printAt(c, 19, 1, "Programming");
  printAt(c, 20, 7, "Art");
  printAt(c, 21, 2, "Design");
  printAt(c, 21, 27, "Tech Support");
  printAt(c, 22, 11, "BIZ");
  c.endProgram();
}

}  // namespace jorkki
