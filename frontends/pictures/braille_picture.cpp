/*
 * Turns a graphics screen into character cells, and those cells into terminal bytes.
 * braillePicture samples the pixels under each cell through brailleCell, then lays the printed
 * text over the dots, so the text pass has to come second. paintCellPicture walks the finished
 * picture and writes positions, colours and UTF-8. An empty framebuffer gives a picture of default
 * blanks.
 */
#include "frontends/pictures/braille_picture.h"

#include <algorithm>

#include "console/cp437.h"

namespace jorkki {
namespace {

constexpr char32_t kBrailleBlank = 0x2800;

// The bit of each dot: column 0 holds dots 1, 2, 3 and 7, column 1 dots 4, 5, 6 and 8.
constexpr std::uint8_t kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

bool isBlank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }

// Reads the 8 pixels from `left` and the lines from `top` up to but not including `bottom`.
// Colours index `counts`, so they must be below 16.
PictureCell brailleCell(const Framebuffer& pixels, int left, int top, int bottom) {
  std::array<int, 16> counts{};
  std::uint8_t dots = 0;
  for (int dotRow = 0; dotRow < 4; ++dotRow) {
    const int y0 = top + (bottom - top) * dotRow / 4;
    const int y1 = top + (bottom - top) * (dotRow + 1) / 4;
    for (int dotCol = 0; dotCol < 2; ++dotCol) {
      for (int y = y0; y < y1; ++y) {
        for (int x = left + 4 * dotCol; x < left + 4 * dotCol + 4; ++x) {
          const std::uint8_t colour = pixels.at(x, y);
          if (colour == 0) continue;
          ++counts[colour];
          dots |= kDotBits[dotRow][dotCol];
        }
      }
    }
  }
  if (dots == 0) return {};
  // On a tie max_element keeps the first, so the lower colour number wins.
  const auto most = std::max_element(counts.begin() + 1, counts.end());
  return {kBrailleBlank + dots, static_cast<std::uint8_t>(most - counts.begin())};
}

}  // namespace

CellPicture braillePicture(const Screen& screen, int rows) {
  CellPicture picture(rows);
  const Framebuffer& pixels = screen.pixels;
  if (pixels.empty()) return picture;
  for (int row = 1; row <= rows; ++row) {
    const int top = (row - 1) * pixels.height() / rows;
    const int bottom = row * pixels.height() / rows;
    for (int col = 1; col <= CellPicture::kColumns; ++col) {
      picture.at(row, col) = brailleCell(pixels, (col - 1) * 8, top, bottom);
    }
  }
  const TextScreen& text = screen.text;
  for (int textRow = 1; textRow <= text.rows(); ++textRow) {
    // With 30 text rows on 25, rows 1 and 2 both land on cell row 1 and row 3 on cell row 2. The
    // later row overwrites, but its blanks are skipped and leave the earlier text standing.
    const int row = (textRow - 1) * rows / text.rows() + 1;
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell cell = text.at(textRow, col);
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
