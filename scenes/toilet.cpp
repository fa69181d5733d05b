/*
 * Leaves the table as it is; the cast marks the parameter as used.
 */
#include "scenes/scene_table.h"

namespace jorkki {

void addToiletScenes(SceneTable& table) { (void)table; }

}  // namespace jorkki
