// Bytes the terminal front end writes for the title screen and one typed character, side by
// side with ncurses drawing the same screen and with the lower bounds (bench/screen_bytes.h).
#include <cstdio>
#include <utility>

#include "bench/screen_bytes.h"
#include "frontends/headless/game_run.h"
#include "frontends/terminal/renderer.h"

namespace jorkki {
namespace {

using bench::CursesScreen;
using bench::lowerBound;

// No keys are fed to this run, and the screen is returned by value, so it outlives the GameRun
// that drew it.
TextScreen titleScreen() {
  GameRun run;
  run.playFromStart();
  return run.screen();
}

void report() {
  const TextScreen title = titleScreen();
  std::printf("Full title screen (80 x 25, first paint), bytes; %s, REP %s:\n", bench::kTerm,
              bench::renderOptionsFor(ColorDepth::TrueColor).repeatsCharacters ? "on" : "off");
  std::printf("%-12s %8s %12s %6s %10s %6s\n", "colours", "bytes", "every cell", "ratio",
              "ink only", "ratio");
  // A ratio is the bytes written over the bound: 6000 bytes against a bound of 5000 print as 1.20.
  const auto row = [](const char* name, double bytes, double all, double ink) {
    std::printf("%-12s %8.0f %12.0f %6.2f %10.0f %6.2f\n", name, bytes, all, bytes / all, ink,
                bytes / ink);
  };
  for (const auto& [name, depth] :
       {std::pair{"24-bit", ColorDepth::TrueColor}, std::pair{"256", ColorDepth::Palette256},
        std::pair{"16", ColorDepth::Ansi16}}) {
    // A new renderer for each depth, so that no row gains from what an earlier one has painted.
    TerminalRenderer renderer(bench::renderOptionsFor(depth));
    row(name, static_cast<double>(renderer.render(title, true).size()),
        static_cast<double>(lowerBound(title, depth, 25, false)),
        static_cast<double>(lowerBound(title, depth, 25, true)));
  }
  // Kept for the typed character below: it has to draw the title first, or its count there would
  // not be for one change.
  CursesScreen curses;
  const long cursesTitle = curses.draw(title, 25);
  row("256 ncurses", static_cast<double>(cursesTitle),
      static_cast<double>(lowerBound(title, ColorDepth::Palette256, 25, false)),
      static_cast<double>(lowerBound(title, ColorDepth::Palette256, 25, true)));

  TerminalRenderer renderer(bench::renderOptionsFor(ColorDepth::TrueColor));
  TextScreen typed = title;
  // The result is dropped: this paint only gives the renderer the title as the screen that the
  // next one follows.
  renderer.render(typed, true);
  // The typed cell takes its attribute from the cell to its left, so the cursor must not stand in
  // column 0.
  typed.at(typed.cursor.row, typed.cursor.col) =
      Cell{'1', typed.at(typed.cursor.row, typed.cursor.col - 1).attr};
  ++typed.cursor.col;
  std::printf("\nOne typed character at the menu's prompt, bytes: jorkki %zu, ncurses %ld\n",
              renderer.render(typed, true).size(), curses.draw(typed, 25));
}

}  // namespace
}  // namespace jorkki

int main() { jorkki::report(); }
