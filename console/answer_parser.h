// How a typed line becomes the answer of inputLine or the number of inputNumber.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace jorkki {

/// Leading blanks go; a line opening with a double quote is taken up to the next one (blanks
/// kept, only blanks may follow it); otherwise up to the end, trailing blanks removed. A comma
/// outside quotes makes the line invalid: one value is expected. Nothing when invalid.
std::optional<std::string> parseAnswer(std::string_view line);

struct NumberOverflow {};

/// A decimal number (sign, digits, point, fraction, exponent E or D) between blanks; an empty
/// or all-blank line is 0. Nothing when invalid, NumberOverflow when beyond single precision.
std::variant<std::monostate, float, NumberOverflow> parseNumber(std::string_view line);

}  // namespace jorkki
