// The browser's key presses as the console's keys. The page hands over each keydown as its
// DOM `key` name and its modifiers; characters come with the keyboard's own layout (ä and ö
// included), so the name is all that is needed.
#pragma once

#include <optional>
#include <string_view>

#include "console/keys.h"

namespace jorkki {

struct DomKeyDown {
  std::string_view key;  // KeyboardEvent.key: "Enter", "ArrowLeft", "a", "Ä", ...
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool meta = false;
  bool repeat = false;  // held down: a modifier held down was one press on the PC
};

/// The console's key for a keydown, or nothing when the PC had no such key (dead keys, a
/// character outside code page 437, Meta combinations, keys the browser cannot name).
std::optional<Key> keyFromDom(const DomKeyDown& down);

}  // namespace jorkki
