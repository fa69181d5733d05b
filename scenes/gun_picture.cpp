#include "scenes/gun_picture.h"

#include "scenes/scene_kit.h"

namespace jorkki {

void drawGunPicture(Console& c) {
  c.setColor(0);
  solidRows(c, 16, 17, 40, 17);  // barrel, slide
  solidRows(c, 18, 21, 50, 7);   // grip
  printAt(c, 18, 47, "██");      // trigger
  c.setColor(7, 0);
  // TRANSLATORS: on the pistol's barrel, columns 43 to 56: 14 columns at most.
  printAt(c, 16, 43, N_("9mm Beretta"));
}

}  // namespace jorkki
