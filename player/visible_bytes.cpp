#include "player/visible_bytes.h"

#include <cstdint>

#include "console/cp437.h"

namespace jorkki::anim {
namespace {

void appendEscaped(std::string& out, std::string_view bytes) {
  constexpr std::string_view kHex = "0123456789abcdef";
  for (const char byte : bytes) {
    const auto value = static_cast<std::uint8_t>(byte);
    out.append("\\x").append(1, kHex[value >> 4]).append(1, kHex[value & 0xF]);
  }
}

bool shownAsIs(char32_t ch) {
  const bool control = ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
  return !control && ch != U'\\' && ch != 0xFFFD;
}

}  // namespace

std::string visibleBytes(std::string_view bytes) {
  std::string out;
  while (!bytes.empty()) {
    std::size_t used = 0;
    const auto ch = decodeUtf8(bytes, used);
    // A character cut short at the end is shown byte by byte, as is a malformed one.
    if (!ch) used = bytes.size();
    // U+FFFD written out in full is a character of its own, not a malformed byte.
    const bool replacementCharacter = bytes.starts_with("\xEF\xBF\xBD");
    if (ch && (shownAsIs(*ch) || replacementCharacter)) {
      out += bytes.substr(0, used);
    } else {
      appendEscaped(out, bytes.substr(0, used));
    }
    bytes.remove_prefix(used);
  }
  return out;
}

}  // namespace jorkki::anim
