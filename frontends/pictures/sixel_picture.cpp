/*
 * Encodes the framebuffer as sixels through a libsixel that is opened at run time. Constructing a
 * SixelEncoder loads the library and binds its functions; encode checks that all of them were
 * found before calling any. It then sets up a fixed 16-colour palette, scales the colour numbers
 * to the wanted size and lets libsixel hand its output to appendSixel, which collects it in the
 * returned string. Each failure along the way ends in an empty string.
 */
#include "frontends/pictures/sixel_picture.h"

#include <sixel.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "console/palette.h"
#include "frontends/shared_library.h"

namespace jorkki {

/// The libsixel functions the encoder uses.
struct SixelEncoder::Library {
  // Members are initialised in the order they stand: the library first, then the null pointers,
  // then `complete`, which fills them in. Moving `complete` above the pointers would let their
  // initialisers wipe the bound addresses.
  SharedLibrary library{"libsixel.so.1"};
  // decltype only takes the function's type from sixel.h, so this creates no link-time need for
  // libsixel.
  decltype(&sixel_dither_new) dither_new = nullptr;
  decltype(&sixel_dither_unref) dither_unref = nullptr;
  decltype(&sixel_dither_set_palette) dither_set_palette = nullptr;
  decltype(&sixel_dither_set_pixelformat) dither_set_pixelformat = nullptr;
  decltype(&sixel_dither_set_diffusion_type) dither_set_diffusion_type = nullptr;
  decltype(&sixel_dither_set_optimize_palette) dither_set_optimize_palette = nullptr;
  decltype(&sixel_output_new) output_new = nullptr;
  decltype(&sixel_output_unref) output_unref = nullptr;
  decltype(&sixel_output_set_palette_type) output_set_palette_type = nullptr;
  decltype(&sixel_encode) encode = nullptr;
  // The chain stops at the first name that cannot be bound and leaves the later pointers null, so
  // none may be called unless this is true.
  bool complete = library.bind(dither_new, "sixel_dither_new") &&
                  library.bind(dither_unref, "sixel_dither_unref") &&
                  library.bind(dither_set_palette, "sixel_dither_set_palette") &&
                  library.bind(dither_set_pixelformat, "sixel_dither_set_pixelformat") &&
                  library.bind(dither_set_diffusion_type, "sixel_dither_set_diffusion_type") &&
                  library.bind(dither_set_optimize_palette, "sixel_dither_set_optimize_palette") &&
                  library.bind(output_new, "sixel_output_new") &&
                  library.bind(output_unref, "sixel_output_unref") &&
                  library.bind(output_set_palette_type, "sixel_output_set_palette_type") &&
                  library.bind(encode, "sixel_encode");
};

namespace {

// The write callback for libsixel: `out` is the string given to output_new, and each call adds its
// `size` bytes at the end. That string must outlive the output object.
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
  // Maps a target position to its source position, rounding down. The product is formed before the
  // division to keep the fraction.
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
      // Both loops stop at the first lit pixel, row by row from the top left, so the result is one
      // of the source colours and not a blend.
      for (int sy = top; sy < bottom && colour == 0; ++sy) {
        for (int sx = left; sx < right && colour == 0; ++sx) colour = pixels.at(sx, sy);
      }
      out.push_back(colour);
    }
  }
  return out;
}

}  // namespace

SixelEncoder::SixelEncoder() : library_(std::make_unique<Library>()) {}

// Defined here because destroying the unique_ptr needs the complete Library type, which the header
// only declares.
SixelEncoder::~SixelEncoder() = default;

bool SixelEncoder::available() const { return library_->complete; }

std::string SixelEncoder::encode(const Framebuffer& pixels, int width, int height) const {
  std::string out;
  if (pixels.empty() || !available()) return out;
  const Library& sixel = *library_;
  const auto releaseDither = [&sixel](sixel_dither_t* d) { sixel.dither_unref(d); };
  const auto releaseOutput = [&sixel](sixel_output_t* o) { sixel.output_unref(o); };
  // One missing dimension is enough to drop both, so the picture keeps its own size.
  if (width <= 0 || height <= 0) {
    width = pixels.width();
    height = pixels.height();
  }
  sixel_dither_t* rawDither = nullptr;
  if (SIXEL_FAILED(sixel.dither_new(&rawDither, 16, nullptr))) return out;
  // Owned from here on, so the early returns below release it through the bound unref function.
  const std::unique_ptr<sixel_dither_t, decltype(releaseDither)> dither(rawDither, releaseDither);
  std::array<unsigned char, 16 * 3> palette{};
  // Three bytes a colour in the order red, green, blue: colour 2 fills entries 6 to 8.
  for (std::size_t i = 0; i < 16; ++i) {
    palette[3 * i] = kPcPalette[i].r;
    palette[3 * i + 1] = kPcPalette[i].g;
    palette[3 * i + 2] = kPcPalette[i].b;
  }
  // The pixels are colour numbers already: no quantising, no dithering, all 16 entries kept.
  sixel.dither_set_palette(dither.get(), palette.data());
  // One byte a pixel, used directly as a palette index, which is the form scaledIndices delivers.
  sixel.dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);
  sixel.dither_set_diffusion_type(dither.get(), SIXEL_DIFFUSE_NONE);
  sixel.dither_set_optimize_palette(dither.get(), 1);

  sixel_output_t* rawOutput = nullptr;
  if (SIXEL_FAILED(sixel.output_new(&rawOutput, appendSixel, &out, nullptr))) return out;
  const std::unique_ptr<sixel_output_t, decltype(releaseOutput)> output(rawOutput, releaseOutput);
  sixel.output_set_palette_type(output.get(), SIXEL_PALETTETYPE_RGB);

  std::vector<unsigned char> indices = scaledIndices(pixels, width, height);
  if (SIXEL_FAILED(sixel.encode(indices.data(), width, height, 8, dither.get(), output.get()))) {
    // The callback may have added part of an image before the failure; a cut-off sequence must not
    // reach the terminal.
    out.clear();
  }
  return out;
}

}  // namespace jorkki
