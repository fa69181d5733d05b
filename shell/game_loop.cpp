/*
 * Drives the program as a flat loop: the current scene runs and returns the next one, until a
 * ProgramExit thrown from below supplies the exit status.
 */
#include "shell/game_loop.h"

#include "scenes/scene_table.h"

namespace jorkki {

int runScenes(Game& game, Scene first, const SceneObserver& observer) {
  return runScenes(game, first, observer, allScenes());
}

int runScenes(Game& game, Scene first, const SceneObserver& observer, const SceneTable& scenes) {
  Scene current = first;
  try {
    for (;;) {
      if (observer) observer(current);
      current = scenes.find(current)(game);
    }
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}

int playGame(Game& game, const SceneObserver& observer) {
  // The intro plays before runScenes is entered, so an exit during it needs its own catch.
  try {
    game.console.runExternal("PLAY anima1.anm");
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
  return runScenes(game, Scene::MainMenu, observer);
}

}  // namespace jorkki
