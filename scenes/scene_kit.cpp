#include "scenes/scene_kit.h"

#include "console/cp437.h"

namespace jorkki {

namespace {

template <typename Translate>
std::string placedRow(std::initializer_list<std::pair<int, std::string_view>> pieces,
                      Translate&& translate) {
  std::string row;  // CP437, so that a column is a byte
  for (const auto& [col, text] : pieces) {
    // Pads or cuts to the piece's column, counted from 1: "AB" at 1 and "C" at 5 give "AB", two
    // blanks, "C".
    row.resize(static_cast<std::size_t>(col - 1), ' ');
    row += utf8ToCp437(translate(text));
  }
  return cp437ToUtf8(row);
}

}  // namespace

std::string placed(std::initializer_list<std::pair<int, std::string_view>> pieces) {
  return placedRow(pieces, [](std::string_view text) { return text; });
}

std::string placed(const Console& c,
                   std::initializer_list<std::pair<int, std::string_view>> pieces) {
  return placedRow(pieces, [&c](std::string_view text) { return c.tr(text); });
}

void printTypedWithin(Console& c, std::string_view pattern, std::string_view typed) {
  const std::string_view translated = c.tr(pattern);
  const auto at = translated.find("%s");
  const std::string before(translated.substr(0, at));
  const std::string after(at == std::string_view::npos ? "" : translated.substr(at + 2));
  if (!before.empty()) c.printText(Verbatim{before});
  c.printText(Verbatim{typed});
  c.printLine(Verbatim{after});
}

}  // namespace jorkki
