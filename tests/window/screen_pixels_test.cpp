#include "frontends/vga/screen_pixels.h"

#include <gtest/gtest.h>

#include "console/pc_font.h"

namespace jorkki {
namespace {

/// The colour numbers of the 8 x `height` pixels of cell (row, col).
std::vector<int> cellPixels(const Framebuffer& pixels, int row, int col, int height = 16) {
  std::vector<int> out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 8; ++x) out.push_back(pixels.at((col - 1) * 8 + x, (row - 1) * height + y));
  }
  return out;
}

/// The glyph of `ch` drawn in `ink` on `paper`.
std::vector<int> glyph(std::uint8_t ch, int ink, int paper) {
  std::vector<int> out;
  for (const std::uint8_t bits : glyphRows(16, ch)) {
    for (int x = 0; x < 8; ++x) out.push_back((bits & (0x80 >> x)) ? ink : paper);
  }
  return out;
}

TEST(ScreenPixelsTest, TextCellsInTheirColoursAndTheBlinkInItsTwoHalves) {
  Screen screen;
  screen.text.fill(Cell{' ', 0x1F});
  screen.text.at(1, 1) = Cell{'A', 0x1E};     // yellow on blue
  screen.text.at(25, 80) = Cell{0x84, 0xCE};  // a blinking yellow ä on red
  EXPECT_TRUE(blinksAnything(screen));

  const Framebuffer on = screenPixels(screen, {true, false});
  ASSERT_EQ(on.width(), 640);
  ASSERT_EQ(on.height(), 400);
  EXPECT_EQ(cellPixels(on, 1, 1), glyph('A', 14, 1));
  EXPECT_EQ(cellPixels(on, 25, 80), glyph(0x84, 14, 4));
  EXPECT_EQ(cellPixels(on, 2, 1), glyph(' ', 15, 1));

  const Framebuffer off = screenPixels(screen, {false, false});
  EXPECT_EQ(cellPixels(off, 1, 1), glyph('A', 14, 1));           // no blink: unchanged
  EXPECT_EQ(cellPixels(off, 25, 80), std::vector<int>(128, 4));  // only its background
}

TEST(ScreenPixelsTest, TheCursorIsAnUnderlineOrInInsertModeABlockWhileItIsLit) {
  Screen screen;
  screen.text.fill(Cell{' ', 0x1F});
  EXPECT_FALSE(blinksAnything(screen));
  screen.text.cursorVisible = true;
  screen.text.cursor = {3, 81};  // the pending column shows at column 80
  EXPECT_TRUE(blinksAnything(screen));

  std::vector<int> underline = glyph(' ', 15, 1);
  for (int i = 13 * 8; i < 15 * 8; ++i) underline[static_cast<std::size_t>(i)] = 15;
  EXPECT_EQ(cellPixels(screenPixels(screen, {true, true}), 3, 80), underline);
  EXPECT_EQ(cellPixels(screenPixels(screen, {true, false}), 3, 80), glyph(' ', 15, 1));

  screen.text.insertMode = true;
  std::vector<int> block(128, 15);
  for (int i = 15 * 8; i < 16 * 8; ++i) block[static_cast<std::size_t>(i)] = 1;
  EXPECT_EQ(cellPixels(screenPixels(screen, {true, true}), 3, 80), block);
}

TEST(ScreenPixelsTest, AGraphicsModeShowsItsOwnPixelsAtItsOwnSize) {
  Screen screen;
  screen.mode = 9;
  screen.pixels = Framebuffer(640, 350);
  screen.pixels.set(320, 175, 4);
  screen.text.at(1, 1) = Cell{'A', 0x8F};  // the graphics modes do not blink
  EXPECT_FALSE(blinksAnything(screen));
  const Framebuffer shown = screenPixels(screen, {false, true});
  EXPECT_EQ(shown.width(), 640);
  EXPECT_EQ(shown.height(), 350);
  EXPECT_EQ(shown.pixels(), screen.pixels.pixels());

  screen.text.cursorVisible = true;  // a line typed in mode 9: its cells are 14 pixels high
  screen.text.cursor = {2, 1};
  screen.text.at(2, 1) = Cell{' ', 0x0F};
  const Framebuffer typing = screenPixels(screen, {true, true});
  EXPECT_EQ(typing.at(0, 14 + 11), 15);
  EXPECT_EQ(typing.at(7, 14 + 12), 15);
  EXPECT_EQ(typing.at(0, 14 + 10), 0);
  EXPECT_EQ(typing.at(0, 14 + 13), 0);
}

}  // namespace
}  // namespace jorkki
