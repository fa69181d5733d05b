// Code page 437: the PC's character set. The console stores CP437 bytes; the game's source
// texts and every front end speak UTF-8, so the conversions live here, once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jorkki {

/// The shades, box drawing and blocks (176-223), the arch (239) and the small square (254): the
/// characters the game draws its pictures and rules with.
constexpr bool isPictureGlyph(std::uint8_t code) {
  return (code >= 176 && code <= 223) || code == 239 || code == 254;
}

/// The Unicode character a CP437 code shows as (codes 0-31 and 127 as their PC glyphs).
char32_t cp437ToUnicode(std::uint8_t code);

/// The CP437 code of a Unicode character, or nothing when the PC has no such glyph.
std::optional<std::uint8_t> unicodeToCp437(char32_t ch);

/// Appends one Unicode character as UTF-8.
void appendUtf8(std::string& out, char32_t ch);

/// CP437 bytes to UTF-8 text.
std::string cp437ToUtf8(std::string_view cp437);

/// UTF-8 text (the game's literals) to CP437 bytes. Throws std::invalid_argument for text that
/// is not UTF-8 or holds a character CP437 lacks: the game's own texts never do.
std::string utf8ToCp437(std::string_view utf8);

/// Decodes one UTF-8 character from the front of `in`. Returns nothing when `in` holds only the
/// start of a character (more bytes are needed); a malformed byte decodes as U+FFFD and is
/// consumed. `used` receives the number of bytes taken.
std::optional<char32_t> decodeUtf8(std::string_view in, std::size_t& used);

}  // namespace jorkki
