/*
 * Collects the scene functions of all story areas into one table and turns scene values into
 * names. Scene code reaches the table through allScenes.
 */
#include "scenes/scene_table.h"

#include <array>

namespace jorkki {
namespace {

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
  // Built on the first call and shared afterwards, so the returned reference stays valid.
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
  // A negative value becomes a huge index in the cast above and also gives "?".
  return index < names.size() ? names[index] : "?";
}

}  // namespace jorkki
