#include "scenes/journeys/courthouse_pictures.h"

#include "scenes/scene_kit.h"

namespace jorkki {

void drawCourtHouse(Console& c) {
  c.setColor(7);
  solidRows(c, 18, 23, 50, 24);
  c.setColor(0, 7);
  printAt(c, 23, 52, "██");
  // TRANSLATORS: on the courthouse's front, columns 52 to 73: 22 columns at most.
  printAt(c, 19, 52, N_("COURTHALL of MADEIRA"));
}

namespace {

/// The brown sides of a face and the chin line under them; a face is five columns wide.
void drawFaceOutline(Console& c, int col, int firstSideRow) {
  c.setColor(6);
  for (int row = firstSideRow; row <= 21; ++row) {
    printAt(c, row, col, "│");
    printAt(c, row, col + 4, "│");
  }
  printAt(c, 22, col, "└───┘");
}

/// Black eyes, nose and mouth in the middle three columns of a face.
void drawFeatures(Console& c, int col, std::string_view mouth) {
  c.setColor(0);
  drawAt(c, 19, col + 1, "o o");
  printAt(c, 20, col + 2, "│");
  drawAt(c, 21, col + 2, mouth);
}

void drawVortti(Console& c) {
  c.setColor(4);
  printAt(c, 18, 55, "░▒▓░▒");
  drawFaceOutline(c, 55, 19);
  drawFeatures(c, 55, "0");
}

void drawJohnSlimey(Console& c) {
  c.setColor(0);
  printAt(c, 18, 65, "█████");
  printAt(c, 19, 65, "█");
  printAt(c, 19, 69, "█");
  drawFaceOutline(c, 65, 20);
  drawFeatures(c, 65, "=");
}

void drawElephant(Console& c) {
  c.setColor(7);
  printAt(c, 18, 45, "▄▄▄▄▄▄");
  printAt(c, 19, 44, repeated("█", 8));
  printAt(c, 20, 43, repeated("█", 10));
  printAt(c, 21, 45, repeated("█", 6));
  printAt(c, 22, 46, repeated("█", 4));
  c.setColor(8);
  for (int row = 20; row <= 23; ++row) printAt(c, row, 47, "█");
  // The blank between the eyes is grey on grey: the forehead.
  c.setColor(1, 7);
  drawAt(c, 19, 46, "o o");
}

}  // namespace

void drawLawyerFaces(Console& c) {
  drawVortti(c);
  drawJohnSlimey(c);
  drawElephant(c);
}

}  // namespace jorkki
