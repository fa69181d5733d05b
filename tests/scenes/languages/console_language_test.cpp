// The console prints every text and prompt in its language, and the player's own lines as
// they were typed.
#include <gtest/gtest.h>

#include <string>

#include "frontends/headless/game_run.h"
#include "scenes/scene_kit.h"

namespace jorkki {
namespace {

// Sorted by context, then by the Finnish text, as the build writes the tables.
constexpr CatalogEntry kEntries[] = {
    {"", "%s OLKAA HYVÄ.", "HERE, %s, ENJOY."},
    {"", "KAHVI", "TEKSTI"},  // a translation that is another message's Finnish text
    {"", "KYSYMYS? ", "QUESTION? "},
    {"", "TEKSTI", "TEXT"},
    {"answer", "JA", "YES"},
};
constexpr Catalog kTestLanguage{"xx", kEntries, "Test"};

TEST(ConsoleLanguage, TextsAndPromptsAreTranslatedTheTypedLinesAreNot) {
  GameRun run;
  Console& c = run.console;
  c.setCatalog(&kTestLanguage);
  EXPECT_EQ(c.language(), "xx");
  c.printLine("TEKSTI");
  c.printLine(Verbatim{"TEKSTI"});
  c.printLine("EI KÄÄNNÖSTÄ");  // a text the language lacks stays as it is
  run.display.answer("TEKSTI");
  EXPECT_EQ(c.inputLine("KYSYMYS? "), "TEKSTI");
  const auto row = [&](int r) { return rowText(c.screen().text, r); };
  EXPECT_TRUE(row(1).starts_with("TEXT ")) << row(1);
  EXPECT_TRUE(row(2).starts_with("TEKSTI ")) << row(2);
  EXPECT_TRUE(row(3).starts_with("EI KÄÄNNÖSTÄ ")) << row(3);
  EXPECT_TRUE(row(4).starts_with("QUESTION? TEKSTI ")) << row(4);
  EXPECT_EQ(c.tr("answer", "JA"), "YES");
  EXPECT_EQ(c.tr("JA"), "JA") << "the context tells the two apart";

  c.setCatalog(nullptr);
  EXPECT_EQ(c.language(), "fi");
  EXPECT_EQ(c.tr("TEKSTI"), "TEKSTI");
}

TEST(ConsoleLanguage, ARowPlacedFromTranslatedPiecesIsPrintedAsItIsNotTranslatedAgain) {
  GameRun run;
  Console& c = run.console;
  c.setCatalog(&kTestLanguage);
  c.printLine(Verbatim{placed(c, {{3, "KAHVI"}, {12, "TEKSTI"}})});
  EXPECT_TRUE(rowText(c.screen().text, 1).starts_with("  TEKSTI   TEXT "))
      << rowText(c.screen().text, 1);
}

TEST(ConsoleLanguage, TheTypedLineStandsWhereTheTranslationPutsItEachPieceByTheFitRule) {
  const struct {
    const Catalog* catalog;
    std::string typed;
    std::string row1, row2;
  } cases[] = {
      {nullptr, "KAHVI", "KAHVI OLKAA HYVÄ.", ""},
      {&kTestLanguage, "KAHVI", "HERE, KAHVI, ENJOY.", ""},
      {&kTestLanguage, "", "HERE, , ENJOY.", ""},
      // 6 + 70 columns: the rest, 8 long, no longer fits on the row and starts the next one.
      {&kTestLanguage, std::string(70, 'X'), "HERE, " + std::string(70, 'X'), ", ENJOY."},
  };
  for (const auto& t : cases) {
    GameRun run;
    run.console.setCatalog(t.catalog);
    printTypedWithin(run.console, "%s OLKAA HYVÄ.", t.typed);
    const auto trimmed = [&](int r) {
      std::string row = rowText(run.console.screen().text, r);
      return row.erase(row.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(trimmed(1), t.row1) << t.typed;
    EXPECT_EQ(trimmed(2), t.row2) << t.typed;
  }
}

}  // namespace
}  // namespace jorkki
