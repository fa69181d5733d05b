// The graphics screen as a sixel image (DEC's terminal graphics, as in xterm -ti vt340, mlterm,
// foot, WezTerm), in the 16 PC colours exactly: the image keeps its colour numbers, and the
// palette is the PC's, not one guessed from the pixels.
#pragma once

#include <string>

#include "console/framebuffer.h"

namespace jorkki {

/// The sixel sequence (DCS ... ST) of the whole framebuffer, at one terminal pixel a pixel or,
/// given a size, scaled to it (each pixel still one of the 16 colours); empty when there is
/// nothing to show or the encoder fails.
std::string encodeSixel(const Framebuffer& pixels, int width = 0, int height = 0);

}  // namespace jorkki
