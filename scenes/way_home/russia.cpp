// The flight to Russia and Russia: the tours, the super powers and the wallet.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {

void addRussiaScenes(SceneTable&) {}

}  // namespace jorkki
