#include "scenes/talkative_face.h"

#include "scenes/scene_kit.h"

namespace jorkki {

void drawTalkativeFace(Console& c, int faceColor) {
  c.setColor(4, 1);  // the hair, a dome widening downwards
  printAt(c, 10, 58, repeated("█", 4));
  printAt(c, 11, 56, repeated("█", 8));
  printAt(c, 12, 54, repeated("█", 12));
  printAt(c, 13, 52, repeated("█", 16));
  printAt(c, 14, 51, repeated("█", 18));

  c.setColor(faceColor);
  printAt(c, 15, 51, repeated("█", 18));
  printAt(c, 16, 50, repeated("█", 20));  // with the ears
  solidRows(c, 17, 21, 51, 18);

  c.setColor(1, 1);  // the eyes
  printAt(c, 16, 55, "█");
  printAt(c, 16, 63, "█");

  c.setColor(0, 0);  // the nose and the open mouth
  printAt(c, 17, 58, "██");
  solidRows(c, 19, 20, 53, 12);

  c.setColor(15, 0);  // the teeth
  for (int col : {54, 56, 59, 61, 63}) printAt(c, 19, col, "▀");
  for (int col : {54, 62, 64}) printAt(c, 20, col, "▄");

  c.setColor(4, 0);  // the tongue
  printAt(c, 20, 56, "▄▄█▄▄▄");

  c.setColor(15, 0);  // two lower teeth over the tongue
  printAt(c, 20, 57, "▄");
  printAt(c, 20, 59, "▄");
}

}  // namespace jorkki
