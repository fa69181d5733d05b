// The prison cell and the ways out of it.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {

void addPrisonScenes(SceneTable&) {}

}  // namespace jorkki
