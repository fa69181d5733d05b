#include "frontends/vga/screen_pixels.h"

#include <gtest/gtest.h>

#include <random>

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

/// Whether every pixel that differs between `before` and `after` lies in one of `areas`.
bool areasHoldEveryChange(const Framebuffer& before, const Framebuffer& after,
                          const std::vector<PixelRect>& areas) {
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (before.at(x, y) == after.at(x, y)) continue;
      if (std::none_of(areas.begin(), areas.end(), [&](const PixelRect& r) {
            return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
          })) {
        return false;
      }
    }
  }
  return true;
}

// Random screens one after the other, as the game and the blink change them: the picture kept
// from screen to screen is always the one drawn afresh, and the areas it reports hold every
// pixel that changed.
TEST(VgaPictureTest, KeptPictureMatchesAFreshOneAndItsAreasHoldEveryChange) {
  std::mt19937 random(7);
  const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  VgaPicture picture;
  Screen screen;
  Framebuffer before;
  for (int step = 0; step < 300; ++step) {
    switch (pick(8)) {
      case 0:  // a switch of mode, now and then
        screen.mode = std::array{0, 9, 12}[static_cast<std::size_t>(pick(3))];
        screen.text = TextScreen(screen.mode == 12 ? 30 : 25);
        screen.pixels =
            screen.mode == 0 ? Framebuffer() : Framebuffer(640, screen.mode == 9 ? 350 : 480);
        break;
      case 1:
        if (!screen.pixels.empty()) {
          screen.pixels.set(pick(640), pick(480), static_cast<std::uint8_t>(pick(16)));
        }
        break;
      case 2:
        screen.text.cursorVisible = !screen.text.cursorVisible;
        screen.text.insertMode = pick(2) == 0;
        break;
      case 3:
        screen.text.cursor = {1 + pick(screen.text.rows()), 1 + pick(81)};
        break;
      default:
        for (int i = pick(40); i >= 0; --i) {
          screen.text.at(1 + pick(screen.text.rows()), 1 + pick(80)) =
              Cell{static_cast<std::uint8_t>(pick(256)), static_cast<std::uint8_t>(pick(256))};
        }
        break;
    }
    const BlinkMoment moment{pick(2) == 0, pick(2) == 0};
    const std::vector<PixelRect> areas = picture.update(screen, moment);
    const Framebuffer& now = picture.pixels();
    ASSERT_EQ(now.pixels(), screenPixels(screen, moment).pixels()) << "step " << step;
    if (before.width() == now.width() && before.height() == now.height()) {
      ASSERT_TRUE(areasHoldEveryChange(before, now, areas)) << "step " << step;
    } else {
      ASSERT_EQ(areas, (std::vector<PixelRect>{{0, 0, now.width(), now.height()}}));
    }
    before = now;
  }
}

TEST(VgaPictureTest, ReportsOnlyWhatChanged) {
  VgaPicture picture;
  Screen screen;
  screen.text.fill(Cell{' ', 0x1F});
  screen.text.cursorVisible = true;
  screen.text.cursor = {3, 81};
  EXPECT_EQ(picture.update(screen, {true, true}),
            (std::vector<PixelRect>{{0, 0, 640, 400}}));  // the first look: all of it
  EXPECT_TRUE(picture.update(screen, {true, true}).empty());
  EXPECT_TRUE(picture.update(screen, {false, true}).empty());  // nothing blinks but the cursor
  EXPECT_EQ(picture.update(screen, {false, false}), (std::vector<PixelRect>{{632, 32, 8, 16}}));

  // A block of rows changed across the same columns is one area; a row apart is another.
  for (int row = 5; row <= 7; ++row) screen.text.at(row, 10) = Cell{'X', 0x1E};
  screen.text.at(9, 2) = Cell{'Y', 0x1E};
  screen.text.at(9, 4) = Cell{'Z', 0x1E};
  EXPECT_EQ(picture.update(screen, {false, false}),
            (std::vector<PixelRect>{{72, 64, 8, 48}, {8, 128, 24, 16}}));

  // In a graphics mode, the rows that changed across the columns that changed.
  screen.mode = 12;
  screen.text = TextScreen(30);
  screen.pixels = Framebuffer(640, 480);
  EXPECT_EQ(picture.update(screen, {}), (std::vector<PixelRect>{{0, 0, 640, 480}}));
  screen.pixels.set(100, 200, 4);
  screen.pixels.set(300, 201, 4);
  screen.pixels.set(50, 400, 4);
  EXPECT_EQ(picture.update(screen, {}),
            (std::vector<PixelRect>{{100, 200, 201, 2}, {50, 400, 1, 1}}));
}

}  // namespace
}  // namespace jorkki
