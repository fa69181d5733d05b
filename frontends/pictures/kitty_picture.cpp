/*
 * Packs the framebuffer into one kitty image. encodeKitty turns colour numbers into RGB bytes,
 * compresses them with zlib, passes the result through base64 and cuts that into escape sequences.
 * The order matters: base64 must come last, because raw compressed bytes could not travel inside
 * an escape sequence.
 */
#include "frontends/pictures/kitty_picture.h"

#include <zlib.h>

#include <vector>

#include "console/palette.h"

namespace jorkki {
namespace {

constexpr std::size_t kChunk = 4096;  // the protocol's largest piece of base64

}  // namespace

std::string base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // Up to three bytes fill 24 bits from the top, read back as four 6-bit digits. A lone "A"
    // (0x41) gives 16 and 16, so "QQ==".
    std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 1])) << 8;
    if (left > 2) group |= static_cast<std::uint8_t>(bytes[i + 2]);
    out += kDigits[(group >> 18) & 63];
    out += kDigits[(group >> 12) & 63];
    out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    out += left > 2 ? kDigits[group & 63] : '=';
  }
  return out;
}

std::string deleteKittyImage(int id) {
  return "\x1b_Ga=d,d=I,i=" + std::to_string(id) + ",q=2\x1b\\";
}

std::string encodeKitty(const Framebuffer& pixels, int id, int columns, int rows) {
  if (pixels.empty()) return {};
  std::string rgb;
  rgb.reserve(pixels.pixels().size() * 3);
  for (const std::uint8_t colour : pixels.pixels()) {
    // The mask keeps the index within the 16 palette entries.
    const Rgb& c = kPcPalette[colour & 15];
    rgb += static_cast<char>(c.r);
    rgb += static_cast<char>(c.g);
    rgb += static_cast<char>(c.b);
  }
  // compressBound is the worst case, so the buffer is large enough for any input. compress2 then
  // lowers packedSize to the bytes really written, and only those are encoded.
  uLongf packedSize = compressBound(static_cast<uLong>(rgb.size()));
  std::vector<Bytef> packed(packedSize);
  if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(rgb.data()),
                static_cast<uLong>(rgb.size()), Z_BEST_COMPRESSION) != Z_OK) {
    return {};
  }
  const std::string data =
      base64({reinterpret_cast<const char*>(packed.data()), static_cast<std::size_t>(packedSize)});

  // q=2: no replies from the terminal, which would arrive as typed keys. C=1: the cursor stays.
  // z=-1: under the text, so that a shell prompt after the game's end stays readable.
  std::string out = "\x1b_Ga=T,f=24,o=z,q=2,C=1,z=-1,i=" + std::to_string(id) +
                    ",s=" + std::to_string(pixels.width()) +
                    ",v=" + std::to_string(pixels.height()) + ",c=" + std::to_string(columns) +
                    ",r=" + std::to_string(rows);
  // The first piece continues the key list above, hence its comma; later ones open a sequence of
  // their own. With 10000 digits the pieces are 4096 and 4096 with m=1, then 1808 with m=0. Data
  // that fits in one piece carries no m. As 4096 is a multiple of 4, no base64 group is split.
  for (std::size_t at = 0; at < data.size(); at += kChunk) {
    if (at > 0) out += "\x1b_G";
    out += at + kChunk < data.size() ? (at > 0 ? "m=1;" : ",m=1;") : (at > 0 ? "m=0;" : ";");
    out.append(data, at, kChunk);
    out += "\x1b\\";
  }
  return out;
}

}  // namespace jorkki
