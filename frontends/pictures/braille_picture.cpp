#include "frontends/pictures/braille_picture.h"

#include "console/cp437.h"
#include "console/palette.h"

namespace jorkki {
namespace {

constexpr char32_t kBrailleBlank = 0x2800;

// The bit of each dot: column 0 holds dots 1, 2, 3 and 7, column 1 dots 4, 5, 6 and 8.
constexpr std::uint8_t kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

bool isBlank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }

int lightness(int pcColor) {
  const Rgb c = kPcPalette[static_cast<std::size_t>(pcColor)];
  return 299 * c.r + 587 * c.g + 114 * c.b;  // the eye's weights (ITU-R BT.601)
}

/// Whether the pixel lies under a character the graphics mode printed: that cell shows the
/// character itself, and its pixels light no dots in the cell row below.
class TextCells {
 public:
  explicit TextCells(const Screen& screen)
      : text_(screen.text), cellHeight_(screen.pixels.height() / screen.text.rows()) {}
  bool covers(int x, int y) const {
    const int row = y / cellHeight_ + 1, col = x / 8 + 1;
    return row <= text_.rows() && col <= TextScreen::kColumns && !isBlank(text_.at(row, col).ch);
  }

 private:
  const TextScreen& text_;
  int cellHeight_;
};

// One colour a cell: its commonest, unless a lighter colour crosses it in fewer pixels (the
// police car's white wheels under its red body): the thinnest such line wins, so that it stays
// whole. Of two colours as common or as thin, the lighter wins: where a wheel's lowest arc meets
// the green road in a cell, as many pixels of each, the wheel stays. The cell lights the dots of
// its colour only.
PictureCell brailleCell(const Framebuffer& pixels, const TextCells& text, int left, int top,
                        int bottom) {
  std::array<int, 16> counts{};
  std::array<std::uint8_t, 16> dots{};
  for (int dotRow = 0; dotRow < 4; ++dotRow) {
    const int y0 = top + (bottom - top) * dotRow / 4;
    const int y1 = top + (bottom - top) * (dotRow + 1) / 4;
    for (int dotCol = 0; dotCol < 2; ++dotCol) {
      for (int y = y0; y < y1; ++y) {
        for (int x = left + 4 * dotCol; x < left + 4 * dotCol + 4; ++x) {
          const std::uint8_t colour = pixels.at(x, y);
          if (colour == 0 || text.covers(x, y)) continue;
          ++counts[colour];
          dots[colour] |= kDotBits[dotRow][dotCol];
        }
      }
    }
  }
  const auto lighter = [](std::size_t a, std::size_t b) {
    return lightness(static_cast<int>(a)) > lightness(static_cast<int>(b));
  };
  std::size_t commonest = 0;
  for (std::size_t colour = 1; colour < 16; ++colour) {
    if (counts[colour] == 0) continue;
    if (commonest == 0 || counts[colour] > counts[commonest] ||
        (counts[colour] == counts[commonest] && lighter(colour, commonest))) {
      commonest = colour;
    }
  }
  if (commonest == 0) return {};
  std::size_t thinnest = commonest;
  for (std::size_t colour = 1; colour < 16; ++colour) {
    if (counts[colour] == 0 || !lighter(colour, commonest)) continue;
    if (counts[colour] < counts[thinnest] ||
        (counts[colour] == counts[thinnest] && lighter(colour, thinnest))) {
      thinnest = colour;
    }
  }
  return {kBrailleBlank + dots[thinnest], static_cast<std::uint8_t>(thinnest)};
}

}  // namespace

CellPicture braillePicture(const Screen& screen, int rows) {
  CellPicture picture(rows);
  const Framebuffer& pixels = screen.pixels;
  if (pixels.empty()) return picture;
  const TextCells text(screen);
  for (int row = 1; row <= rows; ++row) {
    const int top = (row - 1) * pixels.height() / rows;
    const int bottom = row * pixels.height() / rows;
    for (int col = 1; col <= CellPicture::kColumns; ++col) {
      picture.at(row, col) = brailleCell(pixels, text, (col - 1) * 8, top, bottom);
    }
  }
  const TextScreen& printed = screen.text;
  for (int textRow = 1; textRow <= printed.rows(); ++textRow) {
    const int row = (textRow - 1) * rows / printed.rows() + 1;
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell cell = printed.at(textRow, col);
      if (isBlank(cell.ch)) continue;
      picture.at(row, col) = {cp437ToUnicode(cell.ch),
                              static_cast<std::uint8_t>(foregroundOf(cell.attr))};
    }
  }
  return picture;
}

std::string paintCellPicture(const CellPicture& picture,
                             const std::array<std::string, 16>& foreground,
                             const std::string& blackBackground) {
  std::string out;
  for (int row = 1; row <= picture.rows(); ++row) {
    out += "\x1b[" + std::to_string(row) + ";1H";
    // -1 matches no colour, so each row sets its colours afresh at its first cell.
    int pen = -1;
    for (int col = 1; col <= CellPicture::kColumns; ++col) {
      const PictureCell& cell = picture.at(row, col);
      // A blank shows only the black background: any pen will do.
      if (cell.ch != U' ' && cell.colour != pen) {
        pen = cell.colour;
        out += "\x1b[" + foreground[pen] + ";" + blackBackground + "m";
      } else if (pen == -1) {
        pen = 0;
        out += "\x1b[" + foreground[0] + ";" + blackBackground + "m";
      }
      appendUtf8(out, cell.ch);
    }
  }
  out += "\x1b[0m";
  return out;
}

}  // namespace jorkki
