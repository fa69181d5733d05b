/*
 * Turns palette indices into surface pixels: surfaceColours works out the 16 values for one
 * format, and stretchInto looks them up while scaling an area, so they must come from the painted
 * surface's own format.
 */
#include "frontends/window/surface_painter.h"

#include <cstring>

#include "console/palette.h"

namespace jorkki {
namespace {

/// Writes one pixel of `bytes` bytes, as SDL lays out a pixel value of that size.
void store(Uint8* at, Uint32 value, int bytes) {
  const auto* from = reinterpret_cast<const Uint8*>(&value);
  // The pixel sits in the value's low bytes, which come last on a big-endian machine: 2 bytes
  // start at offset 2.
  std::memcpy(at, from + (SDL_BYTEORDER == SDL_BIG_ENDIAN ? 4 - bytes : 0),
              static_cast<std::size_t>(bytes));
}

}  // namespace

SurfaceColours surfaceColours(const SDL_PixelFormat& format) {
  SurfaceColours colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = SDL_MapRGB(&format, kPcPalette[i].r, kPcPalette[i].g, kPcPalette[i].b);
  }
  return colours;
}

SDL_Rect stretchInto(SDL_Surface& surface, const Rect& box, const Framebuffer& picture,
                     const PixelRect& area, const SurfaceColours& colours) {
  const Stretch across{picture.width(), box.w}, down{picture.height(), box.h};
  // Edges round up: with 640 stretched to 960, picture pixel 1 starts at (960 + 639) / 640 = 2.
  const int left = across.at(area.x), right = across.at(area.x + area.w);
  const int top = down.at(area.y), bottom = down.at(area.y + area.h);
  const int bytes = surface.format->BytesPerPixel;
  const auto rowBytes = static_cast<std::size_t>((right - left) * bytes);
  auto* const base = static_cast<Uint8*>(surface.pixels);
  const Uint8* previous = nullptr;
  // Matches no source row, so the first row is scaled and sets previous before any copy.
  int previousSource = -1;
  for (int y = top; y < bottom; ++y) {
    Uint8* row = base + static_cast<std::ptrdiff_t>(box.y + y) * surface.pitch +
                 static_cast<std::ptrdiff_t>(box.x + left) * bytes;
    const int source = down.source(y);
    if (source == previousSource) {  // a picture row stretched over several surface rows
      std::memcpy(row, previous, rowBytes);
      continue;
    }
    const std::uint8_t* from =
        picture.pixels().data() + static_cast<std::ptrdiff_t>(source) * picture.width();
    // x counts from the box's edge, not the area's, so partial repaints pick the same pixels as
    // whole ones.
    for (int x = left; x < right; ++x) {
      store(row + static_cast<std::ptrdiff_t>(x - left) * bytes,
            colours[from[across.source(x)] & 15], bytes);
    }
    previous = row;
    previousSource = source;
  }
  // Can be empty when shrinking: at half size, pixel 1 alone gives left = right = 1.
  return {box.x + left, box.y + top, right - left, bottom - top};
}

}  // namespace jorkki
