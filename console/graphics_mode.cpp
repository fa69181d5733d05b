/*
 * Maps a mode number to its geometry and brings the pixels into line with the text cells, a cell
 * or a scroll at a time.
 */
#include "console/graphics_mode.h"

#include "console/pc_font.h"

namespace jorkki {

std::optional<ModeGeometry> geometryOf(int mode) {
  switch (mode) {
    case 0:
      return ModeGeometry{0, 0, 25, {}};
    case 9:
      return ModeGeometry{640, 350, 25, {320, 175}};
    case 12:
      return ModeGeometry{640, 480, 30, {320, 240}};
    default:
      return std::nullopt;
  }
}

namespace {

// In mode 12, 480 pixels over 30 rows give 16; in mode 9, 350 over 25 give 14.
int cellHeightOf(const Screen& screen) { return screen.pixels.height() / screen.text.rows(); }

}  // namespace

void paintCell(Screen& screen, int row, int col) {
  const Cell cell = screen.text.at(row, col);
  const int height = cellHeightOf(screen);
  const auto rows = glyphRows(height, cell.ch);
  const auto colour = static_cast<std::uint8_t>(foregroundOf(cell.attr));
  const int left = (col - 1) * 8;
  const int top = (row - 1) * height;
  for (int y = 0; y < height; ++y) {
    // Rows the font does not supply come out black, so a height without glyphs blanks the cell
    // instead of reading past the span.
    const std::uint8_t bits = y < static_cast<int>(rows.size()) ? rows[y] : 0;
    for (int x = 0; x < 8; ++x) {
      screen.pixels.set(left + x, top + y, (bits & (0x80 >> x)) ? colour : std::uint8_t{0});
    }
  }
}

void scrollTextPixels(Screen& screen) {
  const int height = cellHeightOf(screen);
  screen.pixels.scrollUp(0, screen.text.lastTextRow() * height, height);
}

}  // namespace jorkki
