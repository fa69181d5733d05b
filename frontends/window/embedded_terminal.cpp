/*
 * Runs a libvterm terminal of 25 rows and shows its contents as a PC text screen. Bytes from a
 * program go in through feed(), and libvterm calls back with what changed; the callbacks only set
 * flags, and the cells are converted when screen() is next asked for. Keys go the other way:
 * press() gives them to libvterm, which encodes them and passes the bytes through onOutput to the
 * sender given at construction.
 */
#include "frontends/window/embedded_terminal.h"

#include <limits>

#include "console/cp437.h"
#include "console/palette.h"

namespace jorkki {
namespace {

constexpr int kRows = 25;
constexpr int kColumns = TextScreen::kColumns;
constexpr int kDefaultForeground = 7;
constexpr int kDefaultBackground = 0;

/// The palette colour nearest to `colour` among the first `count`.
int nearestColour(const VTermScreen* screen, VTermColor colour, int count) {
  // The colour may be an index or a default; converting the local copy gives it the red, green and
  // blue that the distance needs.
  vterm_screen_convert_color_to_rgb(screen, &colour);
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (int i = 0; i < count; ++i) {
    const Rgb& p = kPcPalette[static_cast<std::size_t>(i)];
    const int dr = p.r - colour.rgb.red, dg = p.g - colour.rgb.green, db = p.b - colour.rgb.blue;
    const int distance = dr * dr + dg * dg + db * db;
    // Only a strictly smaller distance wins, so of two equally near colours the lower number is
    // taken.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

// The defaults are recognised before any matching and get the PC's fixed numbers. The default
// background can turn up as a foreground, because cellFromVterm swaps the two for reversed cells.
int foregroundNumber(const VTermScreen* screen, const VTermColor& colour) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour)) return kDefaultForeground;
  if (VTERM_COLOR_IS_DEFAULT_BG(&colour)) return kDefaultBackground;
  return nearestColour(screen, colour, 16);
}

int backgroundNumber(const VTermScreen* screen, const VTermColor& colour) {
  if (VTERM_COLOR_IS_DEFAULT_BG(&colour)) return kDefaultBackground;
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour)) return kDefaultForeground;
  // Only the first eight colours are tried, since the attribute byte has three bits for the
  // background.
  return nearestColour(screen, colour, 8);
}

// The Ctrl variants share the plain key's code here; press() adds the modifier. For a key not
// listed nothing is returned, and press() then sends nothing.
std::optional<VTermKey> terminalKey(KeyCode code) {
  switch (code) {
    case KeyCode::Enter:
      return VTERM_KEY_ENTER;
    case KeyCode::Backspace:
      return VTERM_KEY_BACKSPACE;
    case KeyCode::Delete:
      return VTERM_KEY_DEL;
    case KeyCode::Left:
    case KeyCode::CtrlLeft:
      return VTERM_KEY_LEFT;
    case KeyCode::Right:
    case KeyCode::CtrlRight:
      return VTERM_KEY_RIGHT;
    case KeyCode::Up:
      return VTERM_KEY_UP;
    case KeyCode::Down:
      return VTERM_KEY_DOWN;
    case KeyCode::Home:
      return VTERM_KEY_HOME;
    case KeyCode::End:
    case KeyCode::CtrlEnd:
      return VTERM_KEY_END;
    case KeyCode::Insert:
      return VTERM_KEY_INS;
    case KeyCode::Escape:
      return VTERM_KEY_ESCAPE;
    case KeyCode::Tab:
      return VTERM_KEY_TAB;
    default:
      return std::nullopt;
  }
}

}  // namespace

Cell cellFromVterm(const VTermScreen* screen, const VTermScreenCell& cell) {
  Cell out;
  // Only the cell's first character counts; combining marks after it have no place in a PC cell.
  // Zero is a cell nothing was written to, shown as a space, and a character outside code page 437
  // becomes a question mark.
  const char32_t ch = cell.chars[0];
  if (ch == 0) {
    out.ch = ' ';
  } else {
    out.ch = unicodeToCp437(ch).value_or(static_cast<std::uint8_t>('?'));
  }
  VTermColor fg = cell.fg, bg = cell.bg;
  if (cell.attrs.reverse) std::swap(fg, bg);
  const int foreground = foregroundNumber(screen, fg);
  // Reversed, the foreground becomes the background: the PC has eight of those.
  const int background =
      cell.attrs.reverse ? nearestColour(screen, bg, 8) : backgroundNumber(screen, bg);
  // Blink is bit 7, the background bits 4 to 6 and the foreground bits 0 to 3: blinking colour 14
  // on 1 gives 0x80 + 0x10 + 0x0E, 0x9E. A background above 7 would spill into the blink bit.
  out.attr =
      static_cast<std::uint8_t>((cell.attrs.blink ? 0x80 : 0) | (background << 4) | foreground);
  return out;
}

// libvterm keeps the pointers to this object and to callbacks_, so both must stay at the same
// address as long as the terminal lives. The callbacks are set before the reset, which therefore
// already reports through them.
EmbeddedTerminal::EmbeddedTerminal(Sender answer)
    : answer_(std::move(answer)), vt_(vterm_new(kRows, kColumns)), text_(kRows) {
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &EmbeddedTerminal::onOutput, this);
  vscreen_ = vterm_obtain_screen(vt_);
  callbacks_.damage = &EmbeddedTerminal::onDamage;
  callbacks_.movecursor = &EmbeddedTerminal::onMoveCursor;
  callbacks_.settermprop = &EmbeddedTerminal::onProperty;
  vterm_screen_set_callbacks(vscreen_, &callbacks_, this);
  vterm_screen_reset(vscreen_, 1);
}

// The screen belongs to the terminal and is freed with it.
EmbeddedTerminal::~EmbeddedTerminal() { vterm_free(vt_); }

void EmbeddedTerminal::feed(std::string_view bytes) {
  if (bytes.empty()) return;
  vterm_input_write(vt_, bytes.data(), bytes.size());
  // libvterm may hold back damage to merge it; flushing makes sure that the flags are set by the
  // time feed() returns.
  vterm_screen_flush_damage(vscreen_);
}

void EmbeddedTerminal::press(Key key) {
  if (key.code == KeyCode::Char) {
    vterm_keyboard_unichar(vt_, cp437ToUnicode(key.ch), VTERM_MOD_NONE);
  } else if (key.code == KeyCode::Break) {
    // Break goes out as Ctrl+C, which libvterm encodes as the byte 3.
    vterm_keyboard_unichar(vt_, 'c', VTERM_MOD_CTRL);
  } else if (const auto k = terminalKey(key.code)) {
    const bool ctrl = key.code == KeyCode::CtrlLeft || key.code == KeyCode::CtrlRight ||
                      key.code == KeyCode::CtrlEnd;
    vterm_keyboard_key(vt_, *k, ctrl ? VTERM_MOD_CTRL : VTERM_MOD_NONE);
  }
}

// Converts the whole screen again, but only if something changed since the last call. The
// reference is to one screen that a later call overwrites in place.
const TextScreen& EmbeddedTerminal::screen() {
  if (!stale_) return text_;
  stale_ = false;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      VTermScreenCell cell{};
      // libvterm counts rows and columns from 0, the text screen from 1.
      vterm_screen_get_cell(vscreen_, VTermPos{row - 1, col - 1}, &cell);
      text_.at(row, col) = cellFromVterm(vscreen_, cell);
    }
  }
  text_.cursor = cursor();
  text_.cursorVisible = cursorShown_;
  return text_;
}

// Reports a change once. This flag is apart from stale_, so that drawing the screen does not
// swallow the news, nor does asking for it leave old cells in place.
bool EmbeddedTerminal::takeChanged() {
  const bool changed = changed_;
  changed_ = false;
  return changed;
}

CursorPos EmbeddedTerminal::cursor() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return CursorPos{pos.row + 1, pos.col + 1};
}

// The damaged area is ignored, as screen() converts every cell anyway. Returning 1 tells libvterm
// that the event was handled.
int EmbeddedTerminal::onDamage(VTermRect, void* user) {
  auto* self = static_cast<EmbeddedTerminal*>(user);
  self->changed_ = self->stale_ = true;
  return 1;
}

// A cursor that only moves damages no cell, so without this the screen would keep its old
// position.
int EmbeddedTerminal::onMoveCursor(VTermPos, VTermPos, int, void* user) {
  auto* self = static_cast<EmbeddedTerminal*>(user);
  self->changed_ = self->stale_ = true;
  return 1;
}

int EmbeddedTerminal::onProperty(VTermProp prop, VTermValue* value, void* user) {
  auto* self = static_cast<EmbeddedTerminal*>(user);
  if (prop == VTERM_PROP_CURSORVISIBLE) {
    self->cursorShown_ = value->boolean != 0;
    self->changed_ = self->stale_ = true;
  }
  return 1;
}

// The bytes are libvterm's own buffer and the view lasts only for this call; a sender that needs
// them later must copy them. Besides keys, this carries the terminal's replies to a program's
// queries, so it can be called from within feed().
void EmbeddedTerminal::onOutput(const char* bytes, std::size_t length, void* user) {
  auto* self = static_cast<EmbeddedTerminal*>(user);
  if (self->answer_) self->answer_(std::string_view(bytes, length));
}

}  // namespace jorkki
