// The screen as the VGA shows it, one colour number (0-15) a pixel: the text mode's 80 x 25
// cells at 8 x 16 pixels (640 x 400), the graphics modes at their own size. On the PC the
// display adapter blinks the blinking cells and the cursor, so they are drawn here as they
// look at one moment: in the blink's visible half or in its dark half, the cursor on or off.
#pragma once

#include "console/framebuffer.h"
#include "console/screen.h"

namespace jorkki {

struct BlinkMoment {
  bool blinkOn = true;    // blinking cells show their character
  bool cursorOn = false;  // the cursor, where the screen shows one, is lit
};

/// The text cells drawn with the PC's 8 x 16 glyphs in their colours.
Framebuffer textScreenPixels(const TextScreen& text, BlinkMoment moment = {});

/// What the screen shows: the text cells in the text mode, the pixels in the graphics modes,
/// with the cursor (an underline, a block in insert mode) while a line is typed.
Framebuffer screenPixels(const Screen& screen, BlinkMoment moment);

/// Whether anything on the screen changes with the blink: blinking cells, or the cursor.
bool blinksAnything(const Screen& screen);

}  // namespace jorkki
