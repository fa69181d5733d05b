#include "frontends/headless/game_run.h"

#include <algorithm>

#include "shell/game_loop.h"

namespace jorkki {

GameRun::GameRun() = default;

void GameRun::play(Scene first) {
  const auto observe = [this](Scene scene) { visited.push_back(scene); };
  try {
    exitStatus = runScenes(game, first, observe);
  } catch (const ScriptFinished&) {
  }
}

void GameRun::playFromStart() {
  const auto observe = [this](Scene scene) { visited.push_back(scene); };
  try {
    exitStatus = playGame(game, observe);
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
  for (Scene s : visited) out += " " + std::string(sceneName(s));
  out += "\nscreen:\n" + dumpText(screen());
  return out;
}

}  // namespace jorkki
