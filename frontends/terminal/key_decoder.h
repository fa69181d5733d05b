// Bytes from the terminal to key presses. One table-driven decoder for what xterm, VTE, kitty,
// tmux, screen, rxvt and the Linux console send, fed in whatever pieces read() returns. It also
// recognises the terminal's replies to our questions, so that none of them, however late they
// come, is mistaken for typing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"

namespace jorkki {

struct TerminalReply {
  enum class Kind {
    DeviceAttributes,  // CSI ? a ; b ... c: the primary device attributes (4 = sixel)
    KittyKeyboard,     // CSI ? flags u: the kitty keyboard protocol is there
    CellSize,          // CSI 6 ; height ; width t: a cell in pixels
    KittyGraphics,     // APC G ... ; OK ST (or an error text instead of OK)
    CursorPosition,    // CSI row ; col R
    SgrReport,         // DCS 1 $ r parameters m ST (DCS 0 $ r ST: a question not understood)
    CursorColor,       // OSC 12 ; colour ST: the cursor's colour
    ModeReport,        // CSI ? mode ; state $ y: whether a private mode is set (DECRQM)
    CursorStyle,       // DCS 1 $ r style SP q ST: the cursor's style (DECSCUSR's number)
  };
  Kind kind = Kind::DeviceAttributes;
  // SgrReport: the parameters, split at ';' and ':' alike, an empty one as -1. ModeReport: the
  // mode and its state (0 unknown, 1 set, 2 reset, 3 always set, 4 always reset).
  std::vector<int> numbers;
  bool ok = false;  // KittyGraphics: the terminal accepted the query image; SgrReport: valid
};

struct InputEvent {
  enum class Kind {
    Key,
    Refused,  // a character the PC cannot show: the player hears a beep
    Suspend,  // Ctrl+Z
    Reply,
  };
  Kind kind = Kind::Key;
  Key key;
  TerminalReply reply;

  static InputEvent of(Key k) { return {Kind::Key, k, {}}; }
};

class KeyDecoder {
 public:
  /// `utf8`: the terminal sends UTF-8; otherwise bytes above 127 are Latin-1.
  explicit KeyDecoder(bool utf8 = true) : utf8_(utf8) {}

  void feed(std::string_view bytes, std::vector<InputEvent>& out);

  /// What is left waiting for more bytes: a lone Esc (the Esc key, unless the rest of a
  /// sequence follows at once), or the start of a longer sequence or character.
  enum class Pending { None, LoneEscape, Partial };
  Pending pending() const;
  /// Nothing more came in time: a lone Esc is the Esc key, a broken sequence is dropped, a
  /// broken character refused.
  void expire(std::vector<InputEvent>& out);

 private:
  /// Decodes one key or sequence from the front of `in`; returns the bytes it used, 0 when
  /// `in` holds only the start of one.
  std::size_t decodeOne(std::string_view in, std::vector<InputEvent>& out);
  std::size_t decodeCsi(std::string_view in, std::vector<InputEvent>& out);
  std::size_t decodeString(std::string_view in, std::vector<InputEvent>& out);
  std::size_t decodeText(std::string_view in, std::vector<InputEvent>& out);
  void character(char32_t ch, std::vector<InputEvent>& out);

  bool utf8_;
  bool afterCarriageReturn_ = false;  // a line feed right after CR is the same Enter
  std::string buffer_;
};

}  // namespace jorkki
