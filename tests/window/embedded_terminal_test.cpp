#include "frontends/window/embedded_terminal.h"

#include <gtest/gtest.h>

#include <string>

namespace jorkki {
namespace {

TEST(EmbeddedTerminalTest, WhatTheProgramWritesBecomesPcCells) {
  std::string answered;
  EmbeddedTerminal terminal([&answered](std::string_view bytes) { answered += bytes; });
  const TextScreen& blank = terminal.screen();
  EXPECT_EQ(blank.at(1, 1), (Cell{' ', 0x07}));  // the terminal's own colours: grey on black
  EXPECT_TRUE(terminal.takeChanged());
  EXPECT_FALSE(terminal.takeChanged());

  // As PLAY writes: exact PC colours in 24-bit colour, the characters in UTF-8.
  terminal.feed(
      "\x1b[38;2;255;255;85;48;2;0;0;170mä█"      // yellow on blue
      "\x1b[0;5;38;2;170;0;170;48;2;0;0;0mB"      // blinking magenta on black
      "\x1b[0;31;44mC"                            // ANSI red on ANSI blue
      "\x1b[0;7;38;2;0;0;170;48;2;255;255;255mD"  // reversed: white on blue
      "\x1b[0;38;2;0;0;0;48;2;255;255;255mE"      // black on white
      "\x1b[0m€"                                  // no such PC character
      "\x1b[25;80HZ");
  EXPECT_TRUE(terminal.takeChanged());
  const TextScreen& s = terminal.screen();
  EXPECT_EQ(s.at(1, 1), (Cell{0x84, 0x1E}));
  EXPECT_EQ(s.at(1, 2), (Cell{0xDB, 0x1E}));
  EXPECT_EQ(s.at(1, 3), (Cell{'B', 0x85}));
  EXPECT_EQ(s.at(1, 4), (Cell{'C', 0x14}));
  EXPECT_EQ(s.at(1, 5), (Cell{'D', 0x1F}));
  // White as a background is the nearest of the eight a cell can have: light grey.
  EXPECT_EQ(s.at(1, 6), (Cell{'E', 0x70}));
  EXPECT_EQ(s.at(1, 7), (Cell{'?', 0x07}));
  EXPECT_EQ(s.at(25, 80), (Cell{'Z', 0x07}));
  EXPECT_EQ(terminal.cursor(), (CursorPos{25, 80}));

  terminal.feed("\x1b[?25l\x1b[3;7H");
  EXPECT_FALSE(terminal.screen().cursorVisible);
  EXPECT_EQ(terminal.screen().cursor, (CursorPos{3, 7}));
  EXPECT_TRUE(answered.empty());
}

TEST(EmbeddedTerminalTest, KeysAndQuestionsAreAnsweredAsATerminalWould) {
  std::string answered;
  EmbeddedTerminal terminal([&answered](std::string_view bytes) { answered += bytes; });
  const struct {
    Key key;
    std::string bytes;
  } cases[] = {
      {Key::character('1'), "1"},
      {Key::character(0x94), "ö"},
      {Key::of(KeyCode::Enter), "\r"},
      {Key::of(KeyCode::Escape), "\x1b"},
      {Key::of(KeyCode::Break), "\x03"},
      {Key::of(KeyCode::Up), "\x1b[A"},
      {Key::of(KeyCode::CtrlLeft), "\x1b[1;5D"},
      {Key::of(KeyCode::ModifierOnly), ""},  // a terminal sends nothing for Shift alone
  };
  for (const auto& c : cases) {
    answered.clear();
    terminal.press(c.key);
    EXPECT_EQ(answered, c.bytes) << static_cast<int>(c.key.code);
  }
  answered.clear();
  terminal.feed("\x1b[5;9H\x1b[6n");  // where is the cursor?
  EXPECT_EQ(answered, "\x1b[5;9R");
}

}  // namespace
}  // namespace jorkki
