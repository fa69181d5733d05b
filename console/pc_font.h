// The PC's ROM-style character glyphs for the graphics modes (8 x 14 and 8 x 16 pixels),
// generated at build time from the fonts-pc faces.
#pragma once

#include <cstdint>
#include <span>

namespace jorkki {

/// The pixel rows of the glyph of CP437 `code` in cells `cellHeight` (14 or 16) pixels high,
/// one byte a row, bit 7 the leftmost of its 8 pixels. Other heights give no rows.
std::span<const std::uint8_t> glyphRows(int cellHeight, std::uint8_t code);

}  // namespace jorkki
