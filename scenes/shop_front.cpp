#include "scenes/shop_front.h"

#include <string>

#include "scenes/scene_kit.h"

namespace jorkki {

void drawShopFront(Console& c, const ShopSign& sign) {
  const auto at = [&c](int row, int col, std::string_view text) {
    c.locate(row, col);
    c.printLine(text);
  };
  // Each row is printed from column 50, so its leading blanks show the background.
  c.setColor(7);
  at(15, 50, "       " + repeated("█", 9));
  c.setColor(16, 7);
  at(15, sign.signColumn, sign.signText);
  c.setColor(4, 1);
  at(16, 50, "  " + repeated("█", 20));
  at(17, 50, " " + repeated("█", 22));
  c.setColor(6);
  for (int row = 18; row <= 23; ++row) at(row, 50, repeated("█", 24));
  c.setColor(sign.doorColor);
  at(23, 55, "██");
  c.setColor(0, 6);
  if (!sign.doorNote.empty()) at(23, 58, sign.doorNote);
  at(20, sign.wallNameColumn, sign.wallName);
}

}  // namespace jorkki
