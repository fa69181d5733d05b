// The graphics screen for terminals without pixels: each text cell shows 2 x 4 Braille dots,
// a dot lit where any pixel of the cell's colour is under it, in the cell's most common colour
// unless a lighter one crosses it in no more pixels, so thin lines stay crisp. Where the graphics
// mode printed text, the cell shows that character instead, so the text stays readable.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/screen.h"

namespace jorkki {

struct PictureCell {
  char32_t ch = U' ';
  std::uint8_t colour = 0;  // PC colour 0-15
  friend bool operator==(const PictureCell&, const PictureCell&) = default;
};

/// 80 columns by `rows` cells.
class CellPicture {
 public:
  static constexpr int kColumns = 80;
  explicit CellPicture(int rows) : rows_(rows), cells_(static_cast<std::size_t>(rows) * kColumns) {}
  int rows() const { return rows_; }
  PictureCell& at(int row, int col) { return cells_[index(row, col)]; }
  const PictureCell& at(int row, int col) const { return cells_[index(row, col)]; }

 private:
  std::size_t index(int row, int col) const {
    return static_cast<std::size_t>((row - 1) * kColumns + (col - 1));
  }
  int rows_;
  std::vector<PictureCell> cells_;
};

/// The screen (mode 9 or 12) on `rows` rows of 80 cells; text rows that do not fit one to one
/// (mode 12's 30 on 25) go to the cell row they fall in.
CellPicture braillePicture(const Screen& screen, int rows);

/// Bytes that paint the picture from the terminal's top left, on black. `foreground[c]` and
/// `blackBackground` are SGR parameters ("38;2;170;0;0", "40") for the terminal's colours.
std::string paintCellPicture(const CellPicture& picture,
                             const std::array<std::string, 16>& foreground,
                             const std::string& blackBackground);

}  // namespace jorkki
