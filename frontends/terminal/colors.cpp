#include "frontends/terminal/colors.h"

#include "console/palette.h"

namespace jorkki {
namespace {

// The PC numbers its colours blue-green-red, ANSI red-green-blue.
constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int squaredDistance(Rgb a, int r, int g, int b) {
  const int dr = a.r - r, dg = a.g - g, db = a.b - b;
  return dr * dr + dg * dg + db * db;
}

std::string rgbParameters(int base, int pcColor) {
  const Rgb c = kPcPalette[static_cast<std::size_t>(pcColor)];
  return std::to_string(base) + ";2;" + std::to_string(c.r) + ';' + std::to_string(c.g) + ';' +
         std::to_string(c.b);
}

}  // namespace

std::optional<ColorDepth> colorDepthNamed(std::string_view word) {
  if (word == "truecolor" || word == "24bit") return ColorDepth::TrueColor;
  if (word == "256") return ColorDepth::Palette256;
  if (word == "16") return ColorDepth::Ansi16;
  return std::nullopt;
}

ColorDepth colorDepthFrom(const ColorClues& clues) {
  const std::optional<bool> answer = clues.insideGnuScreen ? std::nullopt : clues.directColor;
  if (answer == true) return ColorDepth::TrueColor;
  if (!answer && !clues.insideGnuScreen &&
      (clues.colorterm == "truecolor" || clues.colorterm == "24bit")) {
    return ColorDepth::TrueColor;
  }
  if (!answer && clues.term.ends_with("-direct")) return ColorDepth::TrueColor;
  if (answer == false && clues.paletteColor) return ColorDepth::Palette256;
  if (clues.term.find("256color") != std::string_view::npos) return ColorDepth::Palette256;
  return ColorDepth::Ansi16;
}

int nearestPaletteIndex(int pcColor) {
  const Rgb c = kPcPalette[static_cast<std::size_t>(pcColor)];
  constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};
  int best = 16, bestDistance = 1 << 30;
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        const int d = squaredDistance(c, kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]);
        // Red 170, green 0, blue 0 is nearest to level 175, so r = 3 and the index is 16 + 36 * 3
        // = 124.
        if (d < bestDistance) bestDistance = d, best = 16 + 36 * r + 6 * g + b;
      }
    }
  }
  for (int i = 0; i < 24; ++i) {
    const int level = 8 + 10 * i;
    const int d = squaredDistance(c, level, level, level);
    // Strictly less, so on a tie the cube entry found earlier stays.
    if (d < bestDistance) bestDistance = d, best = 232 + i;
  }
  return best;
}

std::string colorParameters(ColorDepth depth, int pcColor, ColorLayer layer) {
  const bool back = layer == ColorLayer::Background;
  switch (depth) {
    case ColorDepth::TrueColor:
      return rgbParameters(back ? 48 : 38, pcColor);
    case ColorDepth::Palette256:
      return (back ? "48;5;" : "38;5;") + std::to_string(nearestPaletteIndex(pcColor));
    case ColorDepth::Ansi16:
      break;
  }
  const int base = pcColor < 8 ? (back ? 40 : 30) : (back ? 100 : 90);
  // Colour 4 becomes 31 in front and 41 behind; its bright partner 12 becomes 91 and 101.
  return std::to_string(base + kAnsiOrder[pcColor % 8]);
}

}  // namespace jorkki
