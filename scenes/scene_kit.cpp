#include "scenes/scene_kit.h"

#include "console/cp437.h"

namespace jorkki {

std::string placed(std::initializer_list<std::pair<int, std::string_view>> pieces) {
  std::string row;  // CP437, so that a column is a byte
  for (const auto& [col, text] : pieces) {
    row.resize(static_cast<std::size_t>(col - 1), ' ');
    row += utf8ToCp437(text);
  }
  return cp437ToUtf8(row);
}

}  // namespace jorkki
