#include "scenes/scene_table.h"

#include <array>

#include "scenes/scene_kit.h"

namespace jorkki {
namespace {

// The journey beyond what is built so far: one plainly marked screen, then the title screen.
Scene comesLater(Game& game) {
  Console& c = game.console;
  c.setColor(15, 1);
  c.clearScreen();
  printLines(c, {"TÄMÄ OSA MATKAA ON VIELÄ TEKEILLÄ.", "",
                 "(This part of the journey comes in a later version of the game.)"});
  waitKey(c);
  c.setColor(7, 0);
  return Scene::MainMenu;
}

SceneTable buildTable() {
  SceneTable table;
  for (int i = 0; i < kSceneCount; ++i) table.add(static_cast<Scene>(i), comesLater);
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

std::string_view sceneName(Scene scene) {
  static constexpr std::array<std::string_view, kSceneCount> names = {
#define JORKKI_SCENE_NAME(name) #name,
      JORKKI_SCENES(JORKKI_SCENE_NAME)
#undef JORKKI_SCENE_NAME
  };
  const auto index = static_cast<std::size_t>(scene);
  return index < names.size() ? names[index] : "?";
}

}  // namespace jorkki
