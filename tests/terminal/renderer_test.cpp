// The renderer's bytes, fed into a real terminal emulator, must show the screen model cell by
// cell: glyph, foreground (where a glyph shows it), background, and the blink done by hand.
#include "frontends/terminal/renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "frontends/headless/game_run.h"
#include "frontends/headless/winning_road.h"
#include "screen_checks.h"

namespace jorkki {
namespace {

using testing::EmulatedTerminal;
using testing::showsScreen;
using testing::titleScreen;

/// The console drawing into a screen, as the scenes do.
struct Drawing {
  HeadlessDisplay display;
  ScriptedRandom random;
  RecordingCommandRunner runner;
  // Built from the three members above, so it has to stay below them: members are constructed in
  // the order they are declared.
  Console console{display, random, runner};
  // A reference to the console's live screen, not a snapshot: later drawing shows through it.
  const TextScreen& text() const { return console.screen().text; }
};

/// An erase of characters (CSI n X) among the bytes.
bool containsErase(const std::string& bytes) {
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos;
       at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
    // Just digits may stand between the bracket and the X. In "\x1b[38;5;1m" the scan stops at the
    // semicolon, finds no X, and the search goes on from the next sequence.
    if (end < bytes.size() && bytes[end] == 'X') return true;
  }
  return false;
}

TEST(Renderer, TitleScreenInEveryColourDepthAndCharset) {
  const TextScreen title = titleScreen();
  const RenderOptions variants[] = {
      {ColorDepth::TrueColor, true, 25},
      {ColorDepth::Palette256, true, 25},
      {ColorDepth::Ansi16, true, 25},
      {ColorDepth::Ansi16, false, 25},
      {ColorDepth::TrueColor, true, 25, /*eraseUsesBackground=*/false},
  };
  for (const RenderOptions& options : variants) {
    SCOPED_TRACE(::testing::Message() << "depth " << int(options.depth) << " utf8 " << options.utf8
                                      << " erase " << options.eraseUsesBackground);
    EmulatedTerminal term(25, 80);
    // Old text on the terminal shows whether the first frame also covers cells that are blank in
    // the model, instead of taking the terminal to be empty.
    term.feed("shell prompt$ ls\r\nleft-overs\r\n");
    TerminalRenderer renderer(options);
    const std::string bytes = renderer.render(title, true);
    term.feed(bytes);
    EXPECT_TRUE(showsScreen(term, title, options));
    // The frame includes the bottom right cell; a careless write there would push the top row out.
    EXPECT_EQ(term.linesScrolledOut, 0);
    // Such a terminal erases to its default background and not to the current one, so coloured
    // blanks must be written as spaces.
    if (!options.eraseUsesBackground) {
      EXPECT_FALSE(containsErase(bytes));
    }
    // Nothing changed, nothing written.
    EXPECT_EQ(renderer.render(title, true), "");
  }
}

TEST(Renderer, ScrollingTextAreaRedrawsTheShiftedRows) {
  Drawing d;
  const RenderOptions options;
  EmulatedTerminal term(25, 80);
  TerminalRenderer renderer(options);
  d.console.setColor(15, 1);
  d.console.clearScreen();
  for (int line = 1; line <= 40; ++line) {
    d.console.setColor(line % 16, line % 8);
    // The longest line, the fortieth, has 7 + 40 + 5 = 52 characters, so no line wraps and each
    // takes one row.
    d.console.printLine("Rivi " + std::to_string(line) + std::string(line % 50, '*') + " ░▒▓█");
    if (line % 7 == 0) {
      term.feed(renderer.render(d.text(), true));
      ASSERT_TRUE(showsScreen(term, d.text(), options)) << "after line " << line;
    }
  }
  term.feed(renderer.render(d.text(), true));
  EXPECT_TRUE(showsScreen(term, d.text(), options));
}

TEST(Renderer, BlinkingIsDrawnByTheRendererInBothHalves) {
  Drawing d;
  const RenderOptions options{ColorDepth::Ansi16, true, 25};
  EmulatedTerminal term(25, 80);
  TerminalRenderer renderer(options);
  d.console.setColor(15, 1);
  d.console.clearScreen();
  d.console.printLine("Ei vilku.");
  d.console.setColor(30, 4);  // blinking yellow on red
  d.console.printLine("Vilkkuuko ?");
  // Both halves come twice, so the change is checked in both directions, and the second round
  // starts from what the renderer itself drew.
  for (bool on : {true, false, true, false}) {
    term.feed(renderer.render(d.text(), on));
    EXPECT_TRUE(showsScreen(term, d.text(), options, on)) << "blink half " << on;
    // True in the hidden half as well: whoever drives the blinking must know to come back and show
    // the cells again.
    EXPECT_TRUE(renderer.showsBlinkingCells());
  }
  // A blinking blank looks the same in both halves: nothing to wake up for.
  d.console.setColor(31, 2);
  d.console.clearScreen();
  term.feed(renderer.render(d.text(), true));
  EXPECT_FALSE(renderer.showsBlinkingCells());
  // The screen is unchanged and the half differs, yet no byte is written, since a blank shows no
  // foreground to hide.
  EXPECT_EQ(renderer.render(d.text(), false), "");
}

TEST(Renderer, LeavingWritesWhatBlinksWithTheTerminalsOwnBlink) {
  Drawing d;
  const RenderOptions options{ColorDepth::Ansi16, true, 25};
  EmulatedTerminal term(25, 80);
  TerminalRenderer renderer(options);
  d.console.setColor(7, 0);
  d.console.printLine("Ei vilku.");
  d.console.setColor(25, 0);  // blinking light blue, as the farewell's
  d.console.printText("Vilkkuuko ?");
  d.console.setColor(28, 1);
  // A second colour pair directly after the first: the blink must survive a colour change in the
  // middle of the row.
  d.console.printLine("!");
  term.feed(renderer.render(d.text(), false));  // left in the half where it is hidden
  term.feed(renderer.leaveSequence(d.text()));
  // The two pieces side by side, 12 characters in row 2. The space in column 10 is expected not to
  // blink, because there is nothing in it to see.
  const std::u32string blinking = U"Vilkkuuko ?!";
  for (int col = 1; col <= 12; ++col) {
    const char32_t glyph = blinking[static_cast<std::size_t>(col - 1)];
    EXPECT_EQ(term.glyph(2, col), glyph) << col;
    EXPECT_EQ(term.cell(2, col).attrs.blink, glyph != U' ') << col;
    EXPECT_FALSE(term.cell(1, col).attrs.blink) << col;
  }
  EXPECT_FALSE(term.cell(2, 13).attrs.blink);
  // Row 2 is the last with text, so the cursor is left at the start of the row below it.
  EXPECT_EQ(term.cursorRow(), 3);
  EXPECT_EQ(term.cursorCol(), 1);
  term.feed("$ ");  // the shell's prompt neither blinks nor keeps a colour
  const VTermScreenCell prompt = term.cell(3, 1);
  EXPECT_FALSE(prompt.attrs.blink);
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_BG(&prompt.bg));
}

TEST(Renderer, ManySmallChangesKeepTheTerminalInStep) {
  // Shared by both option sets: the second starts with the cells the first left behind, but with a
  // new renderer and a new terminal.
  TextScreen screen;
  // 0 and 0xFF are PC characters that look blank, next to the ordinary space; the others mix ASCII
  // with glyphs that need translation.
  const std::uint8_t glyphs[] = {' ', 0, 0xFF, 'A', 0xDB, 0xB0, 0x8E, 0x99, 0xC4, '?'};
  // A fixed seed makes each run draw the same sequence, so a step number in a failure leads back
  // to the same screen.
  std::mt19937 rng(1997);
  for (const RenderOptions& options :
       {RenderOptions{}, RenderOptions{ColorDepth::Palette256, false, 24, false}}) {
    EmulatedTerminal term(options.rows, 80);
    TerminalRenderer renderer(options);
    for (int step = 0; step < 300; ++step) {
      const int changes = 1 + static_cast<int>(rng() % 6);
      for (int i = 0; i < changes; ++i) {
        const int row = 1 + static_cast<int>(rng() % 25), col = 1 + static_cast<int>(rng() % 80);
        // Neighbouring cells, so runs, hops and rewrites all occur.
        for (int c = col; c <= std::min(80, col + static_cast<int>(rng() % 12)); ++c) {
          // Two draws out of three give the attribute 0x1F, so neighbours often share their
          // colours and runs can form; the rest take any byte, the blink bit included.
          screen.at(row, c) = Cell{glyphs[rng() % std::size(glyphs)],
                                   static_cast<std::uint8_t>(rng() % 3 ? 0x1F : rng() % 256)};
        }
      }
      screen.cursorVisible = rng() % 2;
      screen.insertMode = rng() % 2;
      // Column 81 is the position pending behind the last column. Rows stop at 24 so that the
      // cursor can be shown on the shorter terminal too.
      screen.cursor = CursorPos{1 + static_cast<int>(rng() % 24), 1 + static_cast<int>(rng() % 81)};
      // The hidden half falls on steps 0, 3, 6 and so on, so blinking cells change while other
      // cells do.
      const bool blinkOn = step % 3 != 0;
      term.feed(renderer.render(screen, blinkOn));
      ASSERT_TRUE(showsScreen(term, screen, options, blinkOn)) << "step " << step;
      ASSERT_EQ(term.cursorVisible, screen.cursorVisible) << "step " << step;
      // A hidden cursor may be left anywhere, so its place is checked just while it shows.
      if (screen.cursorVisible) {
        ASSERT_EQ(term.cursorRow(), screen.cursor.row) << "step " << step;
        ASSERT_EQ(term.cursorCol(), std::min(screen.cursor.col, 80)) << "step " << step;
      }
      ASSERT_EQ(term.linesScrolledOut, 0);
    }
  }
}

/// Feeds `bytes` to the terminal, checking each repeat (CSI n b) on the way: it follows a
/// glyph every terminal draws one column wide (`onlyAscii`: an ASCII one, as tmux wants),
/// with nothing in between, and the cells it
/// writes end by column 78: at the margin terminals part ways, and libvterm takes a repeat
/// that ends on column 79 for one that filled the row. Counts the repeats into `repeats`.
::testing::AssertionResult feedCheckingRepeats(EmulatedTerminal& term, std::string_view bytes,
                                               int& repeats, bool onlyAscii = false) {
  std::size_t fed = 0;
  char32_t lastGlyph = 0;  // 0: the last thing written was no glyph
  for (std::size_t at = 0; at < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte == 0x1b && at + 1 < bytes.size() && bytes[at + 1] == '[') {
      std::size_t end = at + 2;
      while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7e)) ++end;
      if (end < bytes.size() && bytes[end] == 'b') {
        // A repeat without a number means one. stoi stops at the b that ends the sequence.
        const int count = end == at + 2 ? 1 : std::stoi(std::string(bytes.substr(at + 2)));
        // What comes before the repeat is fed first, so that cursorCol() below gives the column
        // where the repeat starts. The repeat itself stays unfed and goes out with the next piece
        // or at the end.
        term.feed(bytes.substr(fed, at - fed));
        fed = at;
        const bool ascii = lastGlyph >= 0x20 && lastGlyph < 0x7f;
        // Box drawing and block elements, U+2500 to U+259F, count as narrow besides ASCII, unless
        // `onlyAscii` is set.
        const bool narrow = ascii || (!onlyAscii && lastGlyph >= 0x2500 && lastGlyph <= 0x259f);
        if (!narrow) {
          return ::testing::AssertionFailure() << "a repeat after code point " << int(lastGlyph);
        }
        // From column 70 a repeat of 9 ends on 78 and passes; one of 10 ends on 79 and fails.
        if (term.cursorCol() + count - 1 > 78) {
          return ::testing::AssertionFailure()
                 << "a repeat of " << count << " from column " << term.cursorCol();
        }
        ++repeats;
      }
      // Any CSI sequence clears the glyph, a repeat included, so a colour change or a second
      // repeat directly before a repeat is reported.
      lastGlyph = 0;
      at = end + 1;
    } else if (byte < 0x20 || byte == 0x7f) {
      lastGlyph = 0;
      // Other escapes are skipped as two bytes, without looking at what follows them.
      at += byte == 0x1b ? 2 : 1;
    } else {  // one UTF-8 character
      const int length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
      // Keeps the payload bits of the first byte; the loop adds six from each byte after it. For
      // e2 96 88 the length is 3 and the mask 0x0f: 2, then 0x96, then 0x2588, the full block. The
      // bytes must hold whole characters, as the loop does not check for the end.
      lastGlyph = byte < 0x80 ? byte : byte & (0x3f >> (length - 1));
      for (int i = 1; i < length; ++i) {
        lastGlyph = (lastGlyph << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3f);
      }
      at += static_cast<std::size_t>(length);
    }
  }
  term.feed(bytes.substr(fed));
  return ::testing::AssertionSuccess();
}

TEST(Renderer, RunsOfOneGlyphGoOutAsARepeatWhereTheTerminalRepeats) {
  // Runs of one cell, of mixed cells, and up to the last column, among glyphs that are surely
  // narrow and glyphs that are not (a face, an umlaut, a Greek letter).
  const std::uint8_t glyphs[] = {' ', 'A', 0xDB, 0xB0, 0xB1, 0xC4, 0x01, 0x8E, 0xE0};
  std::mt19937 rng(2024);
  RenderOptions large;
  large.repeatsCharacters = true;
  RenderOptions ownSize = large;
  ownSize.fillsTheTerminal = true;
  RenderOptions ascii{ColorDepth::Ansi16, false, 24, false};
  ascii.repeatsCharacters = true;
  // Differs from `ownSize` just in repeating ASCII alone, which is what makes feedCheckingRepeats
  // turn down a repeated block below.
  RenderOptions tmux = ownSize;
  tmux.repeatsOnlyAscii = true;
  for (const RenderOptions& options : {large, ownSize, ascii, tmux}) {
    EmulatedTerminal term(options.rows, 80);
    TerminalRenderer renderer(options);
    TextScreen screen;
    int repeats = 0;
    for (int step = 0; step < 300; ++step) {
      for (int run = 0; run < 1 + static_cast<int>(rng() % 8); ++run) {
        const int row = 1 + static_cast<int>(rng() % 25), col = 1 + static_cast<int>(rng() % 80);
        const int length = static_cast<int>(rng() % 40);
        // Three runs in four are one cell over and over, the case for a repeat; the others change
        // glyph from cell to cell but keep the attribute.
        const bool oneCell = rng() % 4 != 0;
        // Attributes stay below 128, so no cell blinks, and one call with the visible half is
        // enough per step.
        const Cell cell{glyphs[rng() % std::size(glyphs)],
                        static_cast<std::uint8_t>(rng() % 2 ? 0x1F : rng() % 128)};
        // The end is included, so a length of 0 still changes one cell and 39 changes 40, cut off
        // at column 80.
        for (int c = col; c <= std::min(80, col + length); ++c) {
          screen.at(row, c) = oneCell ? cell : Cell{glyphs[rng() % std::size(glyphs)], cell.attr};
        }
      }
      screen.cursorVisible = rng() % 2;
      screen.cursor = CursorPos{1 + static_cast<int>(rng() % 24), 1 + static_cast<int>(rng() % 81)};
      ASSERT_TRUE(feedCheckingRepeats(term, renderer.render(screen, true), repeats,
                                      options.repeatsOnlyAscii))
          << "step " << step;
      ASSERT_TRUE(showsScreen(term, screen, options)) << "step " << step;
      if (screen.cursorVisible) {
        ASSERT_EQ(term.cursorRow(), screen.cursor.row) << "step " << step;
        ASSERT_EQ(term.cursorCol(), std::min(screen.cursor.col, 80)) << "step " << step;
      }
      ASSERT_EQ(term.linesScrolledOut, 0);
    }
    // Counted anew for each option set. Without it the test would also pass if no repeat were ever
    // sent, as the checks on repeats would have nothing to look at.
    EXPECT_GT(repeats, 20);
  }
}

TEST(Renderer, WithoutTheTerminalsRepeatNoRunIsRepeated) {
  TextScreen screen;
  for (int col = 1; col <= 80; ++col) screen.at(3, col) = Cell{0xDB, 0x1E};
  TerminalRenderer plain{RenderOptions{}};
  // No b may occur in the whole output: the screen holds no such letter, so one could only end a
  // repeat.
  EXPECT_EQ(plain.render(screen, true).find("b"), std::string::npos);
  RenderOptions options;
  options.repeatsCharacters = true;
  TerminalRenderer repeating(options);
  EmulatedTerminal term(25, 80);
  int repeats = 0;
  ASSERT_TRUE(feedCheckingRepeats(term, repeating.render(screen, true), repeats));
  // One repeat for the row of blocks and none for the blank rest of the screen. As it must end by
  // column 78, the last two columns come as plain glyphs.
  EXPECT_EQ(repeats, 1);
  EXPECT_TRUE(showsScreen(term, screen, options));
}

TEST(Renderer, EveryScreenOfTheWinningRoadWithRepeats) {
  RenderOptions options;
  options.repeatsCharacters = true;
  options.fillsTheTerminal = true;
  const Road road = winningRoad();
  GameRun run;
  TerminalRenderer renderer(options);
  EmulatedTerminal term(25, 80);
  int presentsSeen = 0, repeats = 0;
  std::size_t next = 0;
  const auto check = [&] {
    const HeadlessDisplay& d = run.display;
    if (d.presents == presentsSeen) return;
    presentsSeen = d.presents;
    const TextScreen& text = d.lastScreen().text;
    ASSERT_TRUE(feedCheckingRepeats(term, renderer.render(text, true), repeats))
        << sceneName(run.current());
    ASSERT_TRUE(showsScreen(term, text, options)) << sceneName(run.current());
  };
  run.display.respondWith([&](HeadlessDisplay& d, const Wait&) {
    check();
    if (next < road.steps.size()) road.feed(d, next++);
  });
  run.playFromStart();
  check();
  EXPECT_EQ(run.current(), Scene::Ending);
  EXPECT_GT(repeats, 100);
}

TEST(Renderer, OnATerminalOfItsOwnSizeErasesToTheEndOfRowsAndOfTheScreen) {
  std::mt19937 rng(2001);
  for (const int rows : {25, 24}) {
    RenderOptions options;
    options.rows = rows;
    // Erasing to the end of a row reaches the terminal's right edge, not column 80. That is right
    // just where the two are the same; on a wider terminal it would colour cells outside the
    // screen.
    options.fillsTheTerminal = true;
    EmulatedTerminal term(rows, 80);
    term.feed("shell prompt$ ls\r\nleft-overs\r\n");
    TerminalRenderer renderer(options);
    TextScreen screen;
    bool erasedRowEnds = false, erasedScreenEnds = false;
    for (int step = 0; step < 200; ++step) {
      const auto attr = static_cast<std::uint8_t>(rng() % 128);
      const int row = 1 + static_cast<int>(rng() % 25), col = 1 + static_cast<int>(rng() % 80);
      switch (rng() % 4) {
        case 0:  // a line of text
          for (int c = col; c <= std::min(80, col + 20); ++c) screen.at(row, c) = Cell{'#', attr};
          break;
        case 1:  // the rest of a row blank
          for (int c = col; c <= 80; ++c) screen.at(row, c) = Cell{' ', attr};
          break;
        case 2:  // the rest of the screen blank
          for (int r = row; r <= 25; ++r) {
            // The first row starts at the chosen column, the rows below it at column 1: the same
            // shape that erasing to the end of the screen covers.
            for (int c = r == row ? col : 1; c <= 80; ++c) screen.at(r, c) = Cell{' ', attr};
          }
          break;
        default:  // a cleared screen in one background
          for (int r = 1; r <= 25; ++r) {
            for (int c = 1; c <= 80; ++c) screen.at(r, c) = Cell{' ', attr};
          }
      }
      const std::string bytes = renderer.render(screen, true);
      // Collected over all 200 steps, since a single step may give no occasion to erase. The two
      // checks after the loop then ask that each kind was used at least once for this height.
      erasedRowEnds |= bytes.find("\x1b[K") != std::string::npos;
      erasedScreenEnds |= bytes.find("\x1b[J") != std::string::npos;
      term.feed(bytes);
      ASSERT_TRUE(showsScreen(term, screen, options)) << "rows " << rows << " step " << step;
      ASSERT_EQ(term.linesScrolledOut, 0);
    }
    EXPECT_TRUE(erasedRowEnds);
    EXPECT_TRUE(erasedScreenEnds);
  }
}

/// The title screen drawn on a terminal of its size, ready for the next change.
struct TitleOnTerminal {
  TextScreen screen = titleScreen();
  TerminalRenderer renderer{RenderOptions{}};
  EmulatedTerminal term{25, 80};
  // The members are ready when the body runs, so the first full frame is drawn here. After it the
  // renderer writes just the differences, which is what the tests using this look at.
  TitleOnTerminal() { draw(); }
  void draw() { term.feed(renderer.render(screen, true)); }
};

TEST(Renderer, OneTypedCharacterIsOneByte) {
  TitleOnTerminal t;
  TextScreen& screen = t.screen;
  ASSERT_TRUE(screen.cursorVisible);
  const CursorPos at = screen.cursor;
  // Takes the attribute of the cell to the left, so no colour change is due. The cursor already
  // stands on the cell, and printing the character moves it one column on, just as the model does
  // in the next line; one byte does it all.
  screen.at(at.row, at.col) = Cell{'1', screen.at(at.row, at.col - 1).attr};
  ++screen.cursor.col;
  EXPECT_EQ(t.renderer.render(screen, true), "1");
}

TEST(Renderer, CursorShowsOnlyWhileTypingAsUnderlineOrBlock) {
  TitleOnTerminal t;
  TextScreen& screen = t.screen;
  EmulatedTerminal& term = t.term;
  EXPECT_TRUE(term.cursorVisible);
  EXPECT_EQ(term.cursorShape, VTERM_PROP_CURSORSHAPE_UNDERLINE);
  EXPECT_EQ(term.cursorRow(), screen.cursor.row);
  EXPECT_EQ(term.cursorCol(), screen.cursor.col);

  screen.insertMode = true;
  t.draw();
  EXPECT_EQ(term.cursorShape, VTERM_PROP_CURSORSHAPE_BLOCK);

  screen.cursor = CursorPos{3, 81};  // pending behind column 80: shown on 80
  t.draw();
  EXPECT_EQ(term.cursorCol(), 80);

  screen.cursorVisible = false;
  t.draw();
  EXPECT_FALSE(term.cursorVisible);
}

TEST(Renderer, TwentyFourRowTerminalShowsRowsOneToTwentyFour) {
  Drawing d;
  d.console.setColor(15, 1);
  d.console.clearScreen();
  d.console.locate(1, 1);
  d.console.printLine("Ylin rivi");
  // The model has 25 rows and the terminal 24. Text meant for row 25 would land on the bottom row
  // or scroll the terminal, so it must not be sent. Printed without a line end, to keep the model
  // from scrolling.
  d.console.locate(25, 1);
  d.console.printText("Rivi 25 jää näkymättä");
  const RenderOptions options{ColorDepth::TrueColor, true, 24};
  EmulatedTerminal term(24, 80);
  TerminalRenderer renderer(options);
  term.feed(renderer.render(d.text(), true));
  EXPECT_TRUE(showsScreen(term, d.text(), options));
  EXPECT_EQ(term.linesScrolledOut, 0);
}

TEST(Renderer, LargerTerminalKeepsItsOwnColoursOutsideTheScreen) {
  Drawing d;
  d.console.setColor(14, 5);
  d.console.clearScreen();
  d.console.printLine("Kakka haisee.");
  d.console.printLine("Toinen rivi");
  const RenderOptions options;
  EmulatedTerminal term(30, 100);
  term.feed("old text to the right and below");
  TerminalRenderer renderer(options);
  term.feed(renderer.render(d.text(), true));
  EXPECT_TRUE(showsScreen(term, d.text(), options));
  for (int row = 1; row <= 30; ++row) {
    // Beside the screen this starts at column 81; below it, from row 26, the whole row is outside.
    for (int col = row <= 25 ? 81 : 1; col <= 100; ++col) {
      const VTermScreenCell c = term.cell(row, col);
      ASSERT_TRUE(VTERM_COLOR_IS_DEFAULT_BG(&c.bg)) << row << "," << col;
      ASSERT_EQ(term.glyph(row, col), U' ') << row << "," << col;
    }
  }
  // Leaving: the cursor shown below the last row with text, colours reset; nothing scrolls.
  term.feed(renderer.leaveSequence(d.text()));
  EXPECT_TRUE(term.cursorVisible);
  // Text ends on row 2, although the coloured screen goes on to row 25: the prompt follows the
  // text.
  EXPECT_EQ(term.cursorRow(), 3);
  EXPECT_EQ(term.cursorCol(), 1);
  term.feed("$ ");
  const VTermScreenCell prompt = term.cell(3, 1);
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_BG(&prompt.bg));
  EXPECT_EQ(term.linesScrolledOut, 0);
}

TEST(Renderer, LeavingAFullScreenMakesRoomBelowIt) {
  const TextScreen title = titleScreen();  // text down to row 23
  TerminalRenderer renderer(RenderOptions{ColorDepth::TrueColor, true, 24});
  EmulatedTerminal term(24, 80);
  term.feed(renderer.render(title, true));
  term.feed(renderer.leaveSequence(title));
  // Row 24 is still free below the title, so the cursor fits there without scrolling.
  EXPECT_EQ(term.cursorRow(), 24);
  EXPECT_EQ(term.linesScrolledOut, 0);

  TextScreen full;
  for (int row = 1; row <= 25; ++row) full.at(row, 1) = Cell{'x', 0x07};
  // A renderer remembers what its terminal shows, so the second terminal needs one of its own.
  TerminalRenderer short24(RenderOptions{ColorDepth::TrueColor, true, 24});
  EmulatedTerminal small(24, 80);
  small.feed(short24.render(full, true));
  small.feed(short24.leaveSequence(full));
  // The bottom row holds text, so room for the prompt has to come from scrolling by one.
  EXPECT_EQ(small.cursorRow(), 24);
  EXPECT_EQ(small.linesScrolledOut, 1);  // row 1 goes to the scrollback, nothing is overwritten
}

TEST(Renderer, InvalidateRepaintsOverWhateverAnotherProgramLeft) {
  TitleOnTerminal t;
  // Changes behind the renderer's back: cleared cells, red text, a shown cursor and a scrolling
  // region of rows 3 to 10.
  t.term.feed("\x1b[0m\x1b[2J\x1b[5;5H\x1b[41manimation frame\x1b[?25h\x1b[3;10r");
  // The model has not changed, so without this the next render would find no difference and write
  // nothing.
  t.renderer.invalidate();
  t.draw();
  EXPECT_TRUE(showsScreen(t.term, t.screen, t.renderer.options()));
}

class RecordingPainter final : public PicturePainter {
 public:
  // Notes the flag of each call and returns a marker that is easy to find in the output.
  std::string paint(const Screen&, bool repaint) override {
    repaints.push_back(repaint);
    return "<picture>";
  }
  std::vector<bool> repaints;
};

TEST(Renderer, GraphicsModesGoToThePicturePainterAndBackRepaintsText) {
  Screen screen;
  screen.text = titleScreen();
  const RenderOptions options;
  TerminalRenderer renderer(options);
  RecordingPainter painter;
  // Gets a plain pointer to a local object, so the painter stays the test's own.
  renderer.setPicturePainter(&painter);
  EmulatedTerminal term(25, 80);
  term.feed(renderer.render(screen, true));

  screen.mode = 9;
  // On entering the mode other bytes may come with the picture, so it is searched for; the second
  // frame must be the picture alone. The flags recorded are true, then false: a full repaint on
  // entry and none after.
  EXPECT_NE(renderer.render(screen, true).find("<picture>"), std::string::npos);
  EXPECT_EQ(renderer.render(screen, true), "<picture>");
  EXPECT_EQ(painter.repaints, (std::vector<bool>{true, false}));

  screen.mode = 0;
  term.feed("\x1b[2J");  // what the picture left
  // The text is the same as before the picture, so comparing it with the last text frame would
  // find nothing to draw. Coming back must repaint it all.
  term.feed(renderer.render(screen, true));
  EXPECT_TRUE(showsScreen(term, screen.text, options));
}

TEST(ColorDepth, TheAnswerThenColortermThenTerm) {
  struct Row {
    std::optional<bool> answer;
    const char *colorterm, *term;
    bool insideScreen;
    ColorDepth depth;
  };
  // An answer of false rules out direct colour and no more: xterm-256color still gives 256
  // colours, and xterm-direct falls to 16. Inside GNU screen neither COLORTERM nor the answer
  // counts, so TERM alone decides: "screen" stays at 16 colours even when the answer is true.
  const Row rows[] = {
      {{}, "truecolor", "xterm-256color", false, ColorDepth::TrueColor},
      {{}, "24bit", "xterm", false, ColorDepth::TrueColor},
      {{}, "", "xterm-direct", false, ColorDepth::TrueColor},
      {{}, "", "xterm-256color", false, ColorDepth::Palette256},
      {{}, "", "tmux-256color", false, ColorDepth::Palette256},
      {{}, "", "xterm", false, ColorDepth::Ansi16},
      {{}, "", "linux", false, ColorDepth::Ansi16},
      {{}, "", "", false, ColorDepth::Ansi16},
      // The terminal's own answer goes first, either way.
      {true, "", "xterm", false, ColorDepth::TrueColor},
      {false, "truecolor", "xterm-256color", false, ColorDepth::Palette256},
      {false, "", "xterm-direct", false, ColorDepth::Ansi16},
      // Inside GNU screen COLORTERM is the outer terminal's.
      {{}, "truecolor", "screen.xterm-256color", true, ColorDepth::Palette256},
      {{}, "truecolor", "screen", true, ColorDepth::Ansi16},
      {true, "truecolor", "screen", true, ColorDepth::Ansi16},  // the answer from outside
  };
  for (const Row& r : rows) {
    EXPECT_EQ(colorDepthFrom({.directColor = r.answer,
                              .colorterm = r.colorterm,
                              .term = r.term,
                              .insideGnuScreen = r.insideScreen}),
              r.depth)
        << &r - rows;
  }
}

}  // namespace
}  // namespace jorkki
