// Names for the cases of a parameterised suite, made from what each case is, so that `ctest -N`
// lists the same names in every build (GoogleTest's own printer shows a struct as its bytes, a
// memory address among them) and `ctest -R` finds a copied name.
#pragma once

#include <string>
#include <string_view>

namespace jorkki::testing {

// A GoogleTest name from any text: letters and digits stay, each run of anything else is one
// '_', and a byte outside ASCII is written as x and its two hex digits ("Ä" is "xC3x84").
inline std::string caseName(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= 'a' && byte <= 'z')) {
      name += c;
    } else if (byte >= 0x80) {
      name += 'x';
      name += kHex[byte >> 4];
      name += kHex[byte & 0xF];
    } else if (name.empty() || name.back() != '_') {
      name += '_';
    }
  }
  return name.empty() ? std::string("empty") : name;
}

}  // namespace jorkki::testing
