// The picture stretched into an SDL surface by nearest neighbour, one changed area at a time:
// the window's surface in whatever pixel format the display has.
#pragma once

#include <SDL.h>

#include <array>

#include "console/framebuffer.h"
#include "frontends/window/letterbox.h"

namespace jorkki {

/// The PC's 16 colours as pixels of one surface format.
using SurfaceColours = std::array<Uint32, 16>;
SurfaceColours surfaceColours(const SDL_PixelFormat& format);

/// Paints `area` of `picture` into its share of `box`, the part of `surface` that shows the
/// whole picture (a surface that must be locked is locked by the caller). Returns the part of
/// the surface painted, for sending to the display.
SDL_Rect stretchInto(SDL_Surface& surface, const Rect& box, const Framebuffer& picture,
                     const PixelRect& area, const SurfaceColours& colours);

}  // namespace jorkki
