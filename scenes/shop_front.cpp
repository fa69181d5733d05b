#include "scenes/shop_front.h"

#include <string>

#include "scenes/scene_kit.h"

namespace jorkki {
namespace {

// Blanks first, so the row starts at column 50 and shows the background before the blocks.
std::string blocksAfterBlanks(int blanks, int blocks) {
  std::string row(static_cast<std::size_t>(blanks), ' ');
  row += repeated("█", blocks);
  return row;
}

}  // namespace

void drawShopFront(Console& c, const ShopSign& sign) {
  c.setColor(7);
  printAt(c, 15, 50, blocksAfterBlanks(7, 9));
  c.setColor(16, 7);
  printAt(c, 15, sign.signColumn, sign.signText);
  c.setColor(4, 1);
  printAt(c, 16, 50, blocksAfterBlanks(2, 20));
  printAt(c, 17, 50, blocksAfterBlanks(1, 22));
  c.setColor(6);
  solidRows(c, 18, 23, 50, 24);
  c.setColor(sign.doorColor);
  printAt(c, 23, 55, "██");
  c.setColor(0, 6);
  if (!sign.doorNote.empty()) printAt(c, 23, 58, sign.doorNote);
  printAt(c, 20, sign.wallNameColumn, sign.wallName);
}

}  // namespace jorkki
