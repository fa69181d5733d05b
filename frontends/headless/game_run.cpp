#include "frontends/headless/game_run.h"

#include <algorithm>

#include "shell/game_loop.h"

namespace jorkki {

GameRun::GameRun() = default;

void GameRun::play(Scene first) {
  runUntilTheScriptEnds(
      [&](const SceneObserver& observe) { return runScenes(game, first, observe); });
}

void GameRun::playFromStart() {
  runUntilTheScriptEnds([&](const SceneObserver& observe) { return playGame(game, observe); });
}

void GameRun::playFromStartFollowing(const std::vector<std::string>& steps,
                                     const std::function<void(const Wait& wait)>& onWait) {
  std::size_t next = 0;
  display.respondWith([&](HeadlessDisplay& d, const Wait& wait) {
    if (onWait) onWait(wait);
    if (next < steps.size() && steps[next] == "!") {
      d.stop();  // draws what a tone or a pause shows, which would otherwise pass by itself
    } else if (!wait.keyEndsIt()) {
      d.letTimePass();
    } else if (next == steps.size()) {
      if (wait.deadline) {
        d.letTimePass();
      } else {
        d.stop();
      }
    } else if (const std::string& step = steps[next++]; step == ".") {
      d.modifier();
    } else if (step == "~") {
      d.letTimePass();
    } else {
      d.answer(step);
    }
  });
  playFromStart();
  display.respondWith(nullptr);
}

void GameRun::runUntilTheScriptEnds(const std::function<int(const SceneObserver&)>& playing) {
  const SceneObserver observe = [this](Scene scene) { visited.push_back(scene); };
  try {
    // Stays unassigned when ScriptFinished cuts the run short.
    exitStatus = playing(observe);
  } catch (const ScriptFinished&) {
  }
}

bool GameRun::entered(Scene scene) const {
  return std::find(visited.begin(), visited.end(), scene) != visited.end();
}

int GameRun::timesEntered(Scene scene) const {
  return static_cast<int>(std::count(visited.begin(), visited.end(), scene));
}

std::string GameRun::describe() const {
  std::string out = "scenes:";
  for (Scene s : visited) {
    out += ' ';
    out += sceneName(s);
  }
  out += "\nscreen:\n";
  out += dumpText(screen());
  return out;
}

}  // namespace jorkki
