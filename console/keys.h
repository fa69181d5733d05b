// Key presses as the console sees them, whatever keyboard or terminal they came from.
#pragma once

#include <cstdint>

namespace jorkki {

enum class KeyCode : std::uint8_t {
  Char,  // a printable character, `ch` holds its CP437 code (32-255)
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  CtrlLeft,
  CtrlRight,
  Home,
  End,
  CtrlEnd,
  Insert,
  Escape,
  Tab,
  Up,
  Down,
  Break,         // Ctrl+C or Ctrl+Break
  Other,         // a key the line editor has no use for (function keys, Alt combinations)
  ModifierOnly,  // Shift, Ctrl or Alt pressed alone: ends a wait, never enters the queue
};

struct Key {
  KeyCode code = KeyCode::Char;
  std::uint8_t ch = 0;

  static constexpr Key character(std::uint8_t c) { return {KeyCode::Char, c}; }
  static constexpr Key of(KeyCode code) { return {code, 0}; }
  friend constexpr bool operator==(Key, Key) = default;
};

}  // namespace jorkki
