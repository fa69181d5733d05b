// The terminal an outside program (PLAY) runs in inside the window: libvterm reads what the
// program writes, and its cells come out as the console's text screen, so the window draws
// them with the same glyphs and palette as the game's own screens. Keys go the other way, as
// the bytes a terminal would send for them.
#pragma once

#include <vterm.h>

#include <functional>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/screen.h"

namespace jorkki {

/// One libvterm cell as a console cell: its character in CP437 ('?' for one the PC lacks),
/// its colours the nearest of the palette (the background the nearest of the eight a text
/// cell can have), reverse video swapped and blinking kept, as the PC would show them.
Cell cellFromVterm(const VTermScreen* screen, const VTermScreenCell& cell);

class EmbeddedTerminal {
 public:
  /// `answer` receives what the terminal sends back: the bytes of the keys pressed, and the
  /// answers to the program's questions (device attributes, the cursor's position).
  using Sender = std::function<void(std::string_view)>;
  explicit EmbeddedTerminal(Sender answer);
  ~EmbeddedTerminal();
  EmbeddedTerminal(const EmbeddedTerminal&) = delete;
  EmbeddedTerminal& operator=(const EmbeddedTerminal&) = delete;

  /// What the program wrote.
  void feed(std::string_view bytes);
  /// A key pressed in the window; keys with no terminal equivalent are dropped.
  void press(Key key);

  /// The 80 x 25 cells and the cursor (shown when the program shows it).
  const TextScreen& screen();
  /// True once after each change of the screen.
  bool takeChanged();
  CursorPos cursor() const;

 private:
  static int onDamage(VTermRect rect, void* user);
  static int onMoveCursor(VTermPos pos, VTermPos old, int visible, void* user);
  static int onProperty(VTermProp prop, VTermValue* value, void* user);
  static void onOutput(const char* bytes, std::size_t length, void* user);

  Sender answer_;
  VTerm* vt_;
  VTermScreen* vscreen_;
  VTermScreenCallbacks callbacks_{};
  TextScreen text_;
  bool cursorShown_ = true;
  bool changed_ = true;
  bool stale_ = true;
};

}  // namespace jorkki
