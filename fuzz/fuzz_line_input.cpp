// Random key streams typed into the real line editor: the console with the headless display
// reads Enter-terminated lines through inputLine and inputNumber, with their answer and number
// parsers and "Redo from start", from prompts anywhere on the text or graphics screen. Nothing
// may crash or write off the screen, the cursor stays on it, and every answer is the one the
// same keys give in a bare line editor: no key lost, none typed twice.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/answer_parser.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/line_editor.h"
#include "frontends/headless/headless_display.h"

namespace {

using jorkki::Key;
using jorkki::KeyCode;

/// Plain text reads as itself, so a seed can be a file of typed lines: line ends are Enter,
/// and the other control codes stand for the editing keys.
Key keyFor(std::uint8_t byte) {
  constexpr std::pair<std::uint8_t, KeyCode> kControlKeys[] = {
      {'\n', KeyCode::Enter},     {'\r', KeyCode::Enter},     {0x00, KeyCode::ModifierOnly},
      {0x01, KeyCode::Home},      {0x02, KeyCode::Left},      {0x03, KeyCode::Break},
      {0x04, KeyCode::Delete},    {0x05, KeyCode::End},       {0x06, KeyCode::Right},
      {0x08, KeyCode::Backspace}, {'\t', KeyCode::Tab},       {0x0B, KeyCode::CtrlEnd},
      {0x0E, KeyCode::Down},      {0x0F, KeyCode::Insert},    {0x10, KeyCode::Up},
      {0x11, KeyCode::CtrlLeft},  {0x12, KeyCode::CtrlRight}, {0x13, KeyCode::Other},
      {0x1B, KeyCode::Escape},
  };
  for (const auto& [control, code] : kControlKeys) {
    if (byte == control) return Key::of(code);
  }
  return Key::character(byte);  // the other control codes too: the editor drops them
}

constexpr std::string_view kPrompts[] = {
    "", "? ", "Mitä teet? ",
    "Kirjoita tähän koko rivin pituinen kysymys, niin vastaus alkaa seuraavalta riviltä:"};

void checkCursor(const jorkki::TextScreen& text) {
  if (text.cursor.row < 1 || text.cursor.row > text.rows() || text.cursor.col < 1 ||
      text.cursor.col > jorkki::TextScreen::kColumns + 1) {
    __builtin_trap();
  }
}

/// The same keys typed into a bare line editor, line by line: what the console must answer.
class TypedLines {
 public:
  explicit TypedLines(std::vector<Key> keys) : keys_(std::move(keys)) {}

  /// The next line ended by Enter; the console has just returned one, so it must be there.
  std::string next() {
    jorkki::LineEditor editor(jorkki::Console::kMaxLine);
    for (;;) {
      if (next_ == keys_.size()) __builtin_trap();
      const Key key = keys_[next_++];
      if (key.code == KeyCode::ModifierOnly) continue;  // ends a wait, never typed
      if (editor.apply(key) == jorkki::LineEditor::Outcome::Done) return editor.line();
    }
  }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
};

/// One question: where its prompt stands and which of the two inputs asks it. The answer is
/// the first of the typed lines its parser takes; the others were met with "Redo from start".
void ask(jorkki::Console& console, TypedLines& typed, std::uint8_t plan) {
  const jorkki::TextScreen& text = console.screen().text;
  if ((plan & 2) != 0) {
    console.locate(1 + (plan >> 2) % text.rows(), 1 + (plan * 37) % jorkki::TextScreen::kColumns);
  }
  const std::string_view prompt = kPrompts[(plan >> 4) % std::size(kPrompts)];
  if ((plan & 1) != 0) {
    const std::string answer = jorkki::utf8ToCp437(console.inputLine(prompt));
    std::optional<std::string> expected;
    while (!expected) expected = jorkki::parseAnswer(typed.next());
    if (answer != *expected) __builtin_trap();
  } else {
    const float number = console.inputNumber(prompt);
    std::variant<std::monostate, float, jorkki::NumberOverflow> expected;
    while (!std::holds_alternative<float>(expected)) expected = jorkki::parseNumber(typed.next());
    if (!std::isfinite(number) || std::bit_cast<std::uint32_t>(number) !=
                                      std::bit_cast<std::uint32_t>(std::get<float>(expected))) {
      __builtin_trap();
    }
  }
  if (text.cursorVisible) __builtin_trap();
  checkCursor(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Four bytes of plan: the screen mode, then the questions' places and kinds in turn.
  constexpr std::size_t kPlan = 4;
  if (size < kPlan) return 0;
  jorkki::HeadlessDisplay display;
  jorkki::ScriptedRandom random;
  jorkki::RecordingCommandRunner runner;
  jorkki::Console console(display, random, runner);
  // In a graphics mode every key repaints the line's glyphs pixel by pixel, so there a short
  // run of keys keeps the fuzzer fast; Tab still fills a whole line in a few of them.
  constexpr int kModes[] = {0, 0, 9, 12};
  const int mode = kModes[data[0] % std::size(kModes)];
  std::size_t keys = size - kPlan;
  if (mode != 0) {
    console.setScreenMode(mode);
    keys = std::min<std::size_t>(keys, 64);
  }
  std::vector<Key> typed;
  for (std::size_t i = 0; i < keys; ++i) typed.push_back(keyFor(data[kPlan + i]));
  for (const Key key : typed) display.press(key);
  TypedLines lines(std::move(typed));

  try {
    for (std::size_t question = 0;; ++question)
      ask(console, lines, data[1 + question % (kPlan - 1)]);
  } catch (const jorkki::ScriptFinished&) {
    // The keys ran out, in the middle of a line or between two.
  } catch (const jorkki::ProgramExit& exit) {
    if (exit.status != 130) __builtin_trap();  // only Ctrl+C ends it
  }
  checkCursor(console.screen().text);
  return 0;
}
