// The second flight and China: Tao, the provisions and the gun shop.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {

void addChinaScenes(SceneTable&) {}

}  // namespace jorkki
