// The window's keyboard as the console's keys. Characters come from SDL's text input (so the
// keyboard layout, Finnish ä and ö included, is the desktop's), everything else from the key
// presses themselves. Shift, Ctrl and Alt pressed alone are keys too: on the PC they end a
// wait.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string_view>
#include <vector>

#include "console/keys.h"

namespace jorkki {

/// The console's key for a key press, or nothing when the press brings no key of its own: a
/// character key (its character comes as text input), or Alt+Enter (full screen).
std::optional<Key> keyFromKeyDown(SDL_Keycode sym, Uint16 mod, bool repeat);

/// Alt+Enter switches between the window and the full screen.
bool togglesFullScreen(SDL_Keycode sym, Uint16 mod);

/// The characters of text input as CP437 keys; characters the PC lacks are dropped. With Ctrl
/// or the left Alt held a letter is no character on the PC: its key press has been taken as a
/// key already, so its text is dropped.
void keysFromText(std::string_view utf8, Uint16 mod, std::vector<Key>& keys);

}  // namespace jorkki
