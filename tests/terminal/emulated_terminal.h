// A real terminal emulator (libvterm) to feed the renderer's bytes into and read back cell by
// cell: what a person would see in a terminal window.
#pragma once

#include <vterm.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace jorkki::testing {

// Runs terminal output through libvterm and lets a test read the resulting cells, cursor and
// scrolling. Bytes go in through feed(), which updates libvterm's screen; the cell and cursor
// readers then query that state directly. Cursor visibility, cursor shape and lines scrolled out
// arrive through callbacks instead and are kept in public fields. Rows and columns are counted
// from 1 here and from 0 in libvterm, and the conversion is made in this class.
class EmulatedTerminal {
 public:
  EmulatedTerminal(int rows, int cols) : rows_(rows), cols_(cols), vt_(vterm_new(rows, cols)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    callbacks_.settermprop = &EmulatedTerminal::onProperty;
    callbacks_.sb_pushline = &EmulatedTerminal::onScrollOut;
    // libvterm keeps the pointers to `callbacks_` and to this object, so neither may move; that is
    // one reason copying is deleted below. Set before the reset, so the properties it announces
    // arrive here too.
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_reset(screen_, 1);
  }
  ~EmulatedTerminal() { vterm_free(vt_); }
  EmulatedTerminal(const EmulatedTerminal&) = delete;
  EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

  void feed(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  /// Row and column from 1.
  VTermScreenCell cell(int row, int col) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &c);
    return c;
  }
  char32_t glyph(int row, int col) const {
    // An erased cell holds 0, which looks the same as a written space, so both read as a space.
    const char32_t ch = cell(row, col).chars[0];
    return ch == 0 ? U' ' : ch;
  }
  /// The cursor, from 1.
  int cursorRow() const { return cursor().row + 1; }
  int cursorCol() const { return cursor().col + 1; }

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool cursorVisible = true;
  int cursorShape = VTERM_PROP_CURSORSHAPE_BLOCK;
  int linesScrolledOut = 0;

 private:
  VTermPos cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos;
  }
  static int onProperty(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<EmulatedTerminal*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible = value->boolean != 0;
    if (prop == VTERM_PROP_CURSORSHAPE) self->cursorShape = value->number;
    // Non-zero accepts the change; libvterm does not apply a property whose callback returns 0.
    return 1;
  }
  static int onScrollOut(int, const VTermScreenCell*, void* user) {
    ++static_cast<EmulatedTerminal*>(user)->linesScrolledOut;
    return 1;
  }

  int rows_, cols_;
  VTerm* vt_;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
};

}  // namespace jorkki::testing
