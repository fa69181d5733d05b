/*
 * Reads a typed line from left to right, as a text or as a number, and refuses it when it breaks
 * the form. Neither function prints or asks again; the console's input loops do that when no value
 * comes back.
 */
#include "console/answer_parser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace jorkki {
namespace {

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::string> parseAnswer(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    const auto close = line.find('"');
    // An unclosed quote takes the rest of the line, trailing blanks included.
    if (close == std::string_view::npos) return std::string(line);
    if (!trimBlanks(line.substr(close + 1)).empty()) return std::nullopt;
    return std::string(line.substr(0, close));
  }
  // Reached only without an opening quote, so "a,b" in quotes keeps its comma.
  if (line.find(',') != std::string_view::npos) return std::nullopt;
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return std::string(line);
}

std::variant<std::monostate, float, NumberOverflow> parseNumber(std::string_view line) {
  const auto text = trimBlanks(line);
  if (text.empty()) return 0.0f;
  std::size_t i = 0;
  std::string normalised;
  if (text[i] == '+' || text[i] == '-') normalised += text[i++];
  int digits = 0;
  while (i < text.size() && isDigit(text[i])) {
    normalised += text[i++];
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    normalised += text[i++];
    while (i < text.size() && isDigit(text[i])) {
      normalised += text[i++];
      ++digits;
    }
  }
  // Digits on either side of the point count: "5." and ".5" pass, "-." does not.
  if (digits == 0) return std::monostate{};
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    // strtod knows no D exponent, so 1D3 is handed over as 1e3.
    normalised += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normalised += text[i++];
    int exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
      normalised += text[i++];
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::monostate{};
  }
  if (i != text.size()) return std::monostate{};
  const double value = std::strtod(normalised.c_str(), nullptr);
  // 1e39 fits a double but not a float, so the range is checked before the cast; 1e999 is already
  // infinite here.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    return NumberOverflow{};
  }
  return static_cast<float>(value);
}

}  // namespace jorkki
