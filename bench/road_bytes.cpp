// Bytes the terminal front end writes for every screen of the winning road, beside ncurses
// drawing the same screens and the lower bound, and what each costs on a 9,600 baud line.
// The road is played headless; each screen the game shows at a wait goes through the
// renderer exactly as the terminal front end sends it (one render, one write, per screen).
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/screen_bytes.h"
#include "frontends/headless/game_run.h"
#include "frontends/headless/winning_road.h"
#include "frontends/terminal/renderer.h"

namespace jorkki {
namespace {

constexpr double kBytesPerSecondAt9600 = 960.0;  // 8 data bits, a start and a stop bit

struct Measured {
  Scene scene;
  bool echo;  // the echo of one typed character, not a new screen
  std::size_t trueColor, palette256;
  long curses;
  std::size_t bound;
};

struct RoadFigures {
  std::vector<Measured> screens;
  int unmeasured = 0;  // screens drawn just before an outside program took the terminal
};

RoadFigures measureRoad(std::optional<bool> repeats) {
  const Road road = winningRoad();
  GameRun run;
  TerminalRenderer trueColor(bench::renderOptionsFor(ColorDepth::TrueColor, repeats));
  TerminalRenderer palette256(bench::renderOptionsFor(ColorDepth::Palette256, repeats));
  bench::CursesScreen curses;
  std::optional<TextScreen> shown;
  int presentsSeen = 0, suspensionsSeen = 0;
  bool lastStepTyped = false;
  std::size_t next = 0;
  RoadFigures figures;

  const auto measure = [&] {
    const HeadlessDisplay& d = run.display;
    if (d.suspensions != suspensionsSeen) {  // the terminal front end repaints after one
      figures.unmeasured += d.suspensions - suspensionsSeen;
      suspensionsSeen = d.suspensions;
      trueColor.invalidate();
      palette256.invalidate();
      curses.repaintAll();
      shown.reset();
    }
    if (d.presents == presentsSeen) return;
    presentsSeen = d.presents;
    const Screen& s = d.lastScreen();
    Measured m{
        run.current(),
        lastStepTyped,
        trueColor.render(s, true).size(),
        palette256.render(s, true).size(),
        curses.draw(s.text, 25),
        bench::lowerBound(s.text, ColorDepth::TrueColor, 25, false, shown ? &*shown : nullptr)};
    shown = s.text;
    if (m.trueColor > 0 || m.curses > 0) figures.screens.push_back(m);
  };
  run.display.respondWith([&](HeadlessDisplay& d, const Wait&) {
    measure();
    if (next == road.steps.size()) return;
    lastStepTyped = road.steps[next].typesACharacter();
    road.feed(d, next++);
  });
  run.playFromStart();
  measure();  // the closing screen, as the program ends
  if (run.exitStatus != 0 || run.current() != Scene::Ending) {
    std::fprintf(stderr, "the winning road did not win:\n%s\n", run.describe().c_str());
    std::exit(1);
  }
  return figures;
}

struct Summary {
  std::size_t count = 0;
  double trueColor = 0, palette256 = 0, curses = 0, bound = 0;
  double minTrueColor = 1e9, maxTrueColor = 0, maxRatio = 0;
};

Summary summarise(const std::vector<Measured>& all, bool echoes) {
  Summary s;
  for (const Measured& m : all) {
    if (m.echo != echoes) continue;
    ++s.count;
    s.trueColor += static_cast<double>(m.trueColor);
    s.palette256 += static_cast<double>(m.palette256);
    s.curses += static_cast<double>(m.curses);
    s.bound += static_cast<double>(m.bound);
    s.minTrueColor = std::min(s.minTrueColor, static_cast<double>(m.trueColor));
    s.maxTrueColor = std::max(s.maxTrueColor, static_cast<double>(m.trueColor));
    if (m.curses > 0) {
      s.maxRatio =
          std::max(s.maxRatio, static_cast<double>(m.palette256) / static_cast<double>(m.curses));
    }
  }
  return s;
}

void report(bool everyScreen, std::optional<bool> repeats) {
  std::printf(
      "for %s, REP %s\n", bench::kTerm,
      bench::renderOptionsFor(ColorDepth::TrueColor, repeats).repeatsCharacters ? "on" : "off");
  const RoadFigures figures = measureRoad(repeats);
  if (everyScreen) {
    std::printf("%-3s %-20s %-6s %7s %7s %7s %7s %8s\n", "#", "scene", "kind", "24-bit", "256",
                "ncurses", "bound", "9600 bd");
    int n = 0;
    for (const Measured& m : figures.screens) {
      std::printf("%-3d %-20s %-6s %7zu %7zu %7ld %7zu %6.0fms\n", ++n,
                  std::string(sceneName(m.scene)).c_str(), m.echo ? "echo" : "screen", m.trueColor,
                  m.palette256, m.curses, m.bound,
                  1000.0 * static_cast<double>(m.trueColor) / kBytesPerSecondAt9600);
    }
    std::printf("\n");
  }
  for (const bool echoes : {false, true}) {
    const Summary s = summarise(figures.screens, echoes);
    std::printf(
        "%-26s %3zu: 24-bit %6.0f (per one %.0f-%.0f, %.0f ms at 9600 baud at most), "
        "256 %6.0f, ncurses %6.0f, bound %6.0f; 256/ncurses %.2f (worst one %.2f)\n",
        echoes ? "typed characters (echoes)" : "screens of the winning road", s.count, s.trueColor,
        s.minTrueColor, s.maxTrueColor, 1000.0 * s.maxTrueColor / kBytesPerSecondAt9600,
        s.palette256, s.curses, s.bound, s.palette256 / s.curses, s.maxRatio);
  }
  std::printf("screens drawn just before an outside program (not measured): %d\n",
              figures.unmeasured);
}

}  // namespace
}  // namespace jorkki

// --every-screen: a line a screen; --rep=0 or --rep=1: the renderer repeats characters or
// not, whatever the terminfo entry says.
int main(int argc, char** argv) {
  bool everyScreen = false;
  std::optional<bool> repeats;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--every-screen") everyScreen = true;
    if (arg == "--rep=0" || arg == "--rep=1") repeats = arg == "--rep=1";
  }
  jorkki::report(everyScreen, repeats);
}
