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
  /// Whether every terminal draws the code one column wide: ASCII, and the lines, blocks and
  /// shades of the pictures. Others (the faces, suits, arrows, Greek) may be drawn as emoji or
  /// as wide East Asian characters, and a repeat would multiply the error.
  bool surelyNarrow(std::uint8_t code) const { return surelyNarrow_[code]; }

 private:
  std::array<std::string, 256> bytes_;
  std::array<bool, 256> surelyNarrow_{};
};

/// Codes that show nothing but the background: NUL, the blank and the PC's non-breaking blank.
constexpr bool isBlankGlyph(std::uint8_t code) { return code == 0 || code == ' ' || code == 0xFF; }

}  // namespace jorkki
