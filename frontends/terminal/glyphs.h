// How each of the 256 PC characters is written to a terminal: as its Unicode equivalent in
// UTF-8, or as a plain ASCII stand-in where the locale cannot show Unicode.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace jorkki {

class GlyphTable {
 public:
  explicit GlyphTable(bool utf8);

  const std::string& bytes(std::uint8_t code) const { return bytes_[code]; }

 private:
  std::array<std::string, 256> bytes_;
};

/// Codes that show nothing but the background: NUL, the blank and the PC's non-breaking blank.
constexpr bool isBlankGlyph(std::uint8_t code) { return code == 0 || code == ' ' || code == 0xFF; }

}  // namespace jorkki
