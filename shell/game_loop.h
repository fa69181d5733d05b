// The program's one loop: start-up, then the current scene runs and names its successor until
// a scene ends the program. Nothing nests, so the stack stays flat however long anyone plays.
#pragma once

#include <functional>

#include "scenes/game.h"
#include "scenes/scene.h"
#include "scenes/scene_table.h"

namespace jorkki {

using SceneObserver = std::function<void(Scene)>;

/// Every scene of the game: the shell's own and each story area's.
const SceneTable& allScenes();

/// Runs scenes from `first` until the program ends; returns the exit status.
int runScenes(Game& game, Scene first, const SceneObserver& observer = {});
int runScenes(Game& game, Scene first, const SceneObserver& observer, const SceneTable& scenes);

/// The whole program: the intro animation, then the scenes from the main menu.
int playGame(Game& game, const SceneObserver& observer = {});

/// The whole program on `display` in the language of `catalog` (nullptr: Finnish): the console
/// over the display, the language set on both, and playGame. Every front end that plays the
/// game starts it here; returns the exit status.
int play(Display& display, RandomSource& random, CommandRunner& runner, const Catalog* catalog);

}  // namespace jorkki
