#include "player/visible_bytes.h"

#include <cstdint>
#include <cstdio>

#include "console/cp437.h"

namespace jorkki::anim {
namespace {

void appendEscaped(std::string& out, std::string_view bytes) {
  for (const char byte : bytes) {
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x",
                  static_cast<unsigned>(static_cast<std::uint8_t>(byte)));
    out += escape;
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
