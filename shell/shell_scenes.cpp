/*
 * Enters each shell scene in the scene table, pairing its Scene value with the function that plays
 * it.
 */
#include "scenes/scene_table.h"
#include "shell/shell.h"

namespace jorkki {

void addShellScenes(SceneTable& table) {
  table.add(Scene::MainMenu, mainMenu);
  table.add(Scene::InvalidChoice, invalidChoice);
  table.add(Scene::InfoScreen, infoScreen);
  table.add(Scene::GameOver, gameOver);
  table.add(Scene::GameOverQuestion, gameOverQuestion);
  table.add(Scene::Farewell, farewell);
}

}  // namespace jorkki
