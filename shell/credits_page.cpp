#include <utility>

#include "console/cp437.h"
#include "scenes/scene_kit.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

constexpr std::string_view kAddress = N_("pajupillipaja@example.com");
constexpr std::string_view kAuthor = N_(": Kalle Kolkkinen");

/// A row of the game's own language among the English ones: a text from column 3, the game's
/// name (printed over again in white), the rest of the sentence.
struct NameRow {
  std::string_view text;
  int nameColumn;
  int restColumn;
  std::string_view rest;
};

/// The row's columns for the game's language. The Finnish ones are the game's own drawing; a
/// translation puts the name one blank behind its own text and the rest as far behind the name
/// as the Finnish has it, so that a row is drawn from each language's words, whatever they are.
NameRow laidOut(const Console& c, NameRow finnish) {
  if (c.language() == kFinnish) return finnish;
  const int textEnd = 3 + static_cast<int>(utf8ToCp437(c.tr(finnish.text)).size());
  NameRow row = finnish;
  row.nameColumn = textEnd + 1;
  row.restColumn = row.nameColumn + (finnish.restColumn - finnish.nameColumn);
  return row;
}

void printNameRow(Console& c, const NameRow& row) {
  c.printLine(Verbatim{
      placed(c, {{3, row.text}, {row.nameColumn, N_("JORKKI")}, {row.restColumn, row.rest}})});
}

}  // namespace

void showCreditsPage(Console& c) {
  c.setColor(14, 4);
  c.clearScreen();
  c.printLine(repeated("─", 80));
  c.printLine(
      Verbatim{placed(c, {{7, N_("JORKKI")}, {13, N_(", a hellish text-game by ")}, {51, "."}})});
  c.printLine(repeated("-", 80));
  c.printLine(Verbatim{placed(c, {{3, N_("Thank you for playing this game. Spread the word about")},
                                  {60, N_("JORKKI")},
                                  {67, N_("everywhere!")}})});
  const NameRow thanks = laidOut(
      c,
      // TRANSLATORS: the credits page, one row: this text from column 3, the game's name, the
      // next text up to column 79. The Finnish: to 20, the name at 23, the rest from 29; a
      // translation's name stands one blank behind its text, and the rest follows it as here.
      {N_("Kiitos kun pelasit"), 23, 29, N_("-peliä! Kerro kavereillesi!")});
  printNameRow(c, thanks);
  c.printLine(Verbatim{placed(c, {{3, N_("Found a bug, an idea or a good joke? Write to us:")}})});
  c.printLine(Verbatim{placed(c, {{18, kAddress}, {45, N_("I can help!")}})});
  printLines(c, {"", ""});
  c.printLine(Verbatim{placed(
      c, {{3, N_("All rights reserved by")}, {26, N_("JORKKI")}, {33, N_("and his sunscreen.")}})});
  const NameRow enjoy = laidOut(
      c,
      // TRANSLATORS: the credits page, one row: this text from column 3, the game's name, the
      // next text up to column 79. The Finnish: to 27, the name at 30, the rest from 37; a
      // translation's name stands one blank behind its text, and the rest follows it as here.
      {N_("Pelaa ja nauti, sillä"), 30, 37, N_("ei odota ikuisesti!")});
  printNameRow(c, enjoy);
  printLines(c, {"", ""});
  c.printLine(Verbatim{placed(c, {{3, N_("Whoever has problems playing")},
                                  {34, N_("JORKKI")},
                                  {41, N_("please send e-mail to:")}})});
  c.setColor(15, 4);
  c.printLine(Verbatim{placed(c, {{18, kAddress}})});
  c.setColor(14, 4);
  printLines(c, {"", ""});
  c.printLine(Verbatim{placed(c, {{10, N_("JORKKI")}, {17, N_("WAS CREATED BY")}, {45, ":"}})});
  c.printLine(Verbatim{placed(c, {{12, kAuthor}})});
  c.printLine(Verbatim{placed(c, {{10, kAuthor}})});
  c.printLine(Verbatim{placed(c, {{8, kAuthor}, {39, kAuthor}})});
  c.printLine(Verbatim{placed(c, {{14, N_(": what is that biz, anyway?")}})});

  c.setColor(15, 4);
  for (auto [row, col] : {std::pair{2, 7},
                          {4, 60},
                          {5, thanks.nameColumn},
                          {10, 26},
                          {11, enjoy.nameColumn},
                          {14, 34},
                          {18, 10}}) {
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
