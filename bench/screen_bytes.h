// What the byte counts are set beside: ncurses drawing the same screens, and the lower
// bound (every cell's glyph in reading order plus one colour change wherever the colour
// changes, with no cursor moves at all).
#pragma once

#include <locale.h>
#include <ncurses.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "console/screen.h"
#include "frontends/terminal/colors.h"
#include "frontends/terminal/glyphs.h"
#include "frontends/terminal/renderer.h"

namespace jorkki::bench {

/// The terminal both draw for: ncurses takes its terminfo entry, which has rep, and the
/// renderer repeats characters (REP) unless `repeats` says otherwise: xterm, asked at start-up
/// as the game asks, repeats as its entry says.
constexpr const char* kTerm = "xterm-256color";

inline RenderOptions renderOptionsFor(ColorDepth depth, std::optional<bool> repeats = {}) {
  RenderOptions options{depth, true, 25, true, true, true};
  options.repeatsCharacters = repeats.value_or(true);
  return options;
}

/// Whether a terminal shows the two cells alike: a blank shows only its background.
inline bool looksAlike(Cell a, Cell b) {
  if (isBlankGlyph(a.ch) && isBlankGlyph(b.ch)) return backgroundOf(a.attr) == backgroundOf(b.attr);
  return a == b;
}

/// The bound for bringing the terminal from `before` (none: nothing known) to `screen`: only
/// the cells that look different count. `inkOnly`: only the cells with a glyph count, as if
/// the blanks and their background came free.
inline std::size_t lowerBound(const TextScreen& screen, ColorDepth depth, int rows, bool inkOnly,
                              const TextScreen* before = nullptr) {
  const GlyphTable glyphs(true);
  std::size_t bytes = 0;
  int fg = -1, bg = -1;
  bool penFree = before != nullptr;  // after a screen the pen may already be right
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell c = screen.at(row, col);
      if (before != nullptr && looksAlike(c, before->at(row, col))) continue;
      const bool blank = isBlankGlyph(c.ch);
      if (blank && inkOnly) continue;
      const int wantFg = foregroundOf(c.attr), wantBg = backgroundOf(c.attr);
      if (penFree) {
        fg = wantFg;
        bg = wantBg;
        penFree = false;
      }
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

/// ncurses in 256 colours (its terminfo has no 24-bit xterm by default) drawing screen after
/// screen into a file: every cell with the same glyph and the nearest palette colours, the
/// cursor where the game has it. ncurses keeps what it drew and sends only the difference.
class CursesScreen {
 public:
  CursesScreen() {
    setlocale(LC_ALL, "C.UTF-8");
    setenv("LINES", "25", 1);  // its terminfo says 24
    setenv("COLUMNS", "80", 1);
    out_ = tmpfile();
    in_ = fopen("/dev/null", "r");
    screen_ = newterm(kTerm, out_, in_);
    set_term(screen_);
    start_color();
    refresh();  // its own clearing of the screen, not counted
    fflush(out_);
  }
  ~CursesScreen() {
    endwin();
    delscreen(screen_);
    fclose(in_);
    fclose(out_);
  }
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  /// The next draw repaints everything from a cleared screen, as after an outside program.
  void repaintAll() { clearok(curscr, TRUE); }

  /// Bytes ncurses writes to bring its terminal to `screen`.
  long draw(const TextScreen& screen, int rows) {
    const long start = ftell(out_);
    for (int row = 1; row <= rows; ++row) {
      for (int col = 1; col <= TextScreen::kColumns; ++col) {
        const Cell c = screen.at(row, col);
        attrset(COLOR_PAIR(pairFor(foregroundOf(c.attr), backgroundOf(c.attr))));
        mvaddstr(row - 1, col - 1, glyphs_.bytes(c.ch).c_str());
      }
    }
    curs_set(screen.cursorVisible ? 1 : 0);
    move(screen.cursor.row - 1, std::min(screen.cursor.col, TextScreen::kColumns) - 1);
    refresh();
    fflush(out_);
    return ftell(out_) - start;
  }

 private:
  short pairFor(int fg, int bg) {
    const auto key = std::make_pair(fg, bg);
    auto it = pairs_.find(key);
    if (it == pairs_.end()) {
      const auto n = static_cast<short>(pairs_.size() + 1);
      init_pair(n, static_cast<short>(nearestPaletteIndex(fg)),
                static_cast<short>(nearestPaletteIndex(bg)));
      it = pairs_.emplace(key, n).first;
    }
    return it->second;
  }

  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  SCREEN* screen_ = nullptr;
  std::map<std::pair<int, int>, short> pairs_;
  const GlyphTable glyphs_{true};
};

}  // namespace jorkki::bench
