// Bytes the terminal front end writes, side by side with ncurses drawing the same screen and
// with the lower bound: every cell's glyph in reading order plus one colour change wherever
// the colour changes, with no cursor moves at all.
#include <locale.h>
#include <ncurses.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "console/cp437.h"
#include "frontends/headless/game_run.h"
#include "frontends/terminal/renderer.h"

namespace jorkki {
namespace {

TextScreen titleScreen() {
  GameRun run;
  run.playFromStart();
  return run.screen();
}

/// `inkOnly`: only the cells with a glyph count, as if the terminal's blank were the
/// screen's background already (the bound that ignores painting the background at all).
std::size_t lowerBound(const TextScreen& screen, ColorDepth depth, int rows, bool inkOnly) {
  const GlyphTable glyphs(true);
  std::size_t bytes = 0;
  int fg = -1, bg = -1;
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell c = screen.at(row, col);
      const bool blank = isBlankGlyph(c.ch);
      if (blank && inkOnly) continue;
      const int wantFg = foregroundOf(c.attr), wantBg = backgroundOf(c.attr);
      const bool fgChanges = !blank && wantFg != fg, bgChanges = wantBg != bg;
      if (fgChanges || bgChanges) {
        bytes += 3;  // ESC [ ... m
        if (fgChanges) bytes += colorParameters(depth, wantFg, ColorLayer::Foreground).size();
        if (bgChanges) bytes += colorParameters(depth, wantBg, ColorLayer::Background).size();
        if (fgChanges && bgChanges) bytes += 1;
        if (fgChanges) fg = wantFg;
        bg = wantBg;
      }
      bytes += glyphs.bytes(c.ch).size();
    }
  }
  return bytes;
}

struct CursesBytes {
  long title = 0;
  long typed = 0;
};

/// ncurses in 256 colours (its terminfo has no 24-bit xterm by default), every cell drawn with
/// the same glyph and the nearest palette colours.
CursesBytes cursesBytes(const TextScreen& screen, int rows) {
  setlocale(LC_ALL, "C.UTF-8");
  FILE* out = tmpfile();
  FILE* in = fopen("/dev/null", "r");
  SCREEN* s = newterm("xterm-256color", out, in);
  set_term(s);
  start_color();
  refresh();  // its own clearing of the screen, not counted
  fflush(out);
  const long start = ftell(out);
  std::map<std::pair<int, int>, short> pairs;
  const GlyphTable glyphs(true);
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell c = screen.at(row, col);
      const auto key = std::make_pair(foregroundOf(c.attr), backgroundOf(c.attr));
      auto it = pairs.find(key);
      if (it == pairs.end()) {
        const auto n = static_cast<short>(pairs.size() + 1);
        init_pair(n, static_cast<short>(nearestPaletteIndex(key.first)),
                  static_cast<short>(nearestPaletteIndex(key.second)));
        it = pairs.emplace(key, n).first;
      }
      attrset(COLOR_PAIR(it->second));
      mvaddstr(row - 1, col - 1, glyphs.bytes(c.ch).c_str());
    }
  }
  refresh();
  fflush(out);
  CursesBytes result;
  result.title = ftell(out) - start;
  const Cell prompt = screen.at(screen.cursor.row, screen.cursor.col - 1);
  const short promptPair = pairs[{foregroundOf(prompt.attr), backgroundOf(prompt.attr)}];
  attrset(COLOR_PAIR(promptPair));
  mvaddstr(screen.cursor.row - 1, screen.cursor.col - 1, "1");
  refresh();
  fflush(out);
  result.typed = ftell(out) - start - result.title;
  endwin();
  delscreen(s);
  fclose(in);
  fclose(out);
  return result;
}

void report() {
  const TextScreen title = titleScreen();
  std::printf("Full title screen (80 x 25, first paint), bytes:\n");
  std::printf("%-12s %8s %12s %6s %10s %6s\n", "colours", "bytes", "every cell", "ratio",
              "ink only", "ratio");
  const auto row = [](const char* name, double bytes, double all, double ink) {
    std::printf("%-12s %8.0f %12.0f %6.2f %10.0f %6.2f\n", name, bytes, all, bytes / all, ink,
                bytes / ink);
  };
  for (const auto& [name, depth] :
       {std::pair{"24-bit", ColorDepth::TrueColor}, std::pair{"256", ColorDepth::Palette256},
        std::pair{"16", ColorDepth::Ansi16}}) {
    TerminalRenderer renderer(RenderOptions{depth, true, 25});
    row(name, static_cast<double>(renderer.render(title, true).size()),
        static_cast<double>(lowerBound(title, depth, 25, false)),
        static_cast<double>(lowerBound(title, depth, 25, true)));
  }
  const CursesBytes curses = cursesBytes(title, 25);
  row("256 ncurses", static_cast<double>(curses.title),
      static_cast<double>(lowerBound(title, ColorDepth::Palette256, 25, false)),
      static_cast<double>(lowerBound(title, ColorDepth::Palette256, 25, true)));

  TerminalRenderer renderer(RenderOptions{ColorDepth::TrueColor, true, 25});
  TextScreen typed = title;
  renderer.render(typed, true);
  typed.at(typed.cursor.row, typed.cursor.col) =
      Cell{'1', typed.at(typed.cursor.row, typed.cursor.col - 1).attr};
  ++typed.cursor.col;
  std::printf("\nOne typed character at the menu's prompt, bytes: jorkki %zu, ncurses %ld\n",
              renderer.render(typed, true).size(), curses.typed);
}

}  // namespace
}  // namespace jorkki

int main() { jorkki::report(); }
