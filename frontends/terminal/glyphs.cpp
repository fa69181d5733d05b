#include "frontends/terminal/glyphs.h"

#include <string_view>

#include "console/cp437.h"

namespace jorkki {
namespace {

// One ASCII character a code, chosen by shape: accented letters lose their accents, lines
// become - | + =, the shades get lighter punctuation the lighter they are.
constexpr std::string_view kAsciiLow = " oo****.#o#oodd*><|!PS_|^v><L-^v";
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"   // 128-143
    "EaAooouuyOUcLYPf"   // 144-159
    "aiounNao?--//!<>"   // 160-175
    ".:%|++++++|+++++"   // 176-191
    "++++-++++++++=++"   // 192-207
    "+++++++++++#_[]\""  // 208-223
    "aBGpEoutFOOd8oen"   // 224-239
    "=+><()/~o..vn2# ";  // 240-255

static_assert(kAsciiLow.size() == 32 && kAsciiHigh.size() == 128);

char asciiStandIn(std::uint8_t code) {
  if (code < 32) return kAsciiLow[code];
  if (code == 127) return '^';
  if (code < 128) return static_cast<char>(code);
  return kAsciiHigh[code - 128];
}

}  // namespace

GlyphTable::GlyphTable(bool utf8) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    std::string& out = bytes_[c];
    // Blanks go out as a plain blank: never a control byte, never a no-break space.
    if (isBlankGlyph(c)) {
      out.push_back(' ');
    } else if (utf8) {
      appendUtf8(out, cp437ToUnicode(c));
    } else {
      out.push_back(asciiStandIn(c));
    }
    const char32_t shown = utf8 ? cp437ToUnicode(c) : U' ';
    constexpr char32_t kFirstBoxDrawing = 0x2500, kLastBlockElement = 0x259F;
    surelyNarrow_[c] = static_cast<unsigned char>(out[0]) < 0x80 ||
                       (shown >= kFirstBoxDrawing && shown <= kLastBlockElement);
  }
}

}  // namespace jorkki
