#include "scenes/madeira/madeira_pictures.h"

#include <array>
#include <string_view>

#include "scenes/scene_kit.h"

namespace jorkki {

void drawToilet(Console& c) {
  printAt(c, 10, 55, "▄▄▄▄▄");
  printAt(c, 11, 57, "█");
  solidRows(c, 12, 13, 54, 7);
  // The bowl leans one column further right on each row.
  for (int row = 14; row <= 17; ++row) printAt(c, row, 46 + (row - 14), repeated("█", 15));
  // The pedestal widens to the left and stays flush at column 64.
  for (int row = 18; row <= 20; ++row) {
    const int first = 52 - (row - 18);
    printAt(c, row, first, repeated("█", 64 - first + 1));
  }
}

namespace {

struct HeapRow {
  int row;
  int first;
  int last;
};

struct TrailLetter {
  int row;
  int column;
  std::string_view letter;
};

}  // namespace

void drawHeap(Console& c) {
  static constexpr std::array<HeapRow, 6> kHeap = {{
      {15, 58, 63},
      {16, 56, 65},
      {17, 55, 67},
      {18, 53, 69},
      {19, 52, 71},
      {20, 50, 73},
  }};
  // "HAISU" rising like a smell from the bottom up, wavering on its way.
  static constexpr std::array<TrailLetter, 10> kTrails = {{
      {17, 54, "H"},
      {16, 55, "a"},
      {15, 54, "I"},
      {14, 52, "s"},
      {13, 50, "U"},
      {17, 68, "h"},
      {16, 67, "A"},
      {15, 68, "i"},
      {14, 69, "S"},
      {13, 70, "u"},
  }};
  c.setColor(6);
  for (const TrailLetter& t : kTrails) printAt(c, t.row, t.column, t.letter);
  printAt(c, kHeap[0].row, kHeap[0].first, "▄▄██▄▄");
  for (std::size_t i = 1; i < kHeap.size(); ++i) {
    const HeapRow& h = kHeap[i];
    printAt(c, h.row, h.first, repeated("█", h.last - h.first + 1));
  }
}

void drawBanknote(Console& c) {
  c.setColor(2);
  solidRows(c, 17, 22, 50, 24);
  c.setColor(0, 2);
  printAt(c, 18, 50, "   Money!Money!Money!");
  printAt(c, 19, 50, "1");
  printAt(c, 20, 50, "2");
  printAt(c, 21, 50, "3");
  c.setColor(4, 2);
  for (int row = 19; row <= 20; ++row) {
    printAt(c, row, 55, "■");
    printAt(c, row, 65, "■");
  }
}

void drawGraffiti(Console& c, GraffitiLook look) {
  const bool spaced = look == GraffitiLook::ReturnVisit;
  printAt(c, 10, 30, "TÖTTERÖ-TEPPO ON KUNINGAS!");
  printAt(c, 5, 4, "VÖRTTI TYKKÄÄ ONNIVALDOSTA");
  printAt(c, 14, 14, spaced ? "NATSIT HAISEE !!!" : "NATSIT HAISEE!!!");
  printAt(c, 15, 14, spaced ? "EIKÄ HAISTA !!!" : "EIKÄ HAISTA!!!");
  printAt(c, 2, 2, "OLIN TÄÄLLÄ EILEN. T: TOPIAS KÖNTTYRÄ");
  printAt(c, 10, 3, "TPS ON PARAS!!!");
  printAt(c, 11, 3, "TAPPARA ON PAREMPI");
  printAt(c, 20, 12, "MÄ RAKASTAN TEITÄ! t: ?");
}

}  // namespace jorkki
