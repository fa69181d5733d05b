/*
 * Tests console input at two levels. The answer and number parsers and LineEditor are tried
 * directly on strings and keys, then whole lines go through inputLine and inputNumber, where both
 * the returned value and the screen left behind are checked. Keys and answers are queued in the
 * headless display before the call that reads them, since that call runs until Enter, Ctrl+C or
 * the end of the script. A script without Enter ends in ScriptFinished, and lastScreen then shows
 * the line in mid-typing.
 */
#include <functional>

#include "console/answer_parser.h"
#include "console/line_editor.h"
#include "tests/core/console_fixture.h"

namespace jorkki {
namespace {

using testing::ConsoleTest;

TEST(ParseAnswer, BlanksQuotesAndCommas) {
  struct Case {
    const char* line;
    std::optional<std::string> answer;
  };
  // Blanks around the answer go, but those inside quotes stay. A comma is refused unless an
  // opening quote protects it, and the closing quote may be missing. After a closing quote nothing
  // but blanks may follow. A quote inside an unquoted answer is an ordinary character.
  const Case cases[] = {
      {"  JA  ", "JA"},
      {"a,b", std::nullopt},
      {"\"a,b\"", "a,b"},
      {"\"abc", "abc"},
      {"ab\"c", "ab\"c"},
      {"", ""},
      {"   ", ""},
      {"ja", "ja"},
      {" \" 1 \" ", " 1 "},
      {"\"4\"", "4"},
      {"\"4\" x", std::nullopt},
      {"\"4\",", std::nullopt},
      {"1.", "1."},
  };
  for (const Case& c : cases) EXPECT_EQ(parseAnswer(c.line), c.answer) << "[" << c.line << "]";
}

TEST(ParseNumber, DecimalNotationEmptyIsZeroAndOverflow) {
  struct Case {
    const char* line;
    // The value counts for Valid rows only; the other rows just fill it with 0.
    enum { Valid, Invalid, Overflow } kind;
    float value;
  };
  // D marks an exponent just as E does, so 2D2 is 200. An exponent needs digits, and a point needs
  // a digit beside it. 1e39 is well formed but beyond the largest float, about 3.4e38, so it is an
  // overflow and not an invalid line.
  const Case cases[] = {
      {"", Case::Valid, 0},          {"   ", Case::Valid, 0},      {"12", Case::Valid, 12},
      {" -1.5 ", Case::Valid, -1.5}, {"+.5", Case::Valid, 0.5},    {"1e3", Case::Valid, 1000},
      {"2D2", Case::Valid, 200},     {"x", Case::Invalid, 0},      {"1,2", Case::Invalid, 0},
      {".", Case::Invalid, 0},       {"1e", Case::Invalid, 0},     {"12a", Case::Invalid, 0},
      {"1e39", Case::Overflow, 0},   {"-9e99", Case::Overflow, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = parseNumber(c.line);
    switch (c.kind) {
      case Case::Valid:
        // Asserted rather than expected, because std::get on the wrong alternative would throw.
        ASSERT_TRUE(std::holds_alternative<float>(parsed)) << c.line;
        EXPECT_FLOAT_EQ(std::get<float>(parsed), c.value) << c.line;
        break;
      case Case::Invalid:
        EXPECT_TRUE(std::holds_alternative<std::monostate>(parsed)) << c.line;
        break;
      case Case::Overflow:
        EXPECT_TRUE(std::holds_alternative<NumberOverflow>(parsed)) << c.line;
        break;
    }
  }
}

TEST(LineEditor, EditingKeys) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::string line;
    // The cursor as an offset from 0. It may equal the line's length, which means the next
    // character is appended.
    std::size_t position;
  };
  const auto ch = [](char c) { return Key::character(static_cast<std::uint8_t>(c)); };
  const auto k = [](KeyCode code) { return Key::of(code); };
  // Typing overwrites until Insert is pressed. In the insert row, "ac" leaves the position at 2,
  // Left makes it 1, and b then pushes c along, giving "abc" with position 2.
  const Case cases[] = {
      {"overwrite replaces", {ch('a'), ch('b'), ch('c'), k(KeyCode::Home), ch('X')}, "Xbc", 1},
      {"insert moves the rest",
       {ch('a'), ch('c'), k(KeyCode::Left), k(KeyCode::Insert), ch('b')},
       "abc",
       2},
      {"backspace deletes left", {ch('a'), ch('b'), k(KeyCode::Backspace)}, "a", 1},
      {"backspace at the start deletes under",
       {ch('a'), ch('b'), k(KeyCode::Home), k(KeyCode::Backspace)},
       "b",
       0},
      {"del deletes under", {ch('a'), ch('b'), k(KeyCode::Home), k(KeyCode::Delete)}, "b", 0},
      {"right at the end appends a blank", {ch('a'), k(KeyCode::Right)}, "a ", 2},
      {"left stops at the start", {ch('a'), k(KeyCode::Left), k(KeyCode::Left)}, "a", 0},
      {"ctrl+left to the word's start",
       {ch('a'), ch('b'), ch(' '), ch('c'), ch('d'), k(KeyCode::CtrlLeft)},
       "ab cd",
       3},
      {"ctrl+left twice",
       {ch('a'), ch('b'), ch(' '), ch('c'), k(KeyCode::CtrlLeft), k(KeyCode::CtrlLeft)},
       "ab c",
       0},
      {"ctrl+right to the next word",
       {ch('a'), ch('b'), ch(' '), ch('c'), k(KeyCode::Home), k(KeyCode::CtrlRight)},
       "ab c",
       3},
      {"end", {ch('a'), ch('b'), k(KeyCode::Home), k(KeyCode::End)}, "ab", 2},
      {"ctrl+end cuts the rest",
       {ch('a'), ch('b'), ch('c'), k(KeyCode::Home), k(KeyCode::Right), k(KeyCode::CtrlEnd)},
       "a",
       1},
      {"esc erases the line", {ch('a'), ch('b'), k(KeyCode::Escape)}, "", 0},
      {"tab to the next multiple of 8", {ch('a'), k(KeyCode::Tab)}, "a       ", 8},
      {"tab from a multiple of 8", {k(KeyCode::Tab), k(KeyCode::Tab)}, std::string(16, ' '), 16},
      {"up and down change nothing", {ch('a'), k(KeyCode::Up), k(KeyCode::Down)}, "a", 1},
      {"control codes never enter", {ch('\x1b'), ch('\x07'), ch('a')}, "a", 1},
  };
  for (const Case& c : cases) {
    // A new editor for each row, so that neither text nor insert mode carries over from the row
    // before.
    LineEditor editor(255);
    for (Key key : c.keys) editor.apply(key);
    EXPECT_EQ(editor.line(), c.line) << c.what;
    EXPECT_EQ(editor.position(), c.position) << c.what;
  }
}

TEST(LineEditor, FullLineRefusesWithABeep) {
  LineEditor editor(255);
  for (int i = 0; i < 255; ++i) editor.apply(Key::character('x'));
  EXPECT_EQ(editor.apply(Key::character('y')), LineEditor::Outcome::Beep);
  // Right at the end would append a blank, so a full line refuses it just as it refuses a
  // character.
  EXPECT_EQ(editor.apply(Key::of(KeyCode::Right)), LineEditor::Outcome::Beep);
  EXPECT_EQ(editor.line(), std::string(255, 'x'));
  // Up beeps because it does nothing here, not for lack of room; it beeps on an empty line too.
  EXPECT_EQ(editor.apply(Key::of(KeyCode::Up)), LineEditor::Outcome::Beep);
}

using InputTest = ConsoleTest;

TEST_F(InputTest, PromptIsWrittenAsGivenAndTheAnswerTrimmed) {
  console.locate(15, 55);
  display.answer("  JA  ");
  EXPECT_EQ(console.inputLine("?"), "JA");
  // Column 55 is index 54. The screen keeps the blanks as typed, although the returned answer has
  // lost them.
  EXPECT_EQ(row(15).substr(54, 9), "?  JA    ");
  EXPECT_EQ(cursor(), (CursorPos{16, 1}));
}

TEST_F(InputTest, InvalidLineRedoesFromStartWithThePromptAtColumn1) {
  console.locate(5, 20);
  // Both lines are read by the one inputLine call below: the first is refused and the second ends
  // it.
  display.answer("a,b").answer("ok");
  EXPECT_EQ(console.inputLine("MIKÄ? "), "ok");
  // Index 19 is column 20. Only blanks stand before the prompt, so the two-byte Ä does not shift
  // the count.
  EXPECT_EQ(trimmedRow(5).substr(19), "MIKÄ? a,b");
  EXPECT_EQ(trimmedRow(6), "");
  EXPECT_EQ(trimmedRow(7), "Redo from start");
  EXPECT_EQ(trimmedRow(8), "MIKÄ? ok");
}

TEST_F(InputTest, NumberInputEmptyIsZeroAndOverflowComesBeforeRedo) {
  display.enter();
  EXPECT_EQ(console.inputNumber("?"), 0.0f);
  // The lone Enter above used up row 1, so this try starts on row 2. Overflow is a message of its
  // own, and the redo follows it.
  display.answer("1e40").answer("12");
  EXPECT_EQ(console.inputNumber("?"), 12.0f);
  EXPECT_EQ(trimmedRow(2), "?1e40");
  EXPECT_EQ(trimmedRow(3), "");
  EXPECT_EQ(trimmedRow(4), "Overflow");
  EXPECT_EQ(trimmedRow(5), "Redo from start");
  EXPECT_EQ(trimmedRow(6), "?12");
  display.answer("x").answer("3");
  EXPECT_EQ(console.inputNumber("?"), 3.0f);
  // Invalid text on row 7 gets no Overflow line, only the empty row and the redo.
  EXPECT_EQ(trimmedRow(8), "");
  EXPECT_EQ(trimmedRow(9), "Redo from start");
  EXPECT_EQ(trimmedRow(10), "?3");
}

TEST_F(InputTest, EditedLineIsEchoedAndShrinksCleanly) {
  display.type("abcdef").press(KeyCode::Backspace).press(KeyCode::Backspace).enter();
  EXPECT_EQ(console.inputLine("-"), "abcd");
  // The cells of e and f must be blanked when the line shrinks, or they would still stand here.
  EXPECT_EQ(trimmedRow(1), "-abcd");
}

TEST_F(InputTest, LongLineContinuesOnTheNextRowsAndScrollsAtTheBottom) {
  console.locate(24, 1);
  display.type(std::string(100, 'z')).enter();
  EXPECT_EQ(console.inputLine("?"), std::string(100, 'z'));
  // The prompt and 100 characters take 101 cells: 80 on row 24 and 21 on the next. The wrap
  // scrolls once and Enter scrolls again, so the two parts end on rows 22 and 23.
  EXPECT_EQ(row(22), "?" + std::string(79, 'z'));
  EXPECT_EQ(trimmedRow(23), std::string(21, 'z'));
  EXPECT_EQ(cursor(), (CursorPos{24, 1}));
}

TEST_F(InputTest, CursorIsShownOnlyWhileTyping) {
  // There is no Enter, so the read is cut off while the cursor is still shown.
  display.type("a");
  try {
    console.inputLine("?");
  } catch (const ScriptFinished&) {
  }
  EXPECT_TRUE(display.lastScreen().text.cursorVisible);
  // The prompt fills column 1 and the letter column 2, which puts the cursor in column 3.
  EXPECT_EQ(display.lastScreen().text.cursor, (CursorPos{1, 3}));
  display.enter();
  console.inputLine("?");
  EXPECT_FALSE(text().cursorVisible);
}

TEST(LineEditorCursor, StandsAtThePendingColumn81UntilTheNextCharacter) {
  struct Case {
    const char* what;
    int row, col;  // where the prompt "?" is printed
    std::function<void(HeadlessDisplay&)> keys;
    CursorPos shown;
  };
  // The prompt takes one cell, so 79 letters from column 1 fill the row and the cursor waits at
  // column 81. The 80th letter goes to column 1 of the next row and leaves the cursor in column 2.
  // In the last row, 81 letters end with the cursor at column 3 of row 2, and two Lefts bring it
  // to column 1.
  const Case cases[] = {
      {"the 80th column typed", 1, 1, [](auto& d) { d.type(std::string(79, 'a')); }, {1, 81}},
      {"on row 24, never row 25", 24, 1, [](auto& d) { d.type(std::string(79, 'a')); }, {24, 81}},
      {"one more wraps", 1, 1, [](auto& d) { d.type(std::string(80, 'a')); }, {2, 2}},
      {"one more on row 24 scrolls", 24, 1, [](auto& d) { d.type(std::string(80, 'a')); }, {24, 2}},
      {"a prompt ending in column 80", 5, 80, [](auto&) {}, {5, 81}},
      {"back onto the last character",
       1,
       1,
       [](auto& d) { d.type(std::string(79, 'a')).press(KeyCode::Left); },
       {1, 80}},
      {"Right at the end appends a blank",
       1,
       1,
       [](auto& d) { d.type(std::string(78, 'a')).press(KeyCode::Right); },
       {1, 81}},
      {"on a character in column 1 of the next row",
       1,
       1,
       [](auto& d) { d.type(std::string(81, 'a')).press(KeyCode::Left).press(KeyCode::Left); },
       {2, 1}},
  };
  for (const Case& c : cases) {
    // Each row needs its own display and console, because a finished script and a used screen
    // would spoil the next one.
    HeadlessDisplay display;
    ScriptedRandom random;
    RecordingCommandRunner runner;
    Console console{display, random, runner};
    console.locate(c.row, c.col);
    c.keys(display);
    // No row presses Enter, so each read runs out of keys with the cursor still in place.
    EXPECT_THROW(console.inputLine("?"), ScriptFinished) << c.what;
    EXPECT_EQ(display.lastScreen().text.cursor, c.shown) << c.what;
  }
}

TEST_F(InputTest, CtrlCPrintsBreakBehindTheLineAndEnds) {
  display.type("ab").press(KeyCode::Home).press(KeyCode::Break);
  try {
    console.inputLine("?");
    FAIL();
  } catch (const ProgramExit& exit) {
    EXPECT_NE(exit.status, 0);
  }
  // Home had put the cursor on the a, yet the word is printed behind the whole line and overwrites
  // nothing.
  EXPECT_EQ(trimmedRow(1), "?ab*Break*");
}

TEST_F(InputTest, BeepsAreSoundedForUpAndAFullLine) {
  display.press(KeyCode::Up).type(std::string(256, 'q')).enter();
  // Up gives the first beep. Of the 256 letters 255 fit, and the last one gives the second.
  EXPECT_EQ(console.inputLine("?").size(), 255u);
  EXPECT_EQ(display.beeps, 2);
}

}  // namespace
}  // namespace jorkki
