/*
 * Defines the hotel's registration function, which leaves the table unchanged.
 */
#include "scenes/scene_table.h"

namespace jorkki {

void addHotelScenes(SceneTable& table) { (void)table; }

}  // namespace jorkki
