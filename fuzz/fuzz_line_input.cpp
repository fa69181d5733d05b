// Random key streams typed into the real line editor: the console with the headless display
// reads Enter-terminated lines through inputLine and inputNumber, with their answer and number
// parsers and "Redo from start", from prompts anywhere on the text or graphics screen. Nothing
// may crash or write off the screen; every answer is a line the PC could hold and every number
// is finite; the cursor stays on the screen.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "console/console.h"
#include "console/cp437.h"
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

/// One question: where its prompt stands and which of the two inputs asks it.
void ask(jorkki::Console& console, std::uint8_t plan) {
  const jorkki::TextScreen& text = console.screen().text;
  if ((plan & 2) != 0) {
    console.locate(1 + (plan >> 2) % text.rows(), 1 + (plan * 37) % jorkki::TextScreen::kColumns);
  }
  const std::string_view prompt = kPrompts[(plan >> 4) % std::size(kPrompts)];
  if ((plan & 1) != 0) {
    const std::string answer = console.inputLine(prompt);
    if (jorkki::utf8ToCp437(answer).size() > jorkki::Console::kMaxLine) __builtin_trap();
  } else {
    const float number = console.inputNumber(prompt);
    if (!std::isfinite(number)) __builtin_trap();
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
  for (std::size_t i = 0; i < keys; ++i) display.press(keyFor(data[kPlan + i]));

  try {
    for (std::size_t question = 0;; ++question) ask(console, data[1 + question % (kPlan - 1)]);
  } catch (const jorkki::ScriptFinished&) {
    // The keys ran out, in the middle of a line or between two.
  } catch (const jorkki::ProgramExit& exit) {
    if (exit.status != 130) __builtin_trap();  // only Ctrl+C ends it
  }
  checkCursor(console.screen().text);
  return 0;
}
