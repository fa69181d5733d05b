#include "frontends/pictures/sixel_picture.h"

#include <sixel.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "console/palette.h"

namespace jorkki {
namespace {

struct DitherReleaser {
  void operator()(sixel_dither_t* dither) const { sixel_dither_unref(dither); }
};

struct OutputReleaser {
  void operator()(sixel_output_t* output) const { sixel_output_unref(output); }
};

int appendSixel(char* data, int size, void* out) {
  static_cast<std::string*>(out)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

namespace {

/// The colour numbers, scaled to width x height. Where several pixels meet in one, a lit one
/// wins over black, so that thin lines stay whole when the picture shrinks.
std::vector<unsigned char> scaledIndices(const Framebuffer& pixels, int width, int height) {
  std::vector<unsigned char> out;
  out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto from = [](int to, int source, int target) {
    return static_cast<int>(static_cast<long>(to) * source / target);
  };
  for (int y = 0; y < height; ++y) {
    const int top = from(y, pixels.height(), height);
    const int bottom = std::max(top + 1, from(y + 1, pixels.height(), height));
    for (int x = 0; x < width; ++x) {
      const int left = from(x, pixels.width(), width);
      const int right = std::max(left + 1, from(x + 1, pixels.width(), width));
      unsigned char colour = 0;
      for (int sy = top; sy < bottom && colour == 0; ++sy) {
        for (int sx = left; sx < right && colour == 0; ++sx) colour = pixels.at(sx, sy);
      }
      out.push_back(colour);
    }
  }
  return out;
}

}  // namespace

std::string encodeSixel(const Framebuffer& pixels, int width, int height) {
  std::string out;
  if (pixels.empty()) return out;
  if (width <= 0 || height <= 0) {
    width = pixels.width();
    height = pixels.height();
  }
  sixel_dither_t* rawDither = nullptr;
  if (SIXEL_FAILED(sixel_dither_new(&rawDither, 16, nullptr))) return out;
  const std::unique_ptr<sixel_dither_t, DitherReleaser> dither(rawDither);
  std::array<unsigned char, 16 * 3> palette{};
  for (std::size_t i = 0; i < 16; ++i) {
    palette[3 * i] = kPcPalette[i].r;
    palette[3 * i + 1] = kPcPalette[i].g;
    palette[3 * i + 2] = kPcPalette[i].b;
  }
  // The pixels are colour numbers already: no quantising, no dithering, all 16 entries kept.
  sixel_dither_set_palette(dither.get(), palette.data());
  sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);
  sixel_dither_set_diffusion_type(dither.get(), SIXEL_DIFFUSE_NONE);
  sixel_dither_set_optimize_palette(dither.get(), 1);

  sixel_output_t* rawOutput = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&rawOutput, appendSixel, &out, nullptr))) return out;
  const std::unique_ptr<sixel_output_t, OutputReleaser> output(rawOutput);
  sixel_output_set_palette_type(output.get(), SIXEL_PALETTETYPE_RGB);

  std::vector<unsigned char> indices = scaledIndices(pixels, width, height);
  if (SIXEL_FAILED(sixel_encode(indices.data(), width, height, 8, dither.get(), output.get()))) {
    out.clear();
  }
  return out;
}

}  // namespace jorkki
