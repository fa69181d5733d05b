// Switzerland: the talkative man and the ticket to China.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {

void addSwitzerlandScenes(SceneTable&) {}

}  // namespace jorkki
