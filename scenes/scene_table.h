// Which code runs each scene. Each story area adds its own scenes; the shell builds the whole
// table (allScenes, shell/game_loop.h).
#pragma once

#include <array>

#include "scenes/game.h"
#include "scenes/scene.h"

namespace jorkki {

/// Runs one scene from its first step and names the scene that follows.
using SceneStep = Scene (*)(Game&);

class SceneTable {
 public:
  void add(Scene scene, SceneStep step) { steps_[static_cast<std::size_t>(scene)] = step; }
  SceneStep find(Scene scene) const { return steps_[static_cast<std::size_t>(scene)]; }

 private:
  std::array<SceneStep, kSceneCount> steps_{};
};

// One function a story area.
void addBeachScenes(SceneTable& table);
void addHotelScenes(SceneTable& table);
void addToiletScenes(SceneTable& table);
void addMoneyScenes(SceneTable& table);
void addPrisonScenes(SceneTable& table);
void addCourthouseScenes(SceneTable& table);
void addFlightToSwitzerlandScenes(SceneTable& table);
void addUsaScenes(SceneTable& table);
void addSwitzerlandScenes(SceneTable& table);
void addChinaScenes(SceneTable& table);
void addRussiaScenes(SceneTable& table);
void addSpaceScenes(SceneTable& table);
void addFinlandScenes(SceneTable& table);

}  // namespace jorkki
