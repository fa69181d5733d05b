/*
 * Runs a command string as a loop that reads one letter, then the counts that letter takes, and
 * acts at once on the pixels and the caller's pen. Nothing is rolled back, so a string that fails
 * midway leaves its earlier lines, fills, pen position and colour in place. The reader only splits
 * the string; the limits on colours and coordinates are checked in the loop.
 */
#include "console/draw_macro.h"

#include <optional>

namespace jorkki {
namespace {

constexpr int kLargestCount = 32767;  // counts and coordinates are 16-bit on the PC

/// Reads the command string one piece at a time, skipping blanks everywhere.
class CommandReader {
 public:
  explicit CommandReader(std::string_view text) : text_(text) {}

  /// The next command letter in upper case, or nothing at the end of the string.
  std::optional<char> letter() {
    skipBlanks();
    if (pos_ == text_.size()) return std::nullopt;
    const char c = text_[pos_++];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }

  /// A decimal count when one follows; `tooLarge` tells a count past the largest allowed.
  std::optional<int> number(bool& tooLarge) {
    skipBlanks();
    std::optional<int> value;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      const int digit = text_[pos_++] - '0';
      const int sofar = value.value_or(0);
      // Tested before multiplying, so the int cannot overflow: 3276 followed by 7 gives 32767, but
      // followed by 8 it compares 3276 with 3275 and is too large. From then on the value stays
      // 32767 while the remaining digits are consumed.
      if (sofar > (kLargestCount - digit) / 10) tooLarge = true;
      value = tooLarge ? kLargestCount : sofar * 10 + digit;
    }
    return value;
  }

  bool comma() {
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ',') {
      ++pos_;
      return true;
    }
    return false;
  }

 private:
  void skipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

struct Direction {
  char letter;
  int dx;
  int dy;
};

constexpr Direction kDirections[] = {
    {'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
    {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1},
};

const Direction* directionOf(char letter) {
  for (const Direction& d : kDirections) {
    if (d.letter == letter) return &d;
  }
  return nullptr;
}

bool inCoordinateRange(std::int64_t v) { return v >= -32768 && v <= 32767; }

}  // namespace

bool runDrawMacro(std::string_view commands, Framebuffer& pixels, DrawPen& pen) {
  CommandReader reader(commands);
  // The effect of B outlasts any C or P after it and ends with the next move.
  bool moveOnly = false;
  bool tooLarge = false;
  while (const auto letter = reader.letter()) {
    if (*letter == 'B') {
      moveOnly = true;
    } else if (const Direction* d = directionOf(*letter)) {
      const int n = reader.number(tooLarge).value_or(1);
      const std::int64_t x = pen.at.x + static_cast<std::int64_t>(d->dx) * n;
      const std::int64_t y = pen.at.y + static_cast<std::int64_t>(d->dy) * n;
      // Checked before drawing, so a refused move leaves neither a line nor a moved pen.
      if (tooLarge || !inCoordinateRange(x) || !inCoordinateRange(y)) return false;
      const Point to{static_cast<int>(x), static_cast<int>(y)};
      if (!moveOnly) drawLine(pixels, pen.at, to, pen.colour);
      pen.at = to;
      moveOnly = false;
    } else if (*letter == 'C') {
      const auto colour = reader.number(tooLarge);
      // A count too large arrives as 32767, so the colour limit refuses it without a look at
      // tooLarge.
      if (!colour || *colour > 15) return false;
      pen.colour = static_cast<std::uint8_t>(*colour);
    } else if (*letter == 'P') {
      const auto paint = reader.number(tooLarge);
      if (!paint || !reader.comma()) return false;
      const auto border = reader.number(tooLarge);
      if (!border || *paint > 15 || *border > 15) return false;
      // Reached only with both colours valid, so a malformed P paints nothing.
      floodFill(pixels, pen.at, static_cast<std::uint8_t>(*paint),
                static_cast<std::uint8_t>(*border));
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace jorkki
