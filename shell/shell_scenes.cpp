#include "scenes/scene_table.h"

namespace jorkki {

void addShellScenes(SceneTable& table) { (void)table; }

}  // namespace jorkki
