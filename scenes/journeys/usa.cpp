// The USA: the statue, the shop and the advert.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {

void addUsaScenes(SceneTable&) {}

}  // namespace jorkki
