/*
 * Feeds browser keydowns to keyFromDom and compares each result with the console key expected for
 * it. One table holds the keydowns, each a key string plus modifier flags, and one loop runs them
 * all. Flags that a row leaves out keep DomKeyDown's defaults, so a row names just what matters to
 * it.
 */
#include "frontends/web/dom_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace jorkki {
namespace {

// One keydown and its outcome. An empty `expected` means the keydown yields no key at all, which
// differs from KeyCode::Other: that is a key, and it still ends a pause.
struct Case {
  DomKeyDown down;
  std::optional<Key> expected;
};

TEST(DomKeys, EachKeydownBecomesTheConsoleKeyThePcHad) {
  // Characters are expected as one-byte PC codes, so "ä", two bytes in UTF-8, must come out as the
  // single value 0x84. The modifier rows also fix an order of checks: Ctrl with "c" is Break, but
  // Ctrl and Alt with "c" is the character c, so a mapping that looked at Ctrl alone first would
  // turn AltGr typing into a Break.
  const Case cases[] = {
      {{.key = "a"}, Key::character('a')},
      {{.key = "A", .shift = true}, Key::character('A')},
      {{.key = "1"}, Key::character('1')},
      {{.key = " "}, Key::character(' ')},
      {{.key = "ä"}, Key::character(0x84)},
      {{.key = "ö"}, Key::character(0x94)},
      {{.key = "Ä", .shift = true}, Key::character(0x8E)},
      {{.key = "Ö", .shift = true}, Key::character(0x99)},
      {{.key = "Enter"}, Key::of(KeyCode::Enter)},
      {{.key = "Backspace"}, Key::of(KeyCode::Backspace)},
      {{.key = "Delete"}, Key::of(KeyCode::Delete)},
      {{.key = "Home"}, Key::of(KeyCode::Home)},
      {{.key = "End"}, Key::of(KeyCode::End)},
      {{.key = "End", .ctrl = true}, Key::of(KeyCode::CtrlEnd)},
      {{.key = "ArrowLeft"}, Key::of(KeyCode::Left)},
      {{.key = "ArrowLeft", .ctrl = true}, Key::of(KeyCode::CtrlLeft)},
      {{.key = "ArrowRight", .ctrl = true}, Key::of(KeyCode::CtrlRight)},
      {{.key = "ArrowUp"}, Key::of(KeyCode::Up)},
      {{.key = "ArrowDown"}, Key::of(KeyCode::Down)},
      {{.key = "Insert"}, Key::of(KeyCode::Insert)},
      {{.key = "Escape"}, Key::of(KeyCode::Escape)},
      {{.key = "Tab"}, Key::of(KeyCode::Tab)},
      // Break: Ctrl+C, and Ctrl+Break, which browsers name Pause or Cancel.
      {{.key = "c", .ctrl = true}, Key::of(KeyCode::Break)},
      {{.key = "C", .ctrl = true, .shift = true}, Key::of(KeyCode::Break)},
      {{.key = "Pause", .ctrl = true}, Key::of(KeyCode::Break)},
      {{.key = "Cancel", .ctrl = true}, Key::of(KeyCode::Break)},
      // Modifiers alone end a pause; held down, they pressed once.
      {{.key = "Shift", .shift = true}, Key::of(KeyCode::ModifierOnly)},
      {{.key = "Control", .ctrl = true}, Key::of(KeyCode::ModifierOnly)},
      {{.key = "Alt", .alt = true}, Key::of(KeyCode::ModifierOnly)},
      {{.key = "AltGraph"}, Key::of(KeyCode::ModifierOnly)},
      {{.key = "Shift", .shift = true, .repeat = true}, std::nullopt},
      // Keys the line editor has no use for still end a pause.
      {{.key = "F1"}, Key::of(KeyCode::Other)},
      {{.key = "F12"}, Key::of(KeyCode::Other)},
      {{.key = "PageDown"}, Key::of(KeyCode::Other)},
      {{.key = "a", .ctrl = true}, Key::of(KeyCode::Other)},
      {{.key = "x", .alt = true}, Key::of(KeyCode::Other)},
      // AltGr (Ctrl and Alt together on many layouts) types the layout's character.
      {{.key = "@", .ctrl = true, .alt = true}, Key::character('@')},
      {{.key = "c", .ctrl = true, .alt = true}, Key::character('c')},
      // No such key on the PC.
      {{.key = "v", .meta = true}, std::nullopt},
      {{.key = "Dead"}, std::nullopt},
      {{.key = "Unidentified"}, std::nullopt},
      {{.key = "€"}, std::nullopt},
      {{.key = "ab"}, std::nullopt},
      {{.key = ""}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The check does not stop the loop, so one run lists every row that fails. Shift, meta and
    // repeat are not printed: the two "Shift" rows give the same message and differ in the
    // expected value.
    EXPECT_EQ(keyFromDom(c.down), c.expected)
        << "key \"" << c.down.key << "\" ctrl " << c.down.ctrl << " alt " << c.down.alt;
  }
}

}  // namespace
}  // namespace jorkki
