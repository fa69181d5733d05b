// In-process figures of the core: the whole winning road played headless (the virtual clock
// jumps every wait, so this is the game's own work and nothing else), and the cost of the
// loop that hands one scene to the next.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "frontends/headless/game_run.h"
#include "frontends/headless/winning_road.h"
#include "shell/game_loop.h"

namespace jorkki {
namespace {

const Road& road() {
  static const Road r = winningRoad();
  return r;
}

/// The road must really end the game on the closing screen, or the figure means nothing.
void checkTheRoadWins(const GameRun& run) {
  if (run.exitStatus != 0 || run.current() != Scene::Ending) {
    std::fprintf(stderr, "the winning road did not win:\n%s\n", run.describe().c_str());
    std::exit(1);
  }
}

/// The road in the language of `catalog` (nullptr: Finnish, where nothing is looked up).
void playTheRoad(benchmark::State& state, const Catalog* catalog) {
  std::size_t scenes = 0, presents = 0;
  Micros gameTime = 0;
  for (auto _ : state) {
    GameRun run;
    run.console.setCatalog(catalog);
    road().feedAll(run.display);
    run.playFromStart();
    checkTheRoadWins(run);
    scenes = run.visited.size();
    presents = static_cast<std::size_t>(run.display.presents);
    gameTime = run.display.virtualClock().now();
  }
  state.counters["scenes"] = static_cast<double>(scenes);
  state.counters["screens"] = static_cast<double>(presents);
  state.counters["keys"] = static_cast<double>(road().steps.size());
  // What the road takes in real time when every key comes at once: the pauses no key ends.
  state.counters["pauses_s"] = static_cast<double>(gameTime) / 1e6;
}

void WinningRoadHeadless(benchmark::State& state) { playTheRoad(state, nullptr); }
BENCHMARK(WinningRoadHeadless)->Unit(benchmark::kMillisecond);

// The same road in English: every text printed is looked up in the translation's table.
void WinningRoadHeadlessInEnglish(benchmark::State& state) {
  playTheRoad(state, findCatalog("en"));
}
BENCHMARK(WinningRoadHeadlessInEnglish)->Unit(benchmark::kMillisecond);

// Two scenes that only name each other: what is left is the loop, the table and the observer.
int changesLeft = 0;
Scene ping(Game&) {
  if (--changesLeft <= 0) throw ProgramExit{0};
  return Scene::Beach;
}
Scene pong(Game&) { return Scene::MainMenu; }

void MillionSceneChanges(benchmark::State& state) {
  SceneTable table;
  table.add(Scene::MainMenu, ping);
  table.add(Scene::Beach, pong);
  GameRun run;
  std::size_t observed = 0;
  const SceneObserver observe = [&observed](Scene) { ++observed; };
  for (auto _ : state) {
    changesLeft = 500'000;  // each ping and pong: a million scenes in all
    runScenes(run.game, Scene::MainMenu, observe, table);
  }
  benchmark::DoNotOptimize(observed);
}
BENCHMARK(MillionSceneChanges)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jorkki

BENCHMARK_MAIN();
