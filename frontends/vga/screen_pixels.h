// The screen as the VGA shows it, one colour number (0-15) a pixel: the text mode's 80 x 25
// cells at 8 x 16 pixels (640 x 400), the graphics modes at their own size. On the PC the
// display adapter blinks the blinking cells and the cursor, so they are drawn here as they
// look at one moment: in the blink's visible half or in its dark half, the cursor on or off.
#pragma once

#include <cstdint>
#include <vector>

#include "console/framebuffer.h"
#include "console/screen.h"

namespace jorkki {

struct BlinkMoment {
  bool blinkOn = true;    // blinking cells show their character
  bool cursorOn = false;  // the cursor, where the screen shows one, is lit
};

/// An area of a picture, in its pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

/// The picture kept from one look at the screen to the next. Each update redraws only the
/// cells (text mode) or pixel rows (graphics modes) that look different now and tells which
/// areas changed, so that whatever shows the picture copies no more than that: a blinking
/// cursor is one cell twice a second, not the whole screen.
class VgaPicture {
 public:
  /// Brings the picture up to `screen` as it looks at `moment`. Returns the areas that
  /// changed: none when nothing did, the whole picture when its size changed.
  const std::vector<PixelRect>& update(const Screen& screen, BlinkMoment moment);

  const Framebuffer& pixels() const { return pixels_; }

  /// How one text cell is drawn: its glyph's colours at this moment, and the cursor in it.
  struct CellLook {
    std::uint8_t ch = 0, ink = 0, paper = 0;
    std::uint8_t cursorLines = 0;  // lit scan lines of the cursor, up to the second-last one
    std::uint8_t cursorColour = 0;
    friend constexpr bool operator==(CellLook, CellLook) = default;
  };

 private:
  void updateText(const TextScreen& text, BlinkMoment moment);
  void updateGraphics(const Screen& screen, BlinkMoment moment);

  Framebuffer pixels_;
  std::vector<CellLook> looks_;  // the text mode's cells as drawn; empty in a graphics mode
  std::vector<PixelRect> changed_;
};

/// The text cells drawn with the PC's 8 x 16 glyphs in their colours.
Framebuffer textScreenPixels(const TextScreen& text, BlinkMoment moment = {});

/// What the screen shows: the text cells in the text mode, the pixels in the graphics modes,
/// with the cursor (an underline, a block in insert mode) while a line is typed.
Framebuffer screenPixels(const Screen& screen, BlinkMoment moment);

/// Whether anything on the screen changes with the blink: blinking cells, or the cursor.
bool blinksAnything(const Screen& screen);

}  // namespace jorkki
