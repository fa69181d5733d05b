/*
 * Defines the beach's registration function, which leaves the table unchanged.
 */
#include "scenes/scene_table.h"

namespace jorkki {

void addBeachScenes(SceneTable& table) { (void)table; }

}  // namespace jorkki
