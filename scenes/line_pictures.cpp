#include "scenes/line_pictures.h"

#include "scenes/scene_kit.h"

namespace jorkki {

void drawPoliceCar(Console& c) {
  c.setScreenMode(9);
  // The body from the screen's centre, painted red from just above its bottom edge.
  c.drawMacro("C4L50U30R20E30R50D30R30D30L90BU10P4,4");
  // The wheels: lower halves of circles on the body's bottom edge, in the mode's white.
  c.drawCircle(300, 175, 10, 3.0);
  c.drawCircle(370, 175, 10, 3.0);
  // The light on the roof starts from the front wheel's centre, where the circle left the
  // pen, so that its paint stays inside its own outline.
  c.drawMacro("BU70C4BL15D10U10H5G5D10R2BU3P4,4");
  c.drawMacro("BU15BL2C4H10BR15D10BR5E10");
  c.drawLine(200, 180, 500, 200, 2);
  for (int hz = 100; hz <= 103; ++hz) c.playTone(hz, 35);
}

void drawRocket(Console& c) {
  c.setScreenMode(12);
  c.clearScreen();
  c.drawMacro("c7u80e30f30d80l60");
  c.setColor(15);
  c.locate(13, 43);
  c.printLine(N_("NaSa"));
  c.drawMacro("c14f10r5f10r5f10e10l5e10r5e5h5l60");
  c.drawMacro("br10bd5p4,14bu5bl10");
  c.drawMacro("c14br15bf10f10br5e10bl5e10");
  c.drawMacro("c3bu80br5l60e30f30bl10bu5p11,3");
  c.drawMacro("c4bd120d50br20bu120d50bl80d50");
  c.setColor(14);
  drawAt(c, 20, 40, ":   .  .");  // the sparks
  drawAt(c, 18, 40, "  :   .   .");
  c.setColor(2);
  c.locate(20, 40);
  c.printLine(N_("VIuuHh"));
  c.setColor(14);
  c.locate(2, 1);
  c.printLine(N_("TÄSSÄ SITÄ MENNÄÄN AVARUUTEEN!"));
  for (int hz = 100; hz <= 150; ++hz) c.playTone(hz, 1.1f);
}

}  // namespace jorkki
