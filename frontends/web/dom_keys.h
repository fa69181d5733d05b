// The browser's key presses as the console's keys, and which of them the page keeps from the
// browser: one table decides both. The page hands over each keydown as its DOM `key` name and
// its modifiers; characters come with the keyboard's own layout (ä and ö included), so the name
// is all that is needed.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/keys.h"

namespace jorkki {

struct DomKeyDown {
  std::string_view key;  // KeyboardEvent.key: "Enter", "ArrowLeft", "a", "Ä", ...
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool meta = false;
  bool repeat = false;     // held down: a modifier held down was one press on the PC
  bool composing = false;  // part of a composition (an input method's): the field's, not ours
};

/// What the page does with a keydown. Take: the game's alone (the page keeps it from the
/// browser); Share: the game hears it and the browser acts on it too (Shift, Ctrl and Alt alone,
/// F1-F12, PageUp, PageDown: reload, zoom and the like keep working); Leave: not the game's.
enum class KeyUse { Leave, Take, Share };

/// The use as the page names it: "take", "share" or "".
std::string_view keyUseName(KeyUse use);

struct DomKey {
  KeyUse use = KeyUse::Leave;
  std::optional<Key> key;  // the console's key, if any: a key taken may still be none the PC
                           // had (a character outside code page 437, a modifier held down)
};

/// The use and the console's key of a keydown. Meta (the Windows or Command key) belongs to the
/// computer: with it, nothing is the game's. So are keys the PC did not have or the browser
/// cannot name (dead keys, PrintScreen, ContextMenu), and Alt with a key (the browser's menus).
DomKey readDomKey(const DomKeyDown& down);

/// A key of the table by its DOM name, as pressed with no modifier.
struct NamedDomKey {
  std::string_view name;
  KeyCode code;
  std::optional<KeyCode> withCtrl;  // the key Ctrl makes of it; none: with Ctrl it is not ours
  KeyUse use;
};
std::span<const NamedDomKey> namedDomKeys();

}  // namespace jorkki
