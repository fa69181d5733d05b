#include "frontends/window/key_map.h"

#include "console/cp437.h"

namespace jorkki {
namespace {

constexpr Uint16 kCtrl = KMOD_CTRL;
constexpr Uint16 kTakesTheCharacter = KMOD_CTRL | KMOD_LALT;

bool isCharacterKey(SDL_Keycode sym) {
  return (sym & SDLK_SCANCODE_MASK) == 0 && sym >= ' ' && sym != SDLK_DELETE;
}

/// The keypad's digits and point bring their characters while Num Lock is on; otherwise they
/// are the cursor keys printed on them.
std::optional<Key> keypadKey(SDL_Keycode sym, Uint16 mod) {
  const bool ctrl = (mod & kCtrl) != 0;
  switch (sym) {
    case SDLK_KP_4:
      return Key::of(ctrl ? KeyCode::CtrlLeft : KeyCode::Left);
    case SDLK_KP_6:
      return Key::of(ctrl ? KeyCode::CtrlRight : KeyCode::Right);
    case SDLK_KP_8:
      return Key::of(KeyCode::Up);
    case SDLK_KP_2:
      return Key::of(KeyCode::Down);
    case SDLK_KP_7:
      return Key::of(KeyCode::Home);
    case SDLK_KP_1:
      return Key::of(ctrl ? KeyCode::CtrlEnd : KeyCode::End);
    case SDLK_KP_0:
      return Key::of(KeyCode::Insert);
    case SDLK_KP_PERIOD:
      return Key::of(KeyCode::Delete);
    default:
      return Key::of(KeyCode::Other);
  }
}

}  // namespace

bool togglesFullScreen(SDL_Keycode sym, Uint16 mod) {
  return (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT) != 0;
}

std::optional<Key> keyFromKeyDown(SDL_Keycode sym, Uint16 mod, bool repeat) {
  const bool ctrl = (mod & kCtrl) != 0;
  switch (sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_MODE:  // AltGr on many layouts
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
      // Held down they repeat, but the PC's wait saw one press.
      if (repeat) return std::nullopt;
      return Key::of(KeyCode::ModifierOnly);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (togglesFullScreen(sym, mod)) return std::nullopt;
      return Key::of(KeyCode::Enter);
    case SDLK_BACKSPACE:
      return Key::of(KeyCode::Backspace);
    case SDLK_DELETE:
      return Key::of(KeyCode::Delete);
    case SDLK_LEFT:
      return Key::of(ctrl ? KeyCode::CtrlLeft : KeyCode::Left);
    case SDLK_RIGHT:
      return Key::of(ctrl ? KeyCode::CtrlRight : KeyCode::Right);
    case SDLK_UP:
      return Key::of(KeyCode::Up);
    case SDLK_DOWN:
      return Key::of(KeyCode::Down);
    case SDLK_HOME:
      return Key::of(KeyCode::Home);
    case SDLK_END:
      return Key::of(ctrl ? KeyCode::CtrlEnd : KeyCode::End);
    case SDLK_INSERT:
      return Key::of(KeyCode::Insert);
    case SDLK_ESCAPE:
      return Key::of(KeyCode::Escape);
    case SDLK_TAB:
      return Key::of(KeyCode::Tab);
    case SDLK_PAUSE:  // Ctrl+Break; Pause alone is no key the game reads
      return Key::of(ctrl ? KeyCode::Break : KeyCode::Other);
    case SDLK_c:
      if (ctrl) return Key::of(KeyCode::Break);
      break;
    case SDLK_KP_DIVIDE:
    case SDLK_KP_MULTIPLY:
    case SDLK_KP_MINUS:
    case SDLK_KP_PLUS:
      return std::nullopt;  // their characters come as text, Num Lock or not
    default:
      break;
  }
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_PERIOD) {
    if ((mod & KMOD_NUM) != 0) return std::nullopt;  // its digit comes as text
    return keypadKey(sym, mod);
  }
  if (isCharacterKey(sym)) {
    if ((mod & kTakesTheCharacter) != 0) return Key::of(KeyCode::Other);
    return std::nullopt;  // its character comes as text input
  }
  return Key::of(KeyCode::Other);  // function keys and the like
}

void keysFromText(std::string_view utf8, Uint16 mod, std::vector<Key>& keys) {
  if ((mod & kTakesTheCharacter) != 0) return;
  while (!utf8.empty()) {
    std::size_t used = 0;
    const std::optional<char32_t> ch = decodeUtf8(utf8, used);
    if (!ch || used == 0) break;
    utf8.remove_prefix(used);
    if (*ch < U' ' || *ch == 0x7F) continue;
    if (const auto code = unicodeToCp437(*ch)) keys.push_back(Key::character(*code));
  }
}

}  // namespace jorkki
