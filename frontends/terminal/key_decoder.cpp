#include "frontends/terminal/key_decoder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "console/cp437.h"

namespace jorkki {
namespace {

/// "0;38:2::1:2:3" as {0, 38, 2, -1, 1, 2, 3}.
std::vector<int> sgrParameters(std::string_view text) {
  std::vector<int> numbers;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(text.find_first_of(";:", start), text.size());
    int value = -1;
    for (std::size_t i = start; i < end && i - start < 4; ++i) {
      if (text[i] < '0' || text[i] > '9') break;
      value = (value < 0 ? 0 : value * 10) + (text[i] - '0');
    }
    numbers.push_back(value);
    if (end == text.size()) return numbers;
    start = end + 1;
  }
}

constexpr char kEsc = '\x1b';
// A sequence that never ends is dropped once it is this long, so the buffer stays small.
constexpr std::size_t kLongestSequence = 512;

Key key(KeyCode code) { return Key::of(code); }

/// Parameters of a control sequence: fields separated by ';', each with sub-fields after ':'.
struct Parameters {
  char marker = 0;  // '?', '>', '<' or '=' before the numbers
  std::vector<std::vector<int>> fields;

  int get(std::size_t field, int fallback, std::size_t sub = 0) const {
    if (field >= fields.size() || sub >= fields[field].size() || fields[field][sub] < 0) {
      return fallback;
    }
    return fields[field][sub];
  }
  /// The modifier bits of field `field` (kitty and xterm send 1 + the bits).
  int modifiers(std::size_t field) const { return get(field, 1) - 1; }
  std::vector<int> flat() const {
    std::vector<int> all;
    for (const auto& f : fields) all.push_back(f.empty() || f[0] < 0 ? 0 : f[0]);
    return all;
  }
};

Parameters parseParameters(std::string_view text) {
  Parameters p;
  if (!text.empty() && text[0] >= '<' && text[0] <= '?') {
    p.marker = text[0];
    text.remove_prefix(1);
  }
  p.fields.emplace_back(1, -1);
  for (char c : text) {
    if (c == ';') {
      p.fields.emplace_back(1, -1);
    } else if (c == ':') {
      p.fields.back().push_back(-1);
    } else if (c >= '0' && c <= '9') {
      int& n = p.fields.back().back();
      n = (n < 0 ? 0 : n) * 10 + (c - '0');
      if (n > 1'000'000) n = 1'000'000;
    }
  }
  return p;
}

constexpr int kShift = 1, kAlt = 2, kCtrl = 4;

/// Cursor keys with a letter: xterm's CSI (1;mods) A and the SS3 forms.
std::optional<Key> letterKey(char final, int mods) {
  const bool ctrl = (mods & kCtrl) != 0;
  switch (final) {
    case 'A':
      return key(KeyCode::Up);
    case 'B':
      return key(KeyCode::Down);
    case 'C':
      return key(ctrl ? KeyCode::CtrlRight : KeyCode::Right);
    case 'D':
      return key(ctrl ? KeyCode::CtrlLeft : KeyCode::Left);
    case 'H':
      return key(KeyCode::Home);
    case 'F':
      return key(ctrl ? KeyCode::CtrlEnd : KeyCode::End);
    case 'M':
      return key(KeyCode::Enter);  // keypad Enter in application mode
    // rxvt's Ctrl+arrows (SS3 a-d).
    case 'a':
      return key(KeyCode::Up);
    case 'b':
      return key(KeyCode::Down);
    case 'c':
      return key(KeyCode::CtrlRight);
    case 'd':
      return key(KeyCode::CtrlLeft);
    default:
      return std::nullopt;
  }
}

/// The VT220 keys CSI n ~ (with rxvt's ^ for Ctrl and $ for Shift).
std::optional<Key> tildeKey(int n, bool ctrl) {
  switch (n) {
    case 1:
    case 7:
      return key(KeyCode::Home);
    case 4:
    case 8:
      return key(ctrl ? KeyCode::CtrlEnd : KeyCode::End);
    case 2:
      return key(KeyCode::Insert);
    case 3:
      return key(KeyCode::Delete);
    default:
      return std::nullopt;
  }
}

// The kitty keyboard protocol's numbers for keys that have no character.
constexpr int kKittyEnter = 13, kKittyTab = 9, kKittyBackspace = 127, kKittyEscape = 27;
constexpr int kKittyKeypadEnter = 57414;
constexpr int kKittyFirstLock = 57358, kKittyLastLock = 57360;          // Caps, Scroll, Num
constexpr int kKittyFirstModifier = 57441, kKittyLastModifier = 57454;  // Shift ... ISO level 5
constexpr int kPrivateUseFirst = 57344, kPrivateUseLast = 63743;

/// A kitty key that types no text: modifiers alone, Ctrl+C, Ctrl+Z, the editing keys, and
/// anything with Ctrl or Alt.
std::optional<InputEvent> kittyKeyEvent(int code, int mods) {
  const bool ctrl = (mods & kCtrl) != 0;
  const auto event = [](KeyCode c) { return InputEvent::of(key(c)); };
  if ((code >= kKittyFirstModifier && code <= kKittyLastModifier) ||
      (code >= kKittyFirstLock && code <= kKittyLastLock)) {
    return event(KeyCode::ModifierOnly);
  }
  if (ctrl && (code == 'c' || code == 'C')) return event(KeyCode::Break);
  if (ctrl && (code == 'z' || code == 'Z')) return InputEvent{InputEvent::Kind::Suspend, {}, {}};
  constexpr std::pair<int, KeyCode> kEditingKeys[] = {
      {kKittyEnter, KeyCode::Enter},   {kKittyKeypadEnter, KeyCode::Enter},
      {kKittyTab, KeyCode::Tab},       {kKittyBackspace, KeyCode::Backspace},
      {kKittyEscape, KeyCode::Escape},
  };
  for (const auto& [number, keyCode] : kEditingKeys) {
    if (code == number) return event(keyCode);
  }
  if ((mods & (kCtrl | kAlt)) != 0) return event(KeyCode::Other);
  return std::nullopt;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::vector<InputEvent>& out) {
  buffer_.append(bytes);
  std::size_t at = 0;
  while (at < buffer_.size()) {
    const std::size_t used = decodeOne(std::string_view(buffer_).substr(at), out);
    if (used == 0) break;
    at += used;
  }
  buffer_.erase(0, at);
  if (buffer_.size() > kLongestSequence) buffer_.clear();
}

KeyDecoder::Pending KeyDecoder::pending() const {
  if (buffer_.empty()) return Pending::None;
  return buffer_ == "\x1b" ? Pending::LoneEscape : Pending::Partial;
}

void KeyDecoder::expire(std::vector<InputEvent>& out) {
  if (pending() == Pending::LoneEscape) {
    out.push_back(InputEvent::of(key(KeyCode::Escape)));
  } else if (pending() == Pending::Partial && buffer_[0] != kEsc) {
    out.push_back({InputEvent::Kind::Refused, {}, {}});
  }
  buffer_.clear();
  afterCarriageReturn_ = false;
}

std::size_t KeyDecoder::decodeOne(std::string_view in, std::vector<InputEvent>& out) {
  const auto byte = static_cast<unsigned char>(in[0]);
  const bool afterCr = afterCarriageReturn_;
  afterCarriageReturn_ = false;
  if (byte == kEsc) {
    if (in.size() < 2) return 0;
    switch (in[1]) {
      case '[':
        return decodeCsi(in, out);
      case 'O': {  // SS3: application-mode cursor keys and F1-F4
        if (in.size() < 3) return 0;
        out.push_back(InputEvent::of(letterKey(in[2], 0).value_or(key(KeyCode::Other))));
        return 3;
      }
      case ']':
      case 'P':
      case '_':
      case '^':
      case 'X':
        return decodeString(in, out);
      default:
        // Esc and the next key in one read: typed fast or pasted, or Alt with a key, which the
        // PC never had. Either way it is Esc (the line erased), then that key.
        out.push_back(InputEvent::of(key(KeyCode::Escape)));
        return 1;
    }
  }
  switch (byte) {
    case '\r':
      afterCarriageReturn_ = true;
      out.push_back(InputEvent::of(key(KeyCode::Enter)));
      return 1;
    case '\n':
      if (!afterCr) out.push_back(InputEvent::of(key(KeyCode::Enter)));
      return 1;
    case 0x7F:
    case 0x08:
      out.push_back(InputEvent::of(key(KeyCode::Backspace)));
      return 1;
    case '\t':
      out.push_back(InputEvent::of(key(KeyCode::Tab)));
      return 1;
    case 0x03:
      out.push_back(InputEvent::of(key(KeyCode::Break)));
      return 1;
    case 0x1A:
      out.push_back({InputEvent::Kind::Suspend, {}, {}});
      return 1;
    default:
      break;
  }
  if (byte < 0x20) {
    out.push_back(InputEvent::of(key(KeyCode::Other)));
    return 1;
  }
  return decodeText(in, out);
}

std::size_t KeyDecoder::decodeText(std::string_view in, std::vector<InputEvent>& out) {
  const auto byte = static_cast<unsigned char>(in[0]);
  if (byte < 0x80 || !utf8_) {
    character(byte, out);
    return 1;
  }
  std::size_t used = 0;
  const std::optional<char32_t> ch = decodeUtf8(in, used);
  if (!ch) return 0;
  character(*ch, out);
  return used;
}

void KeyDecoder::character(char32_t ch, std::vector<InputEvent>& out) {
  const std::optional<std::uint8_t> code = unicodeToCp437(ch);
  if (!code || *code < 0x20) {
    out.push_back({InputEvent::Kind::Refused, {}, {}});
  } else {
    out.push_back(InputEvent::of(Key::character(*code)));
  }
}

std::size_t KeyDecoder::decodeCsi(std::string_view in, std::vector<InputEvent>& out) {
  if (in.size() < 3) return 0;
  if (in[2] == '[') {  // the Linux console's F1-F5: CSI [ A ... CSI [ E
    if (in.size() < 4) return 0;
    out.push_back(InputEvent::of(key(KeyCode::Other)));
    return 4;
  }
  std::size_t i = 2;
  while (i < in.size() && in[i] >= 0x30 && in[i] <= 0x3F) ++i;
  const std::size_t paramsEnd = i;
  // rxvt ends Shift+key with '$', which ECMA-48 would take for an intermediate byte.
  while (i < in.size() && in[i] >= 0x20 && in[i] <= 0x2F && in[i] != '$') ++i;
  if (i == in.size()) return 0;
  const char final = in[i];
  if (!((final >= 0x40 && final <= 0x7E) || final == '$')) return i;  // broken: drop it
  const bool hasIntermediate = i != paramsEnd;
  const Parameters p = parseParameters(in.substr(2, paramsEnd - 2));
  const std::size_t used = i + 1;
  const auto push = [&out](Key k) { out.push_back(InputEvent::of(k)); };
  const auto reply = [&out](TerminalReply::Kind kind, std::vector<int> numbers) {
    out.push_back({InputEvent::Kind::Reply, {}, TerminalReply{kind, std::move(numbers), false}});
  };

  if (hasIntermediate) return used;       // nothing a key sends
  if (p.marker == '?' && final == '$') {  // a mode's state: CSI ? mode ; state $ y
    if (used == in.size()) return 0;
    if (in[used] == 'y') reply(TerminalReply::Kind::ModeReport, {p.get(0, 0), p.get(1, 0)});
    return in[used] == 'y' ? used + 1 : used;
  }
  if (p.marker == '?') {
    if (final == 'c') reply(TerminalReply::Kind::DeviceAttributes, p.flat());
    if (final == 'u') reply(TerminalReply::Kind::KittyKeyboard, p.flat());
    return used;
  }
  if (p.marker != 0) return used;  // secondary attributes and the like: not keys
  switch (final) {
    case 't':
      if (p.get(0, 0) == 6) reply(TerminalReply::Kind::CellSize, {p.get(1, 0), p.get(2, 0)});
      return used;
    case 'R':  // a cursor position report (or a modified F3, which the PC would ignore)
      reply(TerminalReply::Kind::CursorPosition, {p.get(0, 1), p.get(1, 1)});
      return used;
    case '~':
    case '^':
    case '$': {
      const int n = p.get(0, 0);
      if (n == 200 || n == 201) return used;  // bracketed paste marks: the text is typed
      const bool ctrl = final == '^' || (p.modifiers(1) & kCtrl) != 0;
      push(tildeKey(n, ctrl).value_or(key(KeyCode::Other)));
      return used;
    }
    case 'u':
      break;  // the kitty keyboard protocol, below
    case 'I':
    case 'O':  // focus in and out
      return used;
    case 'a':
    case 'b':
    case 'c':
    case 'd':  // rxvt's Shift+arrows
      push(*letterKey(static_cast<char>(final - 'a' + 'A'), 0));
      return used;
    default: {
      if (const auto k = letterKey(final, p.modifiers(1))) {
        push(*k);
      } else {
        push(key(KeyCode::Other));
      }
      return used;
    }
  }

  // CSI code[:shifted] ; mods[:event] ; text u
  const int code = p.get(0, 0);
  const int mods = p.modifiers(1);
  if (p.get(1, 1, 1) == 3) return used;  // a release: only presses count, as on a PC
  if (const auto event = kittyKeyEvent(code, mods)) {
    out.push_back(*event);
    return used;
  }
  if (p.fields.size() > 2 && p.get(2, 0) > 0) {  // the text the key typed
    for (int cp : p.fields[2]) {
      if (cp > 0) character(static_cast<char32_t>(cp), out);
    }
    return used;
  }
  if (code >= kPrivateUseFirst && code <= kPrivateUseLast) {
    push(key(KeyCode::Other));  // function keys, keypad keys without text
    return used;
  }
  const int shifted = p.get(0, 0, 1);
  if (code >= 0x20) {
    character(static_cast<char32_t>((mods & kShift) != 0 && shifted > 0 ? shifted : code), out);
  } else {
    push(key(KeyCode::Other));
  }
  return used;
}

std::size_t KeyDecoder::decodeString(std::string_view in, std::vector<InputEvent>& out) {
  // OSC, DCS, APC, PM, SOS: up to ST (ESC \) or BEL.
  std::size_t end = 2;
  while (end < in.size() && in[end] != '\a' && in[end] != kEsc) ++end;
  if (end == in.size()) return 0;
  std::size_t used = end + 1;
  if (in[end] == kEsc) {
    if (end + 1 == in.size()) return 0;
    if (in[end + 1] == '\\')
      used = end + 2;
    else
      used = end;  // cut short by a new sequence: that one is decoded next
  }
  const std::string_view body = in.substr(2, end - 2);
  if (in[1] == '_' && !body.empty() && body[0] == 'G') {
    const std::size_t semicolon = body.find(';');
    const bool ok = semicolon != std::string_view::npos && body.substr(semicolon + 1) == "OK";
    out.push_back(
        {InputEvent::Kind::Reply, {}, TerminalReply{TerminalReply::Kind::KittyGraphics, {}, ok}});
  } else if (in[1] == 'P' && body.size() >= 5 && body.substr(1, 2) == "$r" &&
             body.ends_with(" q")) {
    const std::vector<int> style = sgrParameters(body.substr(3, body.size() - 5));
    constexpr int kLastStyle = 6;  // DECSCUSR's steady bar
    const bool valid =
        body[0] == '1' && style.size() == 1 && style[0] >= 0 && style[0] <= kLastStyle;
    out.push_back({InputEvent::Kind::Reply,
                   {},
                   TerminalReply{TerminalReply::Kind::CursorStyle,
                                 valid ? style : std::vector<int>{}, valid}});
  } else if (in[1] == 'P' && body.size() >= 3 && body.substr(1, 2) == "$r") {
    const bool valid = body[0] == '1' && body.ends_with('m');
    std::vector<int> parameters;
    if (valid) parameters = sgrParameters(body.substr(3, body.size() - 4));
    out.push_back({InputEvent::Kind::Reply,
                   {},
                   TerminalReply{TerminalReply::Kind::SgrReport, std::move(parameters), valid}});
  } else if (in[1] == ']' && body.starts_with("12;")) {
    out.push_back(
        {InputEvent::Kind::Reply, {}, TerminalReply{TerminalReply::Kind::CursorColor, {}, true}});
  }
  return used;
}

}  // namespace jorkki
