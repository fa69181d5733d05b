// The PC's 16 colours in the three kinds of terminal colour: exact 24-bit colour, the nearest
// entry of the 256-colour cube, or the 16 ANSI colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jorkki {

enum class ColorDepth { TrueColor, Palette256, Ansi16 };

/// The depth a JORKKI_COLORS word names: "truecolor" (or "24bit"), "256" or "16".
std::optional<ColorDepth> colorDepthNamed(std::string_view word);

/// What tells the depth a terminal offers, the best word first (JORKKI_COLORS, above them all,
/// is applied with the other settings).
struct ColorClues {
  std::optional<bool> directColor;  // the terminal's own answer, when it gave one
  bool paletteColor = false;        // it answered with an entry of the 256-colour palette
  std::string_view colorterm;       // COLORTERM
  std::string_view term;            // TERM
  // Inside GNU screen COLORTERM describes the terminal outside, not screen, which drops 24-bit
  // colour, and so does an answer, which screen passes on from outside: there TERM alone says.
  bool insideGnuScreen = false;
};

/// The depth: the terminal's answer, then COLORTERM, then TERM. A terminal that answered no to
/// 24-bit colour gets what TERM says, whatever COLORTERM claims, or the 256 colours it answered
/// in (mlterm maps a direct colour to the palette and says so, under TERM=xterm).
ColorDepth colorDepthFrom(const ColorClues& clues);

enum class ColorLayer { Foreground, Background };

/// The SGR parameters ("38;2;170;0;0", "38;5;124", "31") that select PC colour 0-15.
std::string colorParameters(ColorDepth depth, int pcColor, ColorLayer layer);

/// The 256-colour index closest to PC colour 0-15 (cube or grey ramp, never the 16 that the
/// user's theme may have changed).
int nearestPaletteIndex(int pcColor);

}  // namespace jorkki
