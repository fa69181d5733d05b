// What the console shows: the text cells with their attribute bytes and the cursor. Front ends
// read it; only the console writes it.
#pragma once

#include <cstdint>
#include <vector>

#include "console/framebuffer.h"

namespace jorkki {

/// Attribute byte: bit 7 blinking, bits 6-4 background 0-7, bits 3-0 foreground 0-15.
struct Cell {
  std::uint8_t ch = ' ';  // a CP437 code
  std::uint8_t attr = 0x07;
  friend constexpr bool operator==(Cell, Cell) = default;
};

constexpr int foregroundOf(std::uint8_t attr) { return attr & 0x0F; }
constexpr int backgroundOf(std::uint8_t attr) { return (attr >> 4) & 0x07; }
constexpr bool blinks(std::uint8_t attr) { return (attr & 0x80) != 0; }

/// Rows and columns count from 1. The cursor column may be 81: the pending position after a
/// character went into column 80 (shown at column 80; the wrap happens with the next character).
struct CursorPos {
  int row = 1;
  int col = 1;
  friend constexpr bool operator==(CursorPos, CursorPos) = default;
};

/// How a cell came to hold its character: what a front end that reads the screen out as text,
/// rather than showing it, needs to know beyond the glyph. Bits of one byte a cell.
namespace cell_mark {
/// Written by a print of nothing but picture glyphs and blanks: part of a picture, not text.
inline constexpr std::uint8_t kPicture = 1;
/// Part of a question: its prompt, the answer typed behind it, the "*Break*" that ended it.
inline constexpr std::uint8_t kQuestion = 2;
/// In column 1, written by text that ran on from column 80 of the row above.
inline constexpr std::uint8_t kContinuesAbove = 4;
}  // namespace cell_mark

/// A grid of 80 columns and 25 rows (30 in the 640 x 480 graphics mode). The last row lies
/// outside the text area: line breaks scroll the rows above it only.
class TextScreen {
 public:
  static constexpr int kColumns = 80;

  explicit TextScreen(int rows = 25)
      : rows_(rows), cells_(static_cast<std::size_t>(rows * kColumns)), marks_(cells_.size(), 0) {}

  int rows() const { return rows_; }
  int lastTextRow() const { return rows_ - 1; }

  Cell& at(int row, int col) { return cells_[index(row, col)]; }
  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }

  /// The cell_mark bits of a cell; every cell written without them has none.
  std::uint8_t mark(int row, int col) const { return marks_[index(row, col)]; }
  void setMark(int row, int col, std::uint8_t mark) { marks_[index(row, col)] = mark; }

  void fill(Cell blank) {
    cells_.assign(cells_.size(), blank);
    marks_.assign(marks_.size(), 0);
  }

  /// Rows 2..lastTextRow move up one, marks and all; the last text row becomes blanks in `attr`.
  void scrollTextArea(std::uint8_t attr);

  CursorPos cursor;
  bool cursorVisible = false;  // true only while a line is being typed
  bool insertMode = false;     // the line editor's mode, for the cursor's shape

 private:
  std::size_t index(int row, int col) const {
    return static_cast<std::size_t>((row - 1) * kColumns + (col - 1));
  }

  int rows_;
  std::vector<Cell> cells_;
  std::vector<std::uint8_t> marks_;
};

/// Everything a front end presents. In the graphics modes (9 and 12) the pixels are the
/// picture, text included; `text` then keeps the characters printed, for front ends that show
/// them as text.
struct Screen {
  int mode = 0;  // 0 = the 80 x 25 text screen
  TextScreen text;
  Framebuffer pixels;        // empty in the text mode
  bool linePicture = false;  // lines or circles drawn since the mode was set: a picture, not text
  /// How often the screen was blanked (cleared, or its mode set) and its text area scrolled
  /// since the program started: a front end that keeps what it showed knows from these
  /// whether a screen was drawn anew, and how far its rows moved up.
  std::uint64_t clears = 0;
  std::uint64_t scrolls = 0;
};

}  // namespace jorkki
