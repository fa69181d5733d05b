// What the terminal can show, asked at start-up rather than guessed from its name, and the
// settings in the environment that override the answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/terminal/colors.h"
#include "frontends/terminal/key_decoder.h"

namespace jorkki {

struct TerminalCapabilities {
  bool sixel = false;          // the device attributes list 4
  bool kittyGraphics = false;  // the kitty graphics query was answered OK
  bool kittyKeyboard = false;  // the kitty keyboard protocol answered its flags
  int cellWidth = 0;           // pixels; 0 when the terminal did not say
  int cellHeight = 0;
  ColorDepth depth = ColorDepth::Ansi16;
  bool utf8 = true;
  bool answered = false;           // the device attributes came back (so every answer is in)
  bool repeatsCharacters = false;  // REP (CSI n b): the probe's repeat moved the cursor
  // A direct colour set and read back (DECRQSS) came back as set; unknown where the terminal
  // cannot be asked.
  std::optional<bool> directColor;
  // The colour came back as an entry of the 256-colour palette (38;5;n): it takes those.
  bool paletteColor = false;
  bool cursorColor = false;  // the terminal told its cursor's colour (OSC 12), so it takes one
  // The cursor's style as the terminal told it (DECRQSS): what the game puts back at the end.
  std::optional<int> cursorStyle{};
  // The sixel display mode (DECSDM, private mode 80) as the terminal reported it: 0 when it
  // did not say (or does not know the mode), else 1 set, 2 reset, 3 always set, 4 always reset.
  int sixelDisplayMode = 0;
};

/// JORKKI_* settings; each unset one leaves the choice to the terminal's answers.
struct TerminalSettings {
  std::optional<ColorDepth> depth;      // JORKKI_COLORS=truecolor|256|16
  std::optional<bool> utf8;             // JORKKI_CHARSET=utf8|ascii
  bool ask = true;                      // JORKKI_QUERY=0: ask the terminal nothing
  bool kittyKeyboard = true;            // JORKKI_KITTY_KEYS=0: keep the legacy keyboard
  std::optional<std::string> pictures;  // JORKKI_GRAPHICS=sixel|kitty|text
  std::optional<bool> repeat;           // JORKKI_REP=1|0: the terminal repeats characters
  bool mute = false;                    // JORKKI_MUTE set (but not to 0): no tones, no bell

  using Lookup = std::function<const char*(const char*)>;
  static TerminalSettings from(const Lookup& getenv);
  static TerminalSettings fromEnvironment();
};

/// Whether the locale (LC_ALL, else LC_CTYPE, else LANG) is a UTF-8 one.
bool utf8Locale(const TerminalSettings::Lookup& getenv);

/// The questions, in one write: the repeat probe, the kitty keyboard and graphics, the cell
/// size, whether a direct colour is taken (an SGR set, read back and reset), the cursor's
/// colour and style, the sixel display mode, and the device attributes. The device attributes go
/// last: every terminal answers them, and answers in order, so their reply means that no other
/// reply is still on its way. The Linux console gets only the repeat probe and that one (it would
/// print the others).
///
/// The repeat probe (unless `repeatGlyph` is empty): at column 1 of the cursor's row the glyph
/// and a REP of two, then a cursor position report. A terminal that repeats answers column 4;
/// one that ignores REP answers 2, and a terminal in between (tmux, mosh, screen) that drops
/// the repeat says so too, whatever TERM claims. The row is erased at the end of the write: the
/// first paint clears the screen, and a terminal that keeps what a clear wipes (VTE puts it in
/// its scrollback) keeps nothing of the probe.
std::string capabilityQuestions(std::string_view term, std::string_view repeatGlyph = {});

/// Whether SGR parameters reported back hold the direct colour the questions set.
bool reportsTheProbeColor(const std::vector<int>& parameters);

/// Takes one reply into `caps`. The only cursor position asked at start-up is the probe's.
void takeReply(const TerminalReply& reply, TerminalCapabilities& caps);

struct CellSize {
  int width = 0;  // pixels
  int height = 0;
  friend bool operator==(const CellSize&, const CellSize&) = default;
};

/// A character cell's size from the terminal's size in pixels and in cells (TIOCGWINSZ), for a
/// terminal that does not tell it; 0 x 0 where the pixels give none. xterm counts its internal
/// border in the pixels, the same on every side (2 pixels by default, any number with -b): the
/// largest cell that leaves as many pixels over across as down, an even number, is the one.
/// Where no cell does, the pixels are shared out in whole cells, rounded down.
CellSize cellSizeFromPixels(int widthPixels, int heightPixels, int columns, int rows);

/// The settings' word over the answers.
void applySettings(const TerminalSettings& settings, TerminalCapabilities& caps);

}  // namespace jorkki
