#include <utility>

#include "scenes/scene_kit.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

constexpr std::string_view kAddress = N_("pajupillipaja@example.com");
constexpr std::string_view kAuthor = N_(": Kalle Kolkkinen");

/// A row of the game's own language among the English ones: a text from column 3, the game's
/// name (printed over again in white), the rest of the sentence.
struct NameRow {
  int nameColumn;
  int restColumn;
};

/// The two rows' columns, drawn for each language's texts: the Finnish as the game has them,
/// the English with the name one blank behind its text. A language without its own drawing
/// keeps the Finnish columns, which its texts are written to fit.
struct CreditsLayout {
  std::string_view language;
  NameRow thanks;  // row 5
  NameRow enjoy;   // row 11
};
constexpr CreditsLayout kLayouts[] = {
    {kFinnish, {23, 29}, {30, 37}},
    {"en", {22, 28}, {29, 36}},
};

const CreditsLayout& layoutFor(std::string_view language) {
  for (const CreditsLayout& layout : kLayouts) {
    if (layout.language == language) return layout;
  }
  return kLayouts[0];
}

}  // namespace

void showCreditsPage(Console& c) {
  const CreditsLayout& layout = layoutFor(c.language());
  c.setColor(14, 4);
  c.clearScreen();
  c.printLine(repeated("─", 80));
  c.printLine(
      Verbatim{placed(c, {{7, N_("JORKKI")}, {13, N_(", a hellish text-game by ")}, {51, "."}})});
  c.printLine(repeated("-", 80));
  c.printLine(Verbatim{placed(c, {{3, N_("Thank you for playing this game. Spread the word about")},
                                  {60, N_("JORKKI")},
                                  {67, N_("everywhere!")}})});
  // TRANSLATORS: the credits page, one row: this text from column 3, the game's name, the
  // next text up to column 79. The Finnish columns: to 20, the name at 23, the rest from 29
  // (English: the name at 22, the rest from 28); a new language keeps the Finnish ones.
  c.printLine(Verbatim{placed(c, {{3, N_("Kiitos kun pelasit")},
                                  {layout.thanks.nameColumn, N_("JORKKI")},
                                  {layout.thanks.restColumn, N_("-peliä! Kerro kavereillesi!")}})});
  c.printLine(Verbatim{placed(c, {{3, N_("Found a bug, an idea or a good joke? Write to us:")}})});
  c.printLine(Verbatim{placed(c, {{18, kAddress}, {45, N_("I can help!")}})});
  printLines(c, {"", ""});
  c.printLine(Verbatim{placed(
      c, {{3, N_("All rights reserved by")}, {26, N_("JORKKI")}, {33, N_("and his sunscreen.")}})});
  // TRANSLATORS: the credits page, one row: this text from column 3, the game's name, the
  // next text up to column 79. The Finnish columns: to 27, the name at 30, the rest from 37
  // (English: the name at 29, the rest from 36); a new language keeps the Finnish ones.
  c.printLine(Verbatim{placed(c, {{3, N_("Pelaa ja nauti, sillä")},
                                  {layout.enjoy.nameColumn, N_("JORKKI")},
                                  {layout.enjoy.restColumn, N_("ei odota ikuisesti!")}})});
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
                          {5, layout.thanks.nameColumn},
                          {10, 26},
                          {11, layout.enjoy.nameColumn},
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
