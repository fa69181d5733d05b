// The courthouse: the lawyers, the trials and the menu after the acquittal.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {

void addCourthouseScenes(SceneTable&) {}

}  // namespace jorkki
