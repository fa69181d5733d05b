// What the layout comparison must notice: a small Finnish screen and translations of it that
// each break one rule, or keep to them where the room allows.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "console/cp437.h"
#include "frontends/headless/language_layout.h"

namespace jorkki {
namespace {

void write(TextScreen& s, int row, int col, std::string_view utf8, std::uint8_t attr = 0x1f) {
  for (char ch : utf8ToCp437(utf8)) s.at(row, col++) = Cell{static_cast<std::uint8_t>(ch), attr};
}

/// White on blue: two lines, two choices, a heading with its rule and a picture with a line
/// under it on the right, the prompt on row 5.
TextScreen finnishScreen() {
  TextScreen s;
  s.fill(Cell{' ', 0x1f});
  write(s, 1, 1, "OLET RANNALLA.");
  write(s, 1, 45, "VALIKKO");
  write(s, 2, 1, "1 = UIMAAN");
  write(s, 2, 45, "───────");
  write(s, 3, 1, "2 = HOTELLIIN");
  write(s, 4, 60, "▄██▄", 0x1a);
  write(s, 5, 60, "────", 0x1a);
  write(s, 5, 1, "? ");
  s.cursorVisible = true;
  s.cursor = {5, 3};
  return s;
}

TEST(LayoutFaults, EachRuleATranslationBreaksIsNamed) {
  const struct {
    const char* what;
    std::function<void(TextScreen&)> translate;
    bool faulty;
  } cases[] = {
      {"the same layout", [](TextScreen&) {}, false},
      {"a longer line on a row free to the right",
       [](TextScreen& s) { write(s, 1, 1, "YOU ARE ON THE BEACH, AND THE SUN IS HOT."); }, false},
      {"a shorter heading with its rule as wide",
       [](TextScreen& s) {
         write(s, 1, 45, "MENU   ");
         write(s, 2, 45, "────   ");
       },
       false},
      {"a longer heading with its rule as wide",
       [](TextScreen& s) {
         write(s, 1, 45, "HUVUDMENY");
         write(s, 2, 45, "─────────");
       },
       false},
      {"a line of the picture, under no text, shortened",
       [](TextScreen& s) { write(s, 5, 62, "  ", 0x1a); }, true},
      {"a row the Finnish leaves empty", [](TextScreen& s) { write(s, 6, 1, "MORE"); }, true},
      {"a line running into the picture",
       [](TextScreen& s) { write(s, 4, 50, "A LONG TEXT HERE"); }, true},
      {"a background painted further", [](TextScreen& s) { write(s, 1, 20, "  ", 0x4f); }, true},
      {"a label that wraps and pushes the next one down",
       [](TextScreen& s) {
         write(s, 3, 1, "SWIM");
         write(s, 4, 1, "2 = TO THE HOTEL");
       },
       true},
      {"the prompt a row lower",
       [](TextScreen& s) {
         s.cursor = {6, 3};
       },
       true},
  };
  for (const auto& c : cases) {
    TextScreen translated = finnishScreen();
    c.translate(translated);
    EXPECT_EQ(!layoutFaults(finnishScreen(), translated).empty(), c.faulty) << c.what;
  }
}

}  // namespace
}  // namespace jorkki
