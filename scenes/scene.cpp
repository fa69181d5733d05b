#include "scenes/scene.h"

#include <array>

namespace jorkki {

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
