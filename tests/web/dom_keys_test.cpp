// The one key table: for each keydown the page hands over, the console's key the PC had and
// whether the page keeps the key from the browser, shares it or leaves it alone.
#include "frontends/web/dom_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace jorkki {
namespace {

constexpr KeyUse kTake = KeyUse::Take;
constexpr KeyUse kShare = KeyUse::Share;
constexpr KeyUse kLeave = KeyUse::Leave;

struct Case {
  DomKeyDown down;
  KeyUse use;
  std::optional<Key> key;
};

TEST(DomKeys, EachKeydownIsTheConsoleKeyThePcHadAndTheTableSaysWhoseItIs) {
  const Case cases[] = {
      {{.key = "a"}, kTake, Key::character('a')},
      {{.key = "A", .shift = true}, kTake, Key::character('A')},
      {{.key = "1"}, kTake, Key::character('1')},
      {{.key = " "}, kTake, Key::character(' ')},
      {{.key = "ä"}, kTake, Key::character(0x84)},
      {{.key = "ö"}, kTake, Key::character(0x94)},
      {{.key = "Ä", .shift = true}, kTake, Key::character(0x8E)},
      {{.key = "Ö", .shift = true}, kTake, Key::character(0x99)},
      {{.key = "Enter"}, kTake, Key::of(KeyCode::Enter)},
      {{.key = "Backspace"}, kTake, Key::of(KeyCode::Backspace)},
      {{.key = "Delete"}, kTake, Key::of(KeyCode::Delete)},
      {{.key = "Home"}, kTake, Key::of(KeyCode::Home)},
      {{.key = "End"}, kTake, Key::of(KeyCode::End)},
      {{.key = "End", .ctrl = true}, kTake, Key::of(KeyCode::CtrlEnd)},
      {{.key = "ArrowLeft"}, kTake, Key::of(KeyCode::Left)},
      {{.key = "ArrowLeft", .ctrl = true}, kTake, Key::of(KeyCode::CtrlLeft)},
      {{.key = "ArrowRight", .ctrl = true}, kTake, Key::of(KeyCode::CtrlRight)},
      {{.key = "ArrowUp"}, kTake, Key::of(KeyCode::Up)},
      {{.key = "ArrowDown"}, kTake, Key::of(KeyCode::Down)},
      {{.key = "Insert"}, kTake, Key::of(KeyCode::Insert)},
      {{.key = "Escape"}, kTake, Key::of(KeyCode::Escape)},
      // Tab is the game's: it must not move the focus to a button that Enter would press.
      {{.key = "Tab"}, kTake, Key::of(KeyCode::Tab)},
      {{.key = "Tab", .shift = true}, kTake, Key::of(KeyCode::Tab)},
      // Break: Ctrl+C, and Ctrl+Break, which browsers name Pause or Cancel.
      {{.key = "c", .ctrl = true}, kTake, Key::of(KeyCode::Break)},
      {{.key = "C", .ctrl = true, .shift = true}, kTake, Key::of(KeyCode::Break)},
      {{.key = "Pause", .ctrl = true}, kTake, Key::of(KeyCode::Break)},
      {{.key = "Cancel", .ctrl = true}, kTake, Key::of(KeyCode::Break)},
      // Modifiers alone end a pause and stay the browser's too; held down, they pressed once.
      {{.key = "Shift", .shift = true}, kShare, Key::of(KeyCode::ModifierOnly)},
      {{.key = "Control", .ctrl = true}, kShare, Key::of(KeyCode::ModifierOnly)},
      {{.key = "Alt", .alt = true}, kShare, Key::of(KeyCode::ModifierOnly)},
      {{.key = "AltGraph"}, kShare, Key::of(KeyCode::ModifierOnly)},
      {{.key = "CapsLock"}, kShare, Key::of(KeyCode::ModifierOnly)},
      {{.key = "Shift", .shift = true, .repeat = true}, kShare, std::nullopt},
      // Keys the line editor has no use for end a pause; the browser keeps its F5 and F12.
      {{.key = "F1"}, kShare, Key::of(KeyCode::Other)},
      {{.key = "F5", .ctrl = true}, kShare, Key::of(KeyCode::Other)},
      {{.key = "F12"}, kShare, Key::of(KeyCode::Other)},
      {{.key = "PageDown"}, kShare, Key::of(KeyCode::Other)},
      // The browser's own: its shortcuts with Ctrl, its menus with Alt.
      {{.key = "a", .ctrl = true}, kLeave, std::nullopt},
      {{.key = "r", .ctrl = true}, kLeave, std::nullopt},
      {{.key = "Enter", .ctrl = true}, kLeave, std::nullopt},
      {{.key = "x", .alt = true}, kLeave, std::nullopt},
      {{.key = "ArrowLeft", .alt = true}, kLeave, std::nullopt},
      // AltGr (Ctrl and Alt together on many layouts) types the layout's character.
      {{.key = "@", .ctrl = true, .alt = true}, kTake, Key::character('@')},
      {{.key = "c", .ctrl = true, .alt = true}, kTake, Key::character('c')},
      {{.key = "Enter", .ctrl = true, .alt = true}, kLeave, std::nullopt},
      // A character the PC's code page lacks: taken, but there is no such key.
      {{.key = "€"}, kTake, std::nullopt},
      // The computer's: Meta and what it is held with, keys the PC did not have.
      {{.key = "Meta", .meta = true}, kLeave, std::nullopt},
      {{.key = "v", .meta = true}, kLeave, std::nullopt},
      {{.key = "PrintScreen"}, kLeave, std::nullopt},
      {{.key = "ContextMenu"}, kLeave, std::nullopt},
      {{.key = "Dead"}, kLeave, std::nullopt},
      {{.key = "Unidentified"}, kLeave, std::nullopt},
      {{.key = "ab"}, kLeave, std::nullopt},
      {{.key = ""}, kLeave, std::nullopt},
      // An input method composing a word: the keys are its.
      {{.key = "a", .composing = true}, kLeave, std::nullopt},
      {{.key = "Enter", .composing = true}, kLeave, std::nullopt},
  };
  for (const Case& c : cases) {
    const DomKey read = readDomKey(c.down);
    EXPECT_EQ(keyUseName(read.use), keyUseName(c.use))
        << "key \"" << c.down.key << "\" ctrl " << c.down.ctrl << " alt " << c.down.alt;
    EXPECT_EQ(read.key, c.key) << "key \"" << c.down.key << "\" ctrl " << c.down.ctrl << " alt "
                               << c.down.alt;
  }
}

}  // namespace
}  // namespace jorkki
