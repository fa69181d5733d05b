// The whole table of scenes: the shell's own, then each story area's. It is built here, where
// the loop that runs it lives, so that the story areas know nothing of the shell.
#include "scenes/scene_table.h"

#include "shell/game_loop.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

void addShellScenes(SceneTable& table) {
  table.add(Scene::MainMenu, mainMenu);
  table.add(Scene::InvalidChoice, invalidChoice);
  table.add(Scene::InfoScreen, infoScreen);
  table.add(Scene::GameOver, gameOver);
  table.add(Scene::GameOverQuestion, gameOverQuestion);
  table.add(Scene::Farewell, farewell);
}

SceneTable buildTable() {
  SceneTable table;
  addShellScenes(table);
  addBeachScenes(table);
  addHotelScenes(table);
  addToiletScenes(table);
  addMoneyScenes(table);
  addPrisonScenes(table);
  addCourthouseScenes(table);
  addFlightToSwitzerlandScenes(table);
  addUsaScenes(table);
  addSwitzerlandScenes(table);
  addChinaScenes(table);
  addRussiaScenes(table);
  addSpaceScenes(table);
  addFinlandScenes(table);
  return table;
}

}  // namespace

const SceneTable& allScenes() {
  static const SceneTable table = buildTable();
  return table;
}

}  // namespace jorkki
