// Checks of what a terminal emulator shows against the screen model.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "console/cp437.h"
#include "console/palette.h"
#include "emulated_terminal.h"
#include "frontends/headless/game_run.h"
#include "frontends/terminal/renderer.h"

namespace jorkki::testing {

// Holds an emulated terminal against the text screen model, cell by cell. showsScreen works out
// the glyph, foreground and background that each model cell should give and asks colorIs whether
// the emulator holds that colour at the chosen depth. It gathers the differences into one
// assertion result, and titleScreen supplies a real screen to compare with.
inline bool colorIs(const VTermColor& got, ColorDepth depth, int pc) {
  // PC colours have blue in bit 0 and red in bit 2, ANSI the other way round; bit 3, brightness,
  // stays. PC 12 gives kAnsiOrder[4] + 8 = 9.
  constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // A default colour fails even if it looks right, because the renderer must have set the colour
  // itself.
  if (VTERM_COLOR_IS_DEFAULT_FG(&got) || VTERM_COLOR_IS_DEFAULT_BG(&got)) return false;
  switch (depth) {
    case ColorDepth::TrueColor: {
      const Rgb want = kPcPalette[static_cast<std::size_t>(pc)];
      return VTERM_COLOR_IS_RGB(&got) && got.rgb.red == want.r && got.rgb.green == want.g &&
             got.rgb.blue == want.b;
    }
    case ColorDepth::Palette256:
      return VTERM_COLOR_IS_INDEXED(&got) && got.indexed.idx == nearestPaletteIndex(pc);
    case ColorDepth::Ansi16:
      return VTERM_COLOR_IS_INDEXED(&got) && got.indexed.idx == kAnsiOrder[pc % 8] + (pc & 8);
  }
  return false;
}

/// Every cell of rows 1..rows matches the model; the blink is shown as the given half.
inline ::testing::AssertionResult showsScreen(const EmulatedTerminal& term,
                                              const TextScreen& screen,
                                              const RenderOptions& options, bool blinkOn = true) {
  std::ostringstream errors;
  int mismatches = 0;
  for (int row = 1; row <= options.rows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell want = screen.at(row, col);
      const VTermScreenCell got = term.cell(row, col);
      // Nothing of such a cell's foreground can be seen, so only its blank glyph and its
      // background are checked.
      const bool hidden =
          want.ch == 0 || want.ch == ' ' || want.ch == 0xFF || (blinks(want.attr) && !blinkOn);
      char32_t glyph = hidden ? U' ' : cp437ToUnicode(want.ch);
      if (!options.utf8 && glyph >= 0x80) glyph = term.glyph(row, col);  // the stand-in
      std::string wrong;
      if (term.glyph(row, col) != glyph) wrong += " glyph";
      if (!options.utf8 && term.glyph(row, col) >= 0x80) wrong += " non-ascii";
      if (!hidden && !colorIs(got.fg, options.depth, foregroundOf(want.attr))) wrong += " fg";
      if (!colorIs(got.bg, options.depth, backgroundOf(want.attr))) wrong += " bg";
      if (got.attrs.blink) wrong += " terminal-blink";
      // Every differing cell is counted, but only the first eight are described.
      if (!wrong.empty() && ++mismatches <= 8) {
        errors << "\n  row " << row << " col " << col << ":" << wrong << " (want code "
               << int(want.ch) << " attr " << std::hex << int(want.attr) << std::dec << ", got U+"
               << std::hex << int(term.glyph(row, col)) << std::dec << ")";
      }
    }
  }
  if (mismatches == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << mismatches << " cells differ:" << errors.str();
}

inline TextScreen titleScreen() {
  GameRun run;
  run.playFromStart();
  return run.screen();
}

}  // namespace jorkki::testing
