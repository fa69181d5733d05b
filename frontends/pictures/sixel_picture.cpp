#include "frontends/pictures/sixel_picture.h"

#include <sixel.h>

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

std::string encodeSixel(const Framebuffer& pixels) {
  std::string out;
  if (pixels.empty()) return out;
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

  // The encoder wants a writable buffer.
  std::vector<unsigned char> indices(pixels.pixels().begin(), pixels.pixels().end());
  if (SIXEL_FAILED(sixel_encode(indices.data(), pixels.width(), pixels.height(), 8, dither.get(),
                                output.get()))) {
    out.clear();
  }
  return out;
}

}  // namespace jorkki
