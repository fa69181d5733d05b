#include "shell/game_loop.h"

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

int play(Display& display, RandomSource& random, CommandRunner& runner, const Catalog* catalog) {
  display.setCatalog(catalog);
  Console console(display, random, runner);
  console.setCatalog(catalog);
  Game game{console, {}};
  return playGame(game);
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
