// The pistol marked "9mm Beretta": the hijack on the flight to Switzerland shows it, and the gun
// shop in China shows the same picture again.
#pragma once

#include "console/console.h"

namespace jorkki {

/// The pistol pointing left in rows 16 to 21, columns 40 to 56, in black on the background in
/// force, with its marking in light grey on black at row 16, column 43. Leaves 7 on 0 in force.
void drawGunPicture(Console& c);

}  // namespace jorkki
