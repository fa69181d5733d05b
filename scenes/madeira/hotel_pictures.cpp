#include "scenes/madeira/hotel_pictures.h"

#include <array>
#include <string_view>

#include "scenes/scene_kit.h"

namespace jorkki {

void drawHotelFront(Console& c) {
  c.setColor(7);
  solidRows(c, 18, 23, 50, 24);
  // The blanks between the doors and between the windows are grey on grey: the wall.
  c.setColor(0, 7);
  printAt(c, 23, 52, "██       ██       ██");
  c.setColor(14, 7);
  for (int row = 18; row <= 22; ++row) printAt(c, row, 51, "■  ■  ■  ■  ■  ■  ■  ■");
}

void drawMenuLetters(Console& c) {
  // M in columns 5-13, E in 15-22, N in 25-32, U in 35-42.
  static constexpr std::array<std::string_view, 6> kRows = {
      "██     ██ ████████  ███   ██  ██    ██", "███   ███ ██        ████  ██  ██    ██",
      "████ ████ ██████    ██ ██ ██  ██    ██", "██ ███ ██ ██        ██  ████  ██    ██",
      "██  █  ██ ██        ██   ███  ██    ██", "██     ██ ████████  ██    ██   ▀████▀",
  };
  c.setColor(4);
  int row = 3;
  for (auto line : kRows) printAt(c, row++, 5, line);
}

void drawFoodListHeadings(Console& c) {
  static constexpr std::array<std::string_view, 6> kFoods = {
      "████ ▄███▄ ▄███▄ ███▄ ▄██▀", "██   ██ ██ ██ ██ ██ █ ██  ", "███  ██ ██ ██ ██ ██ █ ▀██▄",
      "██   ██ ██ ██ ██ ██ █   ██", "██   ██ ██ ██ ██ ██ █   ██", "██   ▀███▀ ▀███▀ ███▀ ▀██▀",
  };
  static constexpr std::array<std::string_view, 6> kDrinks = {
      "███▄ ███▄ ██ █▄  █ ██ █ ▄██▀", "██ █ ██ █ ██ ██▄ █ ██▄▀ ██  ",
      "██ █ ███▀ ██ █ █ █ ███  ▀██▄", "██ █ ██▀▄ ██ █ ▀██ ██▀▄   ██",
      "██ █ ██ █ ██ █  ▀█ ██ █   ██", "███▀ ██ █ ██ █   █ ██ █ ▀██▀",
  };
  c.setColor(5);
  for (std::size_t i = 0; i < kFoods.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    printAt(c, row, 1, kFoods[i]);
    printAt(c, row, 35, kDrinks[i]);
  }
}

namespace {

struct UnionMember {
  int column;     // the head's first column
  int hairColor;  // on the blue background
  std::string_view mouth;
};

}  // namespace

void drawUnionMeeting(Console& c) {
  static constexpr std::array<UnionMember, 3> kMembers = {{
      {40, 10, "  <>   "},
      {50, 11, "  ───  "},
      {60, 12, "   @   "},
  }};
  for (const UnionMember& m : kMembers) {
    c.setColor(m.hairColor);
    printAt(c, 15, m.column, repeated("▒", 7));
    c.setColor(0, 6);
    drawAt(c, 16, m.column, "  o o  ");
    printAt(c, 17, m.column, "   ∩   ");
    drawAt(c, 18, m.column, m.mouth);
    c.setColor(6, 1);
    printAt(c, 19, m.column + 3, "█");
  }
  c.setColor(7);
  solidRows(c, 20, 23, 35, 35);
  c.setColor(0, 7);
  // TRANSLATORS: on the counter under the staff, columns 43 to 69: 27 columns at most.
  printAt(c, 22, 43, N_("Madeira employees"));
}

}  // namespace jorkki
