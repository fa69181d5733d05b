// The space trip and Finland: the rocket, the UFO, the shops at home and the ending.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {

void addSpaceScenes(SceneTable&) {}

}  // namespace jorkki
