#include "frontends/web/dom_keys.h"

#include <array>
#include <utility>

#include "console/cp437.h"

namespace jorkki {
namespace {

using Named = std::pair<std::string_view, KeyCode>;

constexpr std::array kNamedKeys = {
    Named{"Enter", KeyCode::Enter},      Named{"Backspace", KeyCode::Backspace},
    Named{"Delete", KeyCode::Delete},    Named{"ArrowLeft", KeyCode::Left},
    Named{"ArrowRight", KeyCode::Right}, Named{"ArrowUp", KeyCode::Up},
    Named{"ArrowDown", KeyCode::Down},   Named{"Home", KeyCode::Home},
    Named{"End", KeyCode::End},          Named{"Insert", KeyCode::Insert},
    Named{"Escape", KeyCode::Escape},    Named{"Tab", KeyCode::Tab},
    Named{"Pause", KeyCode::Break},      Named{"Cancel", KeyCode::Break},  // Ctrl+Break
};

// Pressed alone, each of these ends a wait, as Shift, Ctrl and Alt did on the PC.
constexpr std::array<std::string_view, 8> kModifiers = {
    "Shift", "Control", "Alt", "AltGraph", "CapsLock", "NumLock", "ScrollLock", "Meta"};

// Keys the PC had that the line editor has no use for: they still end a wait.
constexpr std::array<std::string_view, 4> kOtherKeys = {"PageUp", "PageDown", "PrintScreen",
                                                        "ContextMenu"};

bool isFunctionKey(std::string_view key) {
  return key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9';
}

std::optional<Key> withCtrl(KeyCode code, bool ctrl) {
  if (!ctrl) return Key::of(code);
  switch (code) {
    case KeyCode::Left:
      return Key::of(KeyCode::CtrlLeft);
    case KeyCode::Right:
      return Key::of(KeyCode::CtrlRight);
    case KeyCode::End:
      return Key::of(KeyCode::CtrlEnd);
    default:
      return Key::of(code);
  }
}

}  // namespace

std::optional<Key> keyFromDom(const DomKeyDown& down) {
  const std::string_view key = down.key;
  for (const auto& [name, code] : kNamedKeys) {
    if (key == name) return withCtrl(code, down.ctrl);
  }
  for (std::string_view modifier : kModifiers) {
    if (key == modifier) {
      if (down.repeat) return std::nullopt;
      return Key::of(KeyCode::ModifierOnly);
    }
  }
  for (std::string_view other : kOtherKeys) {
    if (key == other) return Key::of(KeyCode::Other);
  }
  if (isFunctionKey(key)) return Key::of(KeyCode::Other);

  // One character, with the layout's shift state already in it.
  std::size_t used = 0;
  const std::optional<char32_t> ch = decodeUtf8(key, used);
  if (!ch || used != key.size() || *ch < U' ' || *ch == 0x7F) return std::nullopt;
  if (down.meta) return std::nullopt;
  // Ctrl and Alt together are AltGr on many layouts: the character is the layout's.
  const bool altGr = down.ctrl && down.alt;
  if (!altGr && down.ctrl && (*ch == U'c' || *ch == U'C')) return Key::of(KeyCode::Break);
  if (!altGr && (down.ctrl || down.alt)) return Key::of(KeyCode::Other);
  if (const auto code = unicodeToCp437(*ch); code && *code >= 32) return Key::character(*code);
  return std::nullopt;
}

}  // namespace jorkki
