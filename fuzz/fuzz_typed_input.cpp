// Fuzzes what a player can type: any bytes, read as keys, go through the line editor and the
// answer and number parsers. The editor's line never outgrows 255 characters nor holds a
// control code, and the parsers never read outside the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/answer_parser.h"
#include "console/line_editor.h"

namespace {

jorkki::Key keyFor(std::uint8_t byte) {
  using jorkki::KeyCode;
  constexpr KeyCode kEditing[] = {
      KeyCode::Backspace, KeyCode::Delete, KeyCode::Left, KeyCode::Right,   KeyCode::CtrlLeft,
      KeyCode::CtrlRight, KeyCode::Home,   KeyCode::End,  KeyCode::CtrlEnd, KeyCode::Insert,
      KeyCode::Escape,    KeyCode::Tab,    KeyCode::Up,   KeyCode::Down,    KeyCode::Other};
  if (byte < std::size(kEditing)) return jorkki::Key::of(kEditing[byte]);
  return jorkki::Key::character(byte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  jorkki::LineEditor editor(255);
  for (std::size_t i = 0; i < size; ++i) {
    editor.apply(keyFor(data[i]));
    if (editor.line().size() > 255 || editor.position() > editor.line().size()) std::abort();
  }
  for (char c : editor.line()) {
    if (static_cast<std::uint8_t>(c) < 32) std::abort();
  }
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  (void)jorkki::parseAnswer(raw);
  (void)jorkki::parseNumber(raw);
  (void)jorkki::parseAnswer(editor.line());
  return 0;
}
