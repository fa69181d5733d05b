#include "frontends/window/surface_painter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "console/palette.h"

namespace jorkki {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr surface(int w, int h, Uint32 format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, format), &SDL_FreeSurface);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 1, 2, 3));  // stands for the bars
  return s;
}

std::vector<Uint8> bytesOf(const SDL_Surface& s) {
  const auto* p = static_cast<const Uint8*>(s.pixels);
  return {p, p + static_cast<std::ptrdiff_t>(s.pitch) * s.h};
}

Rgb rgbAt(const SDL_Surface& s, int x, int y) {
  Uint32 value = 0;
  const int bytes = s.format->BytesPerPixel;
  const Uint8* at = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * bytes;
  std::memcpy(reinterpret_cast<Uint8*>(&value) + (SDL_BYTEORDER == SDL_BIG_ENDIAN ? 4 - bytes : 0),
              at, static_cast<std::size_t>(bytes));
  Rgb c{};
  SDL_GetRGB(value, s.format, &c.r, &c.g, &c.b);
  return c;
}

// The window's formats and the odd ones a display may have, at sizes that stretch by whole and
// by broken factors and shrink: a picture painted whole is the picture stretched by nearest
// neighbour inside its box and nothing outside it, and changed areas painted one by one over
// an old picture give exactly what painting the new one whole gives.
TEST(SurfacePainterTest, AreasPaintedApartGiveTheWholePictureStretched) {
  const Uint32 formats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
                            SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24};
  const struct { int w, h; } sizes[] = {{640, 480}, {1280, 720}, {1001, 777}, {320, 240}};
  std::mt19937 random(3);
  for (const Uint32 format : formats) {
    for (const auto& size : sizes) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " " + std::to_string(size.w) +
                   "x" + std::to_string(size.h));
      Framebuffer picture(640, 400);
      for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) picture.set(x, y, static_cast<std::uint8_t>(random() % 16));
      }
      const Rect box = letterbox(size.w, size.h);
      SurfacePtr pieces = surface(size.w, size.h, format);
      const SurfaceColours colours = surfaceColours(*pieces->format);
      stretchInto(*pieces, box, picture, {0, 0, 640, 400}, colours);

      const std::vector<PixelRect> areas = {{0, 0, 8, 16}, {632, 384, 8, 16}, {37, 101, 300, 3}};
      for (const PixelRect& a : areas) {
        for (int y = a.y; y < a.y + a.h; ++y) {
          for (int x = a.x; x < a.x + a.w; ++x) picture.set(x, y, (picture.at(x, y) + 5) % 16);
        }
        const SDL_Rect sent = stretchInto(*pieces, box, picture, a, colours);
        EXPECT_TRUE(sent.x >= box.x && sent.y >= box.y && sent.x + sent.w <= box.x + box.w &&
                    sent.y + sent.h <= box.y + box.h);
      }
      SurfacePtr whole = surface(size.w, size.h, format);
      stretchInto(*whole, box, picture, {0, 0, 640, 400}, colours);
      ASSERT_EQ(bytesOf(*pieces), bytesOf(*whole));

      if (SDL_BITSPERPIXEL(format) < 24) continue;  // 565 keeps fewer bits of each colour
      for (int y = 0; y < size.h; y += 7) {
        for (int x = 0; x < size.w; x += 3) {
          const bool inside = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
          const Rgb want =
              inside ? kPcPalette[picture.at((x - box.x) * 640 / box.w, (y - box.y) * 400 / box.h)]
                     : Rgb{1, 2, 3};
          ASSERT_TRUE(rgbAt(*whole, x, y) == want) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace jorkki
