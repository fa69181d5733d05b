#include <gtest/gtest.h>

#include <bit>
#include <numbers>

#include "console/pc_font.h"
#include "graphics/graphics_fixture.h"

namespace jorkki {
namespace {

using testing::GraphicsConsole;

// What a switch to the mode must leave behind. Text mode 0 has no pixels, so its size is 0 by 0
// and its centre is not checked.
struct ModeCase {
  int mode;
  int width, height, textRows;
  Point centre;
  int foreground;
};

class ScreenModes : public ::testing::TestWithParam<ModeCase> {};

// Leaves colours, text, a drawing and a moved cursor behind first, so that the switch has
// something to undo in each respect.
TEST_P(ScreenModes, ClearEverythingAndResetCursorPenAndColours) {
  const ModeCase& m = GetParam();
  GraphicsConsole g;
  g.console.setColor(14, 4);
  g.console.printLine("jotain");
  if (m.mode != 0) {
    // Starts from the other graphics mode, so the picture has to change its size as well as its
    // contents.
    g.console.setScreenMode(m.mode == 9 ? 12 : 9);
    // Moves the pen 100 pixels to the right; otherwise it might sit at the right x by accident
    // when the centre is checked.
    g.console.drawMacro("C4R100");
  }
  g.console.locate(5, 7);
  g.console.setScreenMode(m.mode);

  const Screen& screen = g.console.screen();
  EXPECT_EQ(screen.mode, m.mode);
  EXPECT_EQ(screen.pixels.width(), m.width);
  EXPECT_EQ(screen.pixels.height(), m.height);
  EXPECT_EQ(screen.text.rows(), m.textRows);
  EXPECT_EQ(screen.text.cursor, (CursorPos{1, 1}));
  EXPECT_EQ(g.console.foreground(), m.foreground);
  EXPECT_EQ(g.console.background(), 0);
  for (int row = 1; row <= m.textRows; ++row) {
    for (int col = 1; col <= 80; ++col) {
      // With background 0 the attribute byte equals the foreground number.
      ASSERT_EQ(screen.text.at(row, col), (Cell{' ', static_cast<std::uint8_t>(m.foreground)}));
    }
  }
  for (auto p : screen.pixels.pixels()) ASSERT_EQ(p, 0);
  if (m.mode != 0) {
    EXPECT_EQ(g.console.pen().at, m.centre);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenModes,
                         ::testing::Values(ModeCase{0, 0, 0, 25, {}, 7},
                                           ModeCase{9, 640, 350, 25, {320, 175}, 15},
                                           ModeCase{12, 640, 480, 30, {320, 240}, 15}),
                         [](const ::testing::TestParamInfo<ModeCase>& test) {
                           return "Mode" + std::to_string(test.param.mode);
                         });

// The white on blue set before the switches must not survive them: 0x07 is foreground 7 on
// background 0.
TEST(ScreenModes, TextAfterTheReturnToTextModeIsGreyOnBlack) {
  GraphicsConsole g;
  g.console.setColor(15, 1);
  g.console.setScreenMode(9);
  g.console.setScreenMode(0);
  g.console.printLine("A");
  EXPECT_EQ(g.console.screen().text.at(1, 1), (Cell{'A', 0x07}));
}

TEST(ScreenModes, OtherModesAndDrawingInTextModeAreIllegal) {
  for (int mode : {1, 2, 7, 13, -1}) {
    // A new console for each mode, since a refused call stops the program.
    GraphicsConsole g;
    EXPECT_TRUE(g.stopsWithIllegalFunctionCall([&](Console& c) { c.setScreenMode(mode); })) << mode;
  }
  // This console is never given a graphics mode, so the drawing calls are refused although their
  // arguments are valid.
  GraphicsConsole g;
  EXPECT_TRUE(g.stopsWithIllegalFunctionCall([](Console& c) { c.drawMacro("R1"); }));
  EXPECT_TRUE(g.stopsWithIllegalFunctionCall([](Console& c) { c.drawLine(0, 0, 1, 1, 2); }));
  EXPECT_TRUE(g.stopsWithIllegalFunctionCall([](Console& c) { c.drawCircle(5, 5, 2); }));
}

TEST(ScreenModes, BadDrawingArgumentsAreIllegal) {
  // Enters mode 12 before the drawing call, so a refusal comes from the bad argument and not from
  // text mode.
  const auto inMode12 = [](auto draw) {
    return [draw](Console& c) {
      c.setScreenMode(12);
      draw(c);
    };
  };
  GraphicsConsole g;
  EXPECT_TRUE(g.stopsWithIllegalFunctionCall(inMode12([](Console& c) { c.drawMacro("C4Z"); })));
  EXPECT_TRUE(
      g.stopsWithIllegalFunctionCall(inMode12([](Console& c) { c.drawLine(0, 0, 9, 9, 16); })));
  // A radius below zero is refused, and so, in the next check, is a start angle of 7.0, which lies
  // beyond two pi (about 6.28).
  EXPECT_TRUE(g.stopsWithIllegalFunctionCall(inMode12([](Console& c) { c.drawCircle(9, 9, -1); })));
  EXPECT_TRUE(
      g.stopsWithIllegalFunctionCall(inMode12([](Console& c) { c.drawCircle(9, 9, 3, 7.0); })));
}

/// The pixels of text cell (row, col) show `ch` in `colour` on black.
::testing::AssertionResult cellShows(const Screen& screen, int row, int col, std::uint8_t ch,
                                     int colour) {
  // Gives 350 / 25 = 14 in mode 9 and 480 / 30 = 16 in mode 12.
  const int height = screen.pixels.height() / screen.text.rows();
  const auto glyph = glyphRows(height, ch);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The highest bit of a glyph row is its leftmost pixel.
      const int want = (glyph[y] & (0x80 >> x)) ? colour : 0;
      // Text positions count from 1 and pixels from 0: in mode 12, row 13 and column 43 start at
      // pixel (336, 192).
      const int got = screen.pixels.at((col - 1) * 8 + x, (row - 1) * height + y);
      if (got != want) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") of the cell is " << got << ", not " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(GraphicsText, CellsAreEightByFourteenInMode9AndEightBySixteenInMode12) {
  for (int mode : {9, 12}) {
    GraphicsConsole g;
    g.console.setScreenMode(mode);
    g.console.setColor(11);
    g.console.locate(13, 43);
    // The "Ä" takes two bytes in UTF-8 but must fill one cell, so the "#" belongs in column 44.
    g.console.printLine("Ä#");
    EXPECT_TRUE(cellShows(g.console.screen(), 13, 43, 0x8E, 11)) << mode;  // Ä in CP437
    EXPECT_TRUE(cellShows(g.console.screen(), 13, 44, '#', 11)) << mode;
    EXPECT_EQ(g.console.screen().text.cursor, (CursorPos{14, 1}));
  }
}

TEST(GraphicsText, GlyphsComeFromTheRomStyleFont) {
  // A full block fills its cell; the letter A is open at the bottom middle.
  for (int height : {14, 16}) {
    for (auto bits : glyphRows(height, 0xDB)) EXPECT_EQ(bits, 0xFF);
    EXPECT_EQ(glyphRows(height, ' ').size(), static_cast<std::size_t>(height));
    int lit = 0;
    for (auto bits : glyphRows(height, 'A')) lit += std::popcount(bits);
    // A loose lower bound that catches a blank or nearly blank glyph without fixing the letter's
    // exact shape.
    EXPECT_GT(lit, 12);
  }
  // A height without a font gives an empty result, so callers must not index it unchecked.
  EXPECT_TRUE(glyphRows(8, 'A').empty());
}

// The printed space covers x 0 to 7 and wipes the red line there; x 8 belongs to the next cell and
// keeps it.
TEST(GraphicsText, PrintingOverADrawingClearsTheCellToBlack) {
  GraphicsConsole g;
  g.console.setScreenMode(9);
  g.console.drawLine(0, 5, 639, 5, 4);
  g.console.printText(" ");
  EXPECT_EQ(g.pixel(3, 5), 0);
  EXPECT_EQ(g.pixel(8, 5), 4);
}

// The last row stays out of the scrolling. In mode 9, with 25 rows, X moves from row 2 to 1, Y
// from 24 to 23, row 24 becomes blank and Z stays on row 25.
TEST(GraphicsText, ScrollingMovesTheTextRowsPixelsAndKeepsTheLastRow) {
  for (int mode : {9, 12}) {
    GraphicsConsole g;
    g.console.setScreenMode(mode);
    const int rows = g.console.screen().text.rows();
    g.console.locate(rows, 1);
    g.console.printText("Z");
    g.console.locate(2, 1);
    g.console.printText("X");
    g.console.locate(rows - 1, 1);
    g.console.printLine("Y");  // the last text row: the text area scrolls
    const Screen& screen = g.console.screen();
    EXPECT_TRUE(cellShows(screen, 1, 1, 'X', 15)) << mode;
    EXPECT_TRUE(cellShows(screen, rows - 2, 1, 'Y', 15)) << mode;
    EXPECT_TRUE(cellShows(screen, rows - 1, 1, ' ', 15)) << mode;
    EXPECT_TRUE(cellShows(screen, rows, 1, 'Z', 15)) << mode;
    EXPECT_EQ(screen.text.at(1, 1).ch, 'X');
  }
}

// Background 1 is dropped both from the cleared pixels and from the stored attribute, which is
// 0x07 and not 0x17.
TEST(GraphicsText, TextInGraphicsModesIsOnBlackWhateverTheBackground) {
  GraphicsConsole g;
  g.console.setScreenMode(12);
  g.console.setColor(7, 1);
  g.console.clearScreen();
  g.console.printText("a");
  EXPECT_EQ(g.pixel(100, 100), 0);
  EXPECT_EQ(g.console.screen().text.at(1, 1).attr, 0x07);
}

// The radius counts along x, and y is scaled by the shape of the pixels on a 4:3 screen. In mode 9
// that is 350 / 640 * 4 / 3, about 0.73, so radius 10 reaches 7 pixels up, to y 93. In mode 12 the
// factor is 1 and the top is y 90.
TEST(Drawing, CirclesAreSquashedInMode9AndRoundInMode12) {
  struct Case {
    int mode;
    int top;  // the circle's topmost y for radius 10 around (100, 100)
  };
  for (const Case c : {Case{9, 93}, Case{12, 90}}) {
    GraphicsConsole g;
    g.console.setScreenMode(c.mode);
    g.console.drawCircle(100, 100, 10);
    EXPECT_EQ(g.pixel(100, c.top), 15) << c.mode;
    EXPECT_EQ(g.pixel(100, 200 - c.top), 15) << c.mode;
    EXPECT_EQ(g.pixel(90, 100), 15);
    EXPECT_EQ(g.pixel(110, 100), 15);
    EXPECT_EQ(g.pixel(100, c.top - 1), 0);
    EXPECT_EQ(g.pixel(100, 100), 0);
    // A circle leaves the pen at its centre, and a macro that follows starts from there.
    EXPECT_EQ(g.console.pen().at, (Point{100, 100}));
  }
}

// Angles run counterclockwise as seen on the screen, where y grows downwards, so the half from pi
// to two pi is the lower one. The points at y 90 and 93 lie on the upper half and must stay black.
TEST(Drawing, AnArcRunsCounterclockwiseFromItsStartToTwoPi) {
  GraphicsConsole g;
  g.console.setScreenMode(12);
  g.console.setColor(3);
  g.console.drawCircle(100, 100, 10, std::numbers::pi);  // left, through the bottom, to the right
  EXPECT_EQ(g.pixel(90, 100), 3);
  EXPECT_EQ(g.pixel(100, 110), 3);
  EXPECT_EQ(g.pixel(110, 100), 3);
  EXPECT_EQ(g.pixel(100, 90), 0);
  EXPECT_EQ(g.pixel(93, 93), 0);
  EXPECT_EQ(g.pixel(107, 93), 0);
}

TEST(Drawing, ALineLeavesThePenAtItsEnd) {
  GraphicsConsole g;
  g.console.setScreenMode(12);
  g.console.drawLine(10, 20, 30, 25, 5);
  EXPECT_EQ(g.pixel(10, 20), 5);
  EXPECT_EQ(g.pixel(30, 25), 5);
  EXPECT_EQ(g.console.pen().at, (Point{30, 25}));
  // The macro has no start point of its own: it goes on from (30, 25) and reaches x 35.
  g.console.drawMacro("C6R5");
  EXPECT_EQ(g.pixel(35, 25), 6);
}

TEST(Tones, EachToneWaitsOnlyForTheOneStillSounding) {
  GraphicsConsole g;
  const Micros tone = ticksToMicros(35);
  g.console.playTone(100, 35);
  EXPECT_EQ(g.display.clock().now(), 0) << "the first tone returns at once";
  g.console.playTone(101, 35);
  EXPECT_EQ(g.display.clock().now(), tone);
  // The second tone ends at 2 * tone. Advancing the clock to 4 * tone leaves a silent gap, so the
  // third tone must start at once.
  g.display.virtualClock().advanceBy(3 * tone);  // the player thinks for a while
  g.console.playTone(102, 35);
  EXPECT_EQ(g.display.clock().now(), 4 * tone) << "nothing was sounding any more";
  ASSERT_EQ(g.display.tones.size(), 3u);
  EXPECT_EQ(g.display.tones[1].start, tone);
  EXPECT_EQ(g.display.tones[2].start, 4 * tone);
  EXPECT_EQ(g.display.tones[2].frequencyHz, 102);
}

TEST(Tones, FractionsOfATickCountAndKeysTypedMeanwhileWait) {
  GraphicsConsole g;
  g.display.type("k");
  g.console.playTone(100, 1.1f);
  g.console.playTone(101, 1.1f);
  // One tick is about 54,925 microseconds, and 1.1 of them make 60,418. The duration is not
  // rounded to whole ticks, and the key typed during the wait does not cut it short.
  EXPECT_NEAR(g.display.clock().now(), 60'418, 1);  // about 60 ms
  ASSERT_EQ(g.console.keyQueue().size(), 1u);
  EXPECT_EQ(g.console.keyQueue().front(), Key::character('k'));
}

// The refusal comes before the display receives a tone.
TEST(Tones, ANegativeDurationIsIllegal) {
  GraphicsConsole g;
  EXPECT_TRUE(g.stopsWithIllegalFunctionCall([](Console& c) { c.playTone(100, -1); }));
  EXPECT_TRUE(g.display.tones.empty());
}

}  // namespace
}  // namespace jorkki
