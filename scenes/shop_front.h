// The little shop building: the beach's MadeiraShop, and later the shops at home, which only
// change its texts and the colour of its door.
#pragma once

#include <string_view>

#include "console/console.h"

namespace jorkki {

struct ShopSign {
  std::string_view signText;  // blinking black on the grey sign board, row 15
  int signColumn;
  int doorColor;              // on the blue background
  std::string_view wallName;  // black on the brown wall, row 20
  int wallNameColumn;
  std::string_view doorNote;  // black on brown behind the door on row 23, or empty
};

// TRANSLATORS: the shop's texts: on its sign board (row 15, up to column 65), on its wall
// (row 20, up to column 73) and behind its door (row 23, columns 58 to 73).
inline constexpr ShopSign kMadeiraShop{N_("SHOP"), 59, 7, N_("MadeiraShop"), 57, N_("<-come in")};

/// Draws the shop in rows 15 to 23, columns 50 to 73, on the blue background in force.
void drawShopFront(Console& c, const ShopSign& sign);

}  // namespace jorkki
