// The program's one loop: start-up, then the current scene runs and names its successor until
// a scene ends the program. Nothing nests, so the stack stays flat however long anyone plays.
#pragma once

#include <functional>

#include "scenes/game.h"
#include "scenes/scene.h"
#include "scenes/scene_table.h"

namespace jorkki {

using SceneObserver = std::function<void(Scene)>;

/// Runs scenes from `first` until the program ends; returns the exit status.
int runScenes(Game& game, Scene first, const SceneObserver& observer = {});
int runScenes(Game& game, Scene first, const SceneObserver& observer, const SceneTable& scenes);

/// The whole program: the intro animation, then the scenes from the main menu.
int playGame(Game& game, const SceneObserver& observer = {});

}  // namespace jorkki
