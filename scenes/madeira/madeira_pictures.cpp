#include "scenes/madeira/madeira_pictures.h"

#include <array>
#include <cctype>
#include <string>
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

struct TrailSpot {
  int row;
  int column;
  bool capital;
};

/// The letter of `word` at `index` (one byte: the word is ASCII), in capitals or small.
std::string trailLetter(std::string_view word, std::size_t index, bool capital) {
  if (index >= word.size()) return " ";
  const char ch = word[index];
  return std::string(1, static_cast<char>(capital ? std::toupper(static_cast<unsigned char>(ch))
                                                  : std::tolower(static_cast<unsigned char>(ch))));
}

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
  // The word rising like a smell from the bottom up twice, wavering on its way, its letters
  // in capitals and small by turns.
  static constexpr std::array<TrailSpot, 5> kLeftTrail = {{
      {17, 54, true},
      {16, 55, false},
      {15, 54, true},
      {14, 52, false},
      {13, 50, true},
  }};
  static constexpr std::array<TrailSpot, 5> kRightTrail = {{
      {17, 68, false},
      {16, 67, true},
      {15, 68, false},
      {14, 69, true},
      {13, 70, false},
  }};
  // TRANSLATORS: the smell rising from the heap, five letters placed one by one from the
  // bottom up (written HaIsU and hAiSu); a translation has five letters A to Z too.
  const std::string_view word = c.tr(N_("HAISU"));
  c.setColor(6);
  for (const auto& trail : {kLeftTrail, kRightTrail}) {
    for (std::size_t i = 0; i < trail.size(); ++i) {
      printAt(c, trail[i].row, trail[i].column, Verbatim{trailLetter(word, i, trail[i].capital)});
    }
  }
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
  // TRANSLATORS: on the banknote, columns 50 to 73: 24 columns at most.
  printAt(c, 18, 50, N_("   Money!Money!Money!"));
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
  // TRANSLATORS: the scribbles on the toilet wall, each at its place: no longer than the
  // Finnish, so that none runs into another or into the player's message on row 12 from column 40.
  printAt(c, 10, 30, N_("TÖTTERÖ-TEPPO ON KUNINGAS!"));
  printAt(c, 5, 4, N_("VÖRTTI TYKKÄÄ ONNIVALDOSTA"));
  printAt(c, 14, 14, spaced ? N_("NATSIT HAISEE !!!") : N_("NATSIT HAISEE!!!"));
  printAt(c, 15, 14, spaced ? N_("EIKÄ HAISTA !!!") : N_("EIKÄ HAISTA!!!"));
  printAt(c, 2, 2, N_("OLIN TÄÄLLÄ EILEN. T: TOPIAS KÖNTTYRÄ"));
  printAt(c, 10, 3, N_("TPS ON PARAS!!!"));
  printAt(c, 11, 3, N_("TAPPARA ON PAREMPI"));
  printAt(c, 20, 12, N_("MÄ RAKASTAN TEITÄ! t: ?"));
}

}  // namespace jorkki
