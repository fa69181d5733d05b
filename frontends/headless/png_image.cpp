/*
 * Encodes a framebuffer of palette indexes as a PNG in memory with libpng, and can store the
 * result in a file. encodePng owns the libpng structures and the buffers, while writeImage makes
 * the calls that may jump out on an error. An empty result therefore stands for failure as well as
 * for an empty framebuffer, and writePng relies on that to write nothing.
 */
#include "frontends/headless/png_image.h"

#include <png.h>

#include <cstdio>
#include <fstream>

#include "console/palette.h"

namespace jorkki {
namespace {

// libpng hands over the output in pieces, in order; the io pointer is the vector given to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Must exist although there is nothing to flush: given a null flush function, libpng falls back on
// its own, which takes the io pointer for a FILE*.
void flushNothing(png_structp) {}

/// Writes the image through `png`; false when libpng gave up. The frame that calls setjmp holds
/// nothing that changes after it, so libpng's longjmp leaves no variable in doubt.
bool writeImage(png_structp png, png_infop info, const Framebuffer& pixels,
                std::vector<png_byte>& row, std::vector<std::uint8_t>& out) {
  // An error in a later libpng call returns here with a nonzero value. The vectors belong to the
  // caller, so the jump skips no destructor of theirs.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()),
               static_cast<png_uint_32>(pixels.height()), 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i] = {kPcPalette[i].r, kPcPalette[i].g, kPcPalette[i].b};
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < pixels.height(); ++y) {
    // The pixels are ORed in below, so bits of the previous row would otherwise remain.
    std::fill(row.begin(), row.end(), png_byte{0});
    for (int x = 0; x < pixels.width(); ++x) {
      const auto shift = (x % 2 == 0) ? 4 : 0;
      // Colours 10 and 3 at x = 4 and 5 make byte 2 equal to 0xA3. Values must stay below 16 to
      // fit their half.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<png_byte>(pixels.at(x, y) << shift);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Framebuffer& pixels) {
  std::vector<std::uint8_t> out;
  if (pixels.empty()) return out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return out;
  png_infop info = png_create_info_struct(png);
  // Two pixels a byte, the left one in the high nibble.
  std::vector<png_byte> row((static_cast<std::size_t>(pixels.width()) + 1) / 2);
  // A failure midway leaves the bytes written so far in `out`, so they are dropped.
  if (info == nullptr || !writeImage(png, info, pixels, row, out)) out.clear();
  png_destroy_write_struct(&png, &info);
  return out;
}

bool writePng(const Framebuffer& pixels, const std::string& path) {
  const std::vector<std::uint8_t> bytes = encodePng(pixels);
  if (bytes.empty()) return false;
  const std::string partial = path + ".part";
  {
    // The inner scope closes the file before it is renamed. A failed open also leaves the stream
    // in a failed state, so the one check after the write covers both.
    std::ofstream file(partial, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      std::remove(partial.c_str());
      return false;
    }
  }
  return std::rename(partial.c_str(), path.c_str()) == 0;
}

}  // namespace jorkki
