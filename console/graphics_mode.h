// The screen modes: 0 the 80 x 25 text screen; 9 and 12 the 16-colour graphics modes with text
// in 8 x 14 and 8 x 16 pixel cells.
#pragma once

#include <optional>

#include "console/drawing.h"
#include "console/screen.h"

namespace jorkki {

struct ModeGeometry {
  int width = 0;  // pixels; 0 in the text mode
  int height = 0;
  int textRows = 25;
  Point centre;  // where a mode switch leaves the pen
  int cellHeight() const { return textRows > 0 && height > 0 ? height / textRows : 0; }
};

/// Nothing for a mode the display does not have.
std::optional<ModeGeometry> geometryOf(int mode);

/// Draws text cell (row, col) into the pixels: its glyph in its foreground colour on black.
void paintCell(Screen& screen, int row, int col);

/// The pixel side of a scroll of the text area: its rows move up one cell, the last text row
/// turns black, the row below the text area stays.
void scrollTextPixels(Screen& screen);

}  // namespace jorkki
