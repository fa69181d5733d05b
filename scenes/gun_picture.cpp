#include "scenes/gun_picture.h"

#include "scenes/scene_kit.h"

namespace jorkki {

void drawGunPicture(Console& c) {
  c.setColor(0);
  for (int row = 16; row <= 17; ++row) printAt(c, row, 40, repeated("█", 17));  // barrel, slide
  for (int row = 18; row <= 21; ++row) printAt(c, row, 50, repeated("█", 7));   // grip
  printAt(c, 18, 47, "██");                                                     // trigger
  c.setColor(7, 0);
  printAt(c, 16, 43, "9mm Beretta");
}

}  // namespace jorkki
