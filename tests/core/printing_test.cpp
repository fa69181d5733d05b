/*
 * Prints through the fixture's Console and reads the result back from the screen's cells,
 * attributes, marks and cursor. Rows and columns count from 1, and only rows 1 to 24 scroll. Many
 * of the cases turn on the cursor waiting at column 81 after a full row, so that the next
 * character causes the wrap and not the last one. Calls that end the program throw ProgramExit
 * here, which lets a test go on to check the exit status and the last screen.
 */
#include "console/cp437.h"
#include "scenes/scene_kit.h"
#include "tests/core/console_fixture.h"

namespace jorkki {
namespace {

using testing::ConsoleTest;

using PrintingTest = ConsoleTest;

TEST_F(PrintingTest, AnEightyColumnLineFillsOneRowWithoutAnEmptyRowAfterIt) {
  // The line break finds the cursor waiting at column 81 and moves it down one row. Had the 80th
  // character wrapped already, an empty row would follow.
  console.printLine(repeated("█", 80));
  console.printLine(repeated("█", 80));
  console.printLine("x");
  EXPECT_EQ(row(1), repeated("█", 80));
  EXPECT_EQ(row(2), repeated("█", 80));
  EXPECT_EQ(trimmedRow(3), "x");
  EXPECT_EQ(cursor(), (CursorPos{4, 1}));
}

TEST_F(PrintingTest, TheCursorWaitsAtColumn81UntilTheNextCharacter) {
  console.printText(std::string(80, 'a'));
  EXPECT_EQ(cursor(), (CursorPos{1, 81}));
  console.printText("");  // the empty text fits anywhere
  EXPECT_EQ(cursor(), (CursorPos{1, 81}));
  console.printText("b");
  EXPECT_EQ(cursor(), (CursorPos{2, 2}));
}

TEST_F(PrintingTest, ANinetyFiveCharacterTextWrapsAtColumn80) {
  // 95 characters are longer than any row, so the text is split at column 80 and 15 characters go
  // on to row 2.
  console.printLine(std::string(80, 'a') + std::string(15, 'b'));
  EXPECT_EQ(row(1), std::string(80, 'a'));
  EXPECT_EQ(trimmedRow(2), std::string(15, 'b'));
  EXPECT_EQ(cursor(), (CursorPos{3, 1}));
}

TEST_F(PrintingTest, FitRuleMovesATextThatDoesNotFitToTheNextRow) {
  struct Case {
    int col;
    std::size_t length;
    CursorPos start;  // where the text's first character lands
  };
  // From column 60 there are 21 cells left: 21 characters stay on the row and 22 move down. A text
  // of 95 fits nowhere, but it starts in column 1 already and stays there.
  for (const Case& c : {Case{60, 30, {6, 1}}, Case{60, 21, {5, 60}}, Case{60, 22, {6, 1}},
                        Case{1, 95, {5, 1}}, Case{60, 0, {5, 60}}}) {
    console.clearScreen();
    console.locate(5, c.col);
    console.printText(std::string(c.length, 'x'));
    const CursorPos end = cursor();
    // Works back from the end of the text to its start, counting cells from 0. Column 60 with 21
    // characters ends at (5, 81): 320 + 80 - 21 = 379, which is row 5, column 60. Column 81 and
    // column 1 of the next row give the same count, so the waiting cursor needs no special case.
    const int linear = (end.row - 1) * 80 + end.col - 1 - static_cast<int>(c.length);
    EXPECT_EQ((CursorPos{linear / 80 + 1, linear % 80 + 1}), c.start)
        << "column " << c.col << ", length " << c.length;
  }
}

TEST_F(PrintingTest, AnEmptyPrintTextLeavesTheNextLineWhereTheCursorWas) {
  console.locate(3, 10);
  console.printText("");
  console.printLine("ON HUONO EHDOTUS");
  EXPECT_EQ(row(3).substr(9, 16), "ON HUONO EHDOTUS");
}

TEST_F(PrintingTest, ALineBreakOnRow24ScrollsRows1To24Only) {
  console.setColor(15, 1);
  console.locate(1, 1);
  console.printLine("first");
  console.locate(2, 1);
  console.printLine("second");
  console.locate(25, 1);
  console.printText("bottom");  // row 25 lies outside the text area
  console.locate(24, 1);
  // The line break after this text scrolls: "first" leaves the screen, and the other rows down to
  // 24 move up by one.
  console.printLine("last");
  EXPECT_EQ(trimmedRow(1), "second");
  EXPECT_EQ(trimmedRow(23), "last");
  EXPECT_EQ(trimmedRow(24), "");
  EXPECT_EQ(text().at(24, 1).attr, 0x1F);  // the new row takes the current colours
  EXPECT_EQ(trimmedRow(25), "bottom");
  EXPECT_EQ(cursor(), (CursorPos{24, 1}));
}

TEST_F(PrintingTest, ALineBreakOnRow25MovesToRow24AndScrolls) {
  console.locate(1, 1);
  console.printLine("top");
  console.locate(25, 1);
  // The break scrolls rows 1 to 24, which drops "top", while the x stays on row 25.
  console.printLine("x");
  EXPECT_EQ(cursor(), (CursorPos{24, 1}));
  EXPECT_EQ(trimmedRow(25), "x");
  EXPECT_EQ(trimmedRow(1), "");
}

TEST_F(PrintingTest, ColoursMakeTheAttributeByte) {
  struct Case {
    int foreground, background;  // background -1: setColor with one argument
    std::uint8_t attr;
  };
  // Starting from 15 on 1 each time.
  for (const Case& c : {Case{16, 7, 0xF0}, Case{15, 11, 0x3F}, Case{4, -1, 0x14},
                        Case{30, -1, 0x9E}, Case{0, 10, 0x20}, Case{7, 0, 0x07}}) {
    // Set anew for each row, so that the one-argument rows are known to keep background 1.
    console.setColor(15, 1);
    if (c.background < 0) {
      console.setColor(c.foreground);
    } else {
      console.setColor(c.foreground, c.background);
    }
    console.locate(1, 1);
    console.printText("x");
    EXPECT_EQ(text().at(1, 1).attr, c.attr) << c.foreground << " on " << c.background;
  }
}

TEST_F(PrintingTest, ClearScreenColoursEveryRowIncluding25) {
  console.setColor(15, 1);
  console.locate(7, 7);
  console.clearScreen();
  // Unlike a scroll, a clear reaches row 25 too.
  for (int r : {1, 24, 25}) {
    for (int col : {1, 80}) EXPECT_EQ(text().at(r, col), (Cell{' ', 0x1F}));
  }
  EXPECT_EQ(cursor(), (CursorPos{1, 1}));
}

TEST_F(PrintingTest, CellsKeepTheirColoursWhenTheColourChanges) {
  console.setColor(4, 1);
  console.printText("a");
  // With one argument the background stays 1, and the cell printed before keeps its own attribute.
  console.setColor(14);
  console.printText("b");
  EXPECT_EQ(text().at(1, 1).attr, 0x14);
  EXPECT_EQ(text().at(1, 2).attr, 0x1E);
}

TEST_F(PrintingTest, OutOfRangeArgumentsStopWithIllegalFunctionCall) {
  struct Case {
    const char* what;
    void (*call)(Console&);
  };
  // Column 81 is refused as an argument, although the cursor can come to wait there after a print.
  const Case cases[] = {
      {"foreground 32", [](Console& c) { c.setColor(32); }},
      {"background 16", [](Console& c) { c.setColor(1, 16); }},
      {"negative colour", [](Console& c) { c.setColor(-1); }},
      {"row 0", [](Console& c) { c.locate(0, 1); }},
      {"row 26", [](Console& c) { c.locate(26, 1); }},
      {"column 81", [](Console& c) { c.locate(1, 81); }},
      {"negative wait", [](Console& c) { c.waitKeyOrSeconds(-1); }},
  };
  for (const Case& c : cases) {
    // Each call ends its program, so each row gets a new display and console.
    HeadlessDisplay d;
    d.press(Key::character('x'));  // the key that ends "Hit any key"
    Console fresh(d, random, runner);
    try {
      c.call(fresh);
      ADD_FAILURE() << c.what << " did not stop the program";
    } catch (const ProgramExit& exit) {
      EXPECT_NE(exit.status, 0) << c.what;
    }
    // The whole screen is searched, so the check does not depend on the row where the message
    // lands.
    const std::string screen = dumpText(d.lastScreen().text);
    EXPECT_NE(screen.find("Illegal function call"), std::string::npos) << c.what;
    EXPECT_NE(screen.find("Hit any key to return to system"), std::string::npos) << c.what;
  }
}

TEST_F(PrintingTest, EndProgramEndsWithStatusZeroAndShowsTheLastScreen) {
  console.printLine("bye");
  try {
    console.endProgram();
    FAIL();
  } catch (const ProgramExit& exit) {
    // Zero marks a normal end, in contrast to the nonzero status of an illegal call.
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_EQ(rowText(display.lastScreen().text, 1).substr(0, 3), "bye");
}

// What each cell came from, for front ends that read the screen out: a print of picture glyphs
// alone is a picture, any other print is text with whatever glyphs it holds.
TEST_F(PrintingTest, EachCellIsMarkedAsPictureOrTextByThePrintThatWroteIt) {
  // Blanks do not keep a print from being a picture, but letters and digits do: the arches in the
  // long line count as text because words stand beside them.
  const struct {
    std::string_view text;
    bool picture;
  } cases[] = {
      {"█▀▄░▒▓", true},
      {"   ∩   ", true},
      {"■ ■ ■", true},
      {"└───┘", true},
      {"3 = ---------∩∩ ∩∩-------------, JA MENETKIN USA:AN", false},
      {"=)", false},
  };
  for (const auto& c : cases) {
    console.clearScreen();
    console.printText(c.text);
    // Counted in CP437, where one byte is one column; in UTF-8 these glyphs take several bytes
    // each.
    for (int col = 1; col <= static_cast<int>(utf8ToCp437(c.text).size()); ++col) {
      EXPECT_EQ((text().mark(1, col) & cell_mark::kPicture) != 0, c.picture)
          << c.text << " at column " << col;
    }
  }
  // A face's eyes drawn with letters are a picture because the scene says so.
  console.clearScreen();
  console.printPictureLine("o o");
  EXPECT_EQ(trimmedRow(1), "o o");
  EXPECT_TRUE(text().mark(1, 1) & cell_mark::kPicture);
  EXPECT_EQ(cursor(), (CursorPos{2, 1}));
}

TEST_F(PrintingTest, TextThatRunsOnFromColumn80MarksWhereItContinues) {
  console.printLine(std::string(85, 'a'));  // runs on into row 2
  console.printLine(std::string(80, 'b'));  // fills row 3; the line break after it is no run-on
  console.printLine("c");
  // The mark sits on the first cell of the lower row. Row 2 holds the last 5 of the 85 letters,
  // while row 4 was reached by a line break.
  EXPECT_TRUE(text().mark(2, 1) & cell_mark::kContinuesAbove);
  EXPECT_FALSE(text().mark(4, 1) & cell_mark::kContinuesAbove);
  // A new character in column 80 parts the rows again.
  console.locate(1, 80);
  // Column 80 no longer holds the character that the text ran on from, so the mark on row 2 must
  // go.
  console.printText("x");
  EXPECT_FALSE(text().mark(2, 1) & cell_mark::kContinuesAbove);
}

TEST_F(PrintingTest, ClearsAndScrollsAreCounted) {
  // A reference to the live screen, so the counters read below are the current ones. The clears
  // are compared with a copy taken first.
  const Screen& screen = console.screen();
  const std::uint64_t clears = screen.clears;
  console.clearScreen();
  // Setting the screen mode clears as well, so the two calls count as two clears.
  console.setScreenMode(0);
  EXPECT_EQ(screen.clears, clears + 2);
  for (int i = 0; i < 26; ++i) console.printLine("x");  // the 24th line's break scrolls first
  EXPECT_EQ(screen.scrolls, 3u);
}

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
  // The counter is an int because an 8-bit one would wrap to 0 and never reach 256. Code 0 is left
  // out.
  for (int code = 1; code < 256; ++code) {
    const auto ch = static_cast<std::uint8_t>(code);
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(ch)), ch) << code;
  }
  EXPECT_EQ(utf8ToCp437("Ä█ä"), "\x8E\xDB\x84");
  // A character outside the code page is refused with an exception, not replaced by another glyph.
  EXPECT_THROW(utf8ToCp437("€"), std::invalid_argument);
}

}  // namespace
}  // namespace jorkki
