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

/// The depth a terminal offers. `forced` is JORKKI_COLORS ("truecolor", "256" or "16"; any
/// other value, or none, lets COLORTERM and TERM decide).
ColorDepth colorDepthFrom(std::string_view forced, std::string_view colorterm,
                          std::string_view term);

/// The depth of the terminal we run in, from the environment.
ColorDepth detectColorDepth();

enum class ColorLayer { Foreground, Background };

/// The SGR parameters ("38;2;170;0;0", "38;5;124", "31") that select PC colour 0-15.
std::string colorParameters(ColorDepth depth, int pcColor, ColorLayer layer);

/// The 256-colour index closest to PC colour 0-15 (cube or grey ramp, never the 16 that the
/// user's theme may have changed).
int nearestPaletteIndex(int pcColor);

}  // namespace jorkki
