/*
 * Scrolls cells and marks in step, so that each mark stays with its character.
 */
#include "console/screen.h"

#include <algorithm>

namespace jorkki {

void TextScreen::scrollTextArea(std::uint8_t attr) {
  const auto rowSize = static_cast<std::ptrdiff_t>(kColumns);
  const auto last = static_cast<std::ptrdiff_t>(lastTextRow());
  // With 25 rows, rows 2-24 land on 1-23; copying forward is sound although the ranges overlap.
  std::copy(cells_.begin() + rowSize, cells_.begin() + last * rowSize, cells_.begin());
  std::fill(cells_.begin() + (last - 1) * rowSize, cells_.begin() + last * rowSize,
            Cell{' ', attr});
  std::copy(marks_.begin() + rowSize, marks_.begin() + last * rowSize, marks_.begin());
  std::fill(marks_.begin() + (last - 1) * rowSize, marks_.begin() + last * rowSize, 0);
}

}  // namespace jorkki
