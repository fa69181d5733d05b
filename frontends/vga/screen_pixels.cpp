#include "frontends/vga/screen_pixels.h"

#include <algorithm>

#include "console/pc_font.h"

namespace jorkki {
namespace {

constexpr int kTextCellHeight = 16;
constexpr int kCellWidth = 8;

/// The cursor across the cell it stands in: the BIOS's underline two scan lines above the
/// cell's bottom, or the whole cell in insert mode, in the cell's foreground colour.
void drawCursor(Framebuffer& pixels, const TextScreen& text, int cellHeight) {
  const int row = std::clamp(text.cursor.row, 1, text.rows());
  const int col = std::clamp(text.cursor.col, 1, TextScreen::kColumns);  // 81 shows at 80
  const auto colour = static_cast<std::uint8_t>(foregroundOf(text.at(row, col).attr));
  const int top = (row - 1) * cellHeight;
  const int first = text.insertMode ? 0 : cellHeight - 3;
  const int last = cellHeight - 2;
  for (int y = first; y <= last; ++y) {
    for (int x = 0; x < kCellWidth; ++x) pixels.set((col - 1) * kCellWidth + x, top + y, colour);
  }
}

}  // namespace

Framebuffer textScreenPixels(const TextScreen& text, BlinkMoment moment) {
  Framebuffer pixels(TextScreen::kColumns * kCellWidth, text.rows() * kTextCellHeight);
  for (int row = 1; row <= text.rows(); ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell cell = text.at(row, col);
      const auto glyph = glyphRows(kTextCellHeight, cell.ch);
      const auto background = static_cast<std::uint8_t>(backgroundOf(cell.attr));
      // In the blink's dark half the character is drawn in its background.
      const auto ink = blinks(cell.attr) && !moment.blinkOn
                           ? background
                           : static_cast<std::uint8_t>(foregroundOf(cell.attr));
      for (int y = 0; y < kTextCellHeight; ++y) {
        const std::uint8_t bits = y < static_cast<int>(glyph.size()) ? glyph[y] : 0;
        for (int x = 0; x < kCellWidth; ++x) {
          pixels.set((col - 1) * kCellWidth + x, (row - 1) * kTextCellHeight + y,
                     (bits & (0x80 >> x)) ? ink : background);
        }
      }
    }
  }
  return pixels;
}

Framebuffer screenPixels(const Screen& screen, BlinkMoment moment) {
  const bool text = screen.mode == 0 || screen.pixels.empty();
  Framebuffer pixels = text ? textScreenPixels(screen.text, moment) : screen.pixels;
  if (screen.text.cursorVisible && moment.cursorOn) {
    drawCursor(pixels, screen.text, pixels.height() / screen.text.rows());
  }
  return pixels;
}

bool blinksAnything(const Screen& screen) {
  if (screen.text.cursorVisible) return true;
  if (screen.mode != 0) return false;  // the graphics modes have no blinking attribute
  for (int row = 1; row <= screen.text.rows(); ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      if (blinks(screen.text.at(row, col).attr)) return true;
    }
  }
  return false;
}

}  // namespace jorkki
