/*
 * Turns a Screen into colour numbers and works out which rectangles differ from the picture drawn
 * before. update() sends text screens to updateText, which compares each cell's look with the one
 * kept in looks_ and repaints those that differ, and graphics screens to updateGraphics, which
 * compares finished pixel rows. Both report through changed_ and leave the result in pixels_. An
 * empty looks_ tells updateText that no text picture is there to build on. The free drawing
 * functions near the end use a fresh VgaPicture, so they get a complete picture.
 */
#include "frontends/vga/screen_pixels.h"

#include <algorithm>
#include <cstring>

#include "console/pc_font.h"

namespace jorkki {
namespace {

constexpr int kTextCellHeight = 16;
constexpr int kCellWidth = 8;

/// Where the cursor shows: the pending column 81 at column 80.
CursorPos cursorCell(const TextScreen& text) {
  // std::clamp needs a lower bound no greater than the upper one, so the screen must have at least
  // one row.
  return {std::clamp(text.cursor.row, 1, text.rows()),
          std::clamp(text.cursor.col, 1, TextScreen::kColumns)};
}

/// The cursor's scan lines in a cell `cellHeight` high: the BIOS's underline two scan lines
/// above the cell's bottom, or the whole cell but its last line in insert mode.
std::uint8_t cursorLines(const TextScreen& text, int cellHeight) {
  return static_cast<std::uint8_t>(text.insertMode ? cellHeight - 1 : 2);
}

void paintCursor(Framebuffer& pixels, CursorPos cell, int cellHeight, int lines,
                 std::uint8_t colour) {
  // Lines count upwards from here: in row 1 of 16-line cells `bottom` is 14, so the underline
  // lights 13 and 14, and insert mode's 15 lines run from 0 to 14.
  const int bottom = cell.row * cellHeight - 2;  // the cell's second-last scan line
  for (int y = bottom - lines + 1; y <= bottom; ++y) {
    for (int x = 0; x < kCellWidth; ++x) pixels.set((cell.col - 1) * kCellWidth + x, y, colour);
  }
}

VgaPicture::CellLook lookOf(const TextScreen& text, int row, int col, BlinkMoment moment) {
  const Cell cell = text.at(row, col);
  VgaPicture::CellLook look;
  look.ch = cell.ch;
  look.paper = static_cast<std::uint8_t>(backgroundOf(cell.attr));
  // In the blink's dark half the character is drawn in its background.
  look.ink = blinks(cell.attr) && !moment.blinkOn
                 ? look.paper
                 : static_cast<std::uint8_t>(foregroundOf(cell.attr));
  if (text.cursorVisible && moment.cursorOn && cursorCell(text) == CursorPos{row, col}) {
    look.cursorLines = cursorLines(text, kTextCellHeight);
    // Taken from the attribute, not from look.ink, so the cursor keeps its colour in a blinking
    // cell's dark half.
    look.cursorColour = static_cast<std::uint8_t>(foregroundOf(cell.attr));
  }
  return look;
}

void paintCell(Framebuffer& pixels, int row, int col, const VgaPicture::CellLook& look) {
  const auto glyph = glyphRows(kTextCellHeight, look.ch);
  const int left = (col - 1) * kCellWidth, top = (row - 1) * kTextCellHeight;
  for (int y = 0; y < kTextCellHeight; ++y) {
    // A glyph with fewer rows than the cell leaves paper below it. The top bit is the leftmost
    // pixel.
    const std::uint8_t bits = y < static_cast<int>(glyph.size()) ? glyph[y] : 0;
    for (int x = 0; x < kCellWidth; ++x) {
      pixels.set(left + x, top + y, (bits & (0x80 >> x)) ? look.ink : look.paper);
    }
  }
  if (look.cursorLines > 0) {
    paintCursor(pixels, {row, col}, kTextCellHeight, look.cursorLines, look.cursorColour);
  }
}

}  // namespace

const std::vector<PixelRect>& VgaPicture::update(const Screen& screen, BlinkMoment moment) {
  // The caller gets a reference to this member, so the areas hold until the next update; copy them
  // to keep them longer.
  changed_.clear();
  if (screen.mode == 0 || screen.pixels.empty()) {
    updateText(screen.text, moment);
  } else {
    updateGraphics(screen, moment);
  }
  return changed_;
}

void VgaPicture::updateText(const TextScreen& text, BlinkMoment moment) {
  const int width = TextScreen::kColumns * kCellWidth;
  const int height = text.rows() * kTextCellHeight;
  const auto cells = static_cast<std::size_t>(text.rows() * TextScreen::kColumns);
  // Also true for the first picture and after a graphics screen, because looks_ is empty then.
  const bool everything =
      looks_.size() != cells || pixels_.width() != width || pixels_.height() != height;
  if (everything) {
    pixels_.resize(width, height);
    looks_.assign(cells, CellLook{});
    changed_.push_back({0, 0, width, height});
  }
  for (int row = 1; row <= text.rows(); ++row) {
    int first = 0, last = 0;  // the columns redrawn in this row
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const CellLook look = lookOf(text, row, col, moment);
      CellLook& drawn =
          looks_[static_cast<std::size_t>((row - 1) * TextScreen::kColumns + col - 1)];
      // A full redraw skips the comparison: a cell may look exactly like the default CellLook just
      // assigned, and would otherwise stay unpainted.
      if (!everything && look == drawn) continue;
      drawn = look;
      paintCell(pixels_, row, col, look);
      if (first == 0) first = col;
      last = col;
    }
    if (everything || first == 0) continue;
    // One area runs from the first to the last redrawn column, unchanged cells between them
    // included: columns 3 and 7 give x 16 and width 40.
    const PixelRect area{(first - 1) * kCellWidth, (row - 1) * kTextCellHeight,
                         (last - first + 1) * kCellWidth, kTextCellHeight};
    // A block of rows changed across the same columns is one area.
    PixelRect* above = changed_.empty() ? nullptr : &changed_.back();
    if (above && above->x == area.x && above->w == area.w && above->y + above->h == area.y) {
      above->h += area.h;
    } else {
      changed_.push_back(area);
    }
  }
}

void VgaPicture::updateGraphics(const Screen& screen, BlinkMoment moment) {
  // Working on a copy keeps the cursor out of the game's own pixels, and lets the row comparison
  // below find a cursor that came, went or moved like any other change.
  Framebuffer shown = screen.pixels;
  const TextScreen& text = screen.text;
  if (text.cursorVisible && moment.cursorOn) {
    const int cellHeight = shown.height() / text.rows();  // 14 in mode 9, 16 in mode 12
    const CursorPos cell = cursorCell(text);
    paintCursor(shown, cell, cellHeight, cursorLines(text, cellHeight),
                static_cast<std::uint8_t>(foregroundOf(text.at(cell.row, cell.col).attr)));
  }
  const int width = shown.width(), height = shown.height();
  if (!looks_.empty() || pixels_.width() != width || pixels_.height() != height) {
    changed_.push_back({0, 0, width, height});
  } else {
    // Rows that differ, a run of them at a time, across the columns that differ in the run.
    const std::uint8_t* now = shown.pixels().data();
    const std::uint8_t* before = pixels_.pixels().data();
    const auto w = static_cast<std::size_t>(width);
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* a = now + static_cast<std::size_t>(y) * w;
      const std::uint8_t* b = before + static_cast<std::size_t>(y) * w;
      // Past this test the row holds a difference, which is what stops both scans below inside the
      // row.
      if (std::memcmp(a, b, w) == 0) continue;
      int left = 0, right = width - 1;
      while (a[left] == b[left]) ++left;
      while (a[right] == b[right]) --right;
      PixelRect* above = changed_.empty() ? nullptr : &changed_.back();
      if (above && above->y + above->h == y) {
        // The area grows to cover both: x 10 with width 5, joined by a row differing from 12 to
        // 20, becomes x 10 with width 11.
        const int x0 = std::min(above->x, left), x1 = std::max(above->x + above->w, right + 1);
        *above = {x0, above->y, x1 - x0, above->h + 1};
      } else {
        changed_.push_back({left, y, right - left + 1, 1});
      }
    }
  }
  // Must come after the comparison, since `before` points into the old pixels_.
  pixels_ = std::move(shown);
  // Forces the next text update to repaint everything, even if the size happens to match.
  looks_.clear();
}

Framebuffer textScreenPixels(const TextScreen& text, BlinkMoment moment) {
  Screen screen;
  screen.text = text;
  VgaPicture picture;
  // The cursor is held off whatever `moment` says; the blink half is passed on.
  picture.update(screen, {moment.blinkOn, false});
  return picture.pixels();
}

Framebuffer screenPixels(const Screen& screen, BlinkMoment moment) {
  VgaPicture picture;
  picture.update(screen, moment);
  return picture.pixels();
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
