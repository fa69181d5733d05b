// The flight to Switzerland: the coffee, the gun seller and the hijack.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {

void addFlightToSwitzerlandScenes(SceneTable&) {}

}  // namespace jorkki
