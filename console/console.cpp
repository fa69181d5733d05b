#include "console/console.h"

#include <algorithm>
#include <variant>

#include "console/answer_parser.h"
#include "console/cp437.h"
#include "console/graphics_mode.h"
#include "console/line_editor.h"

namespace jorkki {
namespace {

constexpr std::string_view kIllegalFunctionCall = "Illegal function call";

/// A print of picture glyphs and blanks alone is a stroke of a picture; a single letter, digit
/// or sign among them makes it text, whose picture glyphs are part of what it says.
std::uint8_t markOfPrint(std::string_view cp437) {
  bool glyphs = false;
  for (const char c : cp437) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code == ' ') continue;
    if (!isPictureGlyph(code)) return 0;
    glyphs = true;
  }
  return glyphs ? cell_mark::kPicture : 0;
}

std::uint8_t attributeFor(int foreground, int background) {
  const int blink = foreground >= 16 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | ((background % 8) << 4) | (foreground % 16));
}

}  // namespace

Console::Console(Display& display, RandomSource& random, CommandRunner& runner)
    : display_(display), random_(random), runner_(runner) {
  screen_.text.fill(Cell{' ', attr_});
}

// --- printing -------------------------------------------------------------------------------

void Console::lineBreak() {
  TextScreen& text = screen_.text;
  text.cursor.col = 1;
  if (text.cursor.row < text.lastTextRow()) {
    ++text.cursor.row;
    return;
  }
  // On the last text row, and from the row below it, the text area scrolls.
  text.cursor.row = text.lastTextRow();
  text.scrollTextArea(attr_);
  if (screen_.mode != 0) scrollTextPixels(screen_);
  ++screen_.scrolls;
}

void Console::putChar(std::uint8_t ch, std::uint8_t mark) {
  TextScreen& text = screen_.text;
  if (text.cursor.col > TextScreen::kColumns) {
    lineBreak();
    mark |= cell_mark::kContinuesAbove;
  }
  const CursorPos at = text.cursor;
  text.at(at.row, at.col) = Cell{ch, attr_};
  text.setMark(at.row, at.col, mark);
  // A new character in column 80 is no longer the one that ran on into the row below.
  if (at.col == TextScreen::kColumns && at.row < text.rows()) {
    text.setMark(at.row + 1, 1, text.mark(at.row + 1, 1) & ~cell_mark::kContinuesAbove);
  }
  if (screen_.mode != 0) paintCell(screen_, at.row, at.col);
  ++text.cursor.col;
}

void Console::writeRaw(std::string_view cp437, std::uint8_t mark) {
  for (char c : cp437) putChar(static_cast<std::uint8_t>(c), mark);
}

void Console::printFitted(std::string_view cp437, std::uint8_t mark) {
  const int col = screen_.text.cursor.col;
  const auto left = static_cast<std::size_t>(TextScreen::kColumns + 1 - col);
  if (col != 1 && cp437.size() > left) lineBreak();
  writeRaw(cp437, mark);
}

void Console::printLine(std::string_view text) { printLine(Verbatim{tr(text)}); }

void Console::printText(std::string_view text) { printText(Verbatim{tr(text)}); }

void Console::printLine(Verbatim text) {
  const std::string cp437 = utf8ToCp437(text.text);
  printFitted(cp437, markOfPrint(cp437));
  lineBreak();
}

void Console::printText(Verbatim text) {
  const std::string cp437 = utf8ToCp437(text.text);
  printFitted(cp437, markOfPrint(cp437));
}

void Console::printPictureLine(std::string_view text) {
  printFitted(utf8ToCp437(text), cell_mark::kPicture);
  lineBreak();
}

void Console::clearScreen() {
  screen_.text.fill(Cell{' ', attr_});
  ++screen_.clears;
  screen_.text.cursor = CursorPos{1, 1};
  screen_.pixels.clear();
}

void Console::setColor(int foreground) { setColor(foreground, background_); }

void Console::setColor(int foreground, int background) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15) {
    stopWithError(kIllegalFunctionCall);
  }
  foreground_ = foreground;
  background_ = background;
  // In the graphics modes text is always drawn on black.
  attr_ = attributeFor(foreground, screen_.mode == 0 ? background : 0);
}

void Console::locate(int row, int col) {
  if (row < 1 || row > screen_.text.rows() || col < 1 || col > TextScreen::kColumns) {
    stopWithError(kIllegalFunctionCall);
  }
  screen_.text.cursor = CursorPos{row, col};
}

// --- the keyboard -----------------------------------------------------------------------------

void Console::acceptKeys(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (key.code == KeyCode::ModifierOnly) continue;
    if (queue_.size() < kMaxQueuedKeys) queue_.push_back(key);
  }
}

void Console::blockUntil(const Wait& wait) {
  display_.present(screen_);
  for (;;) {
    arrived_.clear();
    display_.waitForInput(wait, arrived_);
    acceptKeys(arrived_);
    if (wait.keyEndsIt() && !arrived_.empty()) return;
    if (wait.deadline && display_.clock().now() >= *wait.deadline) return;
  }
}

Key Console::nextKeyOfLine() {
  while (queue_.empty()) blockUntil(Wait::line());
  const Key key = queue_.front();
  queue_.pop_front();
  return key;
}

void Console::waitKeyOrSeconds(int seconds) {
  if (seconds < 0) stopWithError(kIllegalFunctionCall);
  if (seconds == 0) {
    blockUntil(Wait::key());
    return;
  }
  blockUntil(Wait::keyOr(
      later(display_.clock().now(), ticksToMicros(static_cast<double>(secondsToTicks(seconds))))));
}

void Console::sleepFor(Micros duration) {
  blockUntil(Wait::until(later(display_.clock().now(), duration)));
}

// --- line input -------------------------------------------------------------------------------

namespace {

/// Where the cell `offset` characters behind the line's start lies.
CursorPos cellAt(CursorPos start, std::size_t offset) {
  const auto linear = static_cast<std::size_t>(start.col - 1) + offset;
  return CursorPos{start.row + static_cast<int>(linear / TextScreen::kColumns),
                   static_cast<int>(linear % TextScreen::kColumns) + 1};
}

/// The cursor just behind the last of `length` characters (column 81 when it filled a row).
CursorPos endOf(CursorPos start, std::size_t length) {
  if (length == 0) return start;
  CursorPos last = cellAt(start, length - 1);
  ++last.col;
  return last;
}

/// Where the cursor stands while a line is typed. At the end of the line it is the pending
/// column 81 when the last character went into column 80: the wrap waits for the next character,
/// so the cursor never jumps ahead to the next row (nor below the text area from row 24).
CursorPos editingCursor(CursorPos start, const LineEditor& editor) {
  if (editor.position() == editor.line().size()) return endOf(start, editor.position());
  return cellAt(start, editor.position());
}

}  // namespace

std::string Console::readEditedLine() {
  TextScreen& text = screen_.text;
  LineEditor editor(kMaxLine);
  CursorPos start = text.cursor;
  std::size_t shown = 0;  // characters of the line currently on the screen

  const auto redraw = [&] {
    const auto& line = editor.line();
    const std::uint64_t scrollsBefore = screen_.scrolls;
    text.cursor = start;
    writeRaw(line, cell_mark::kQuestion);
    for (std::size_t i = line.size(); i < shown; ++i) putChar(' ', cell_mark::kQuestion);
    start.row -= static_cast<int>(screen_.scrolls - scrollsBefore);
    shown = line.size();
    text.cursor = editingCursor(start, editor);
    text.insertMode = editor.insertMode();
  };

  text.cursorVisible = true;
  text.cursor = editingCursor(start, editor);
  for (;;) {
    const auto outcome = editor.apply(nextKeyOfLine());
    if (outcome == LineEditor::Outcome::Beep) display_.beep();
    if (outcome == LineEditor::Outcome::Done || outcome == LineEditor::Outcome::Break) {
      text.cursorVisible = false;
      text.insertMode = false;
      text.cursor = endOf(start, editor.line().size());
      if (outcome == LineEditor::Outcome::Break) {
        writeRaw("*Break*", cell_mark::kQuestion);
        display_.present(screen_);
        throw ProgramExit{130};
      }
      lineBreak();
      return editor.line();
    }
    redraw();
  }
}

std::string Console::inputLine(std::string_view prompt) {
  const std::string cp437Prompt = utf8ToCp437(tr(prompt));
  for (;;) {
    writeRaw(cp437Prompt, cell_mark::kQuestion);
    const std::string line = readEditedLine();
    if (auto answer = parseAnswer(line)) return cp437ToUtf8(*answer);
    lineBreak();
    writeRaw("Redo from start");
    lineBreak();
  }
}

float Console::inputNumber(std::string_view prompt) {
  const std::string cp437Prompt = utf8ToCp437(tr(prompt));
  for (;;) {
    writeRaw(cp437Prompt, cell_mark::kQuestion);
    const auto parsed = parseNumber(readEditedLine());
    if (const float* value = std::get_if<float>(&parsed)) return *value;
    if (std::holds_alternative<NumberOverflow>(parsed)) {
      lineBreak();
      writeRaw("Overflow");
    }
    lineBreak();
    writeRaw("Redo from start");
    lineBreak();
  }
}

// --- random numbers, outside programs, the end ------------------------------------------------

void Console::seedRandomFromClock() { random_.seedFromTimeOfDay(); }

double Console::randomUnit() { return random_.nextUnit(); }

void Console::endProgram() {
  screen_.text.cursorVisible = false;
  display_.present(screen_);
  throw ProgramExit{0};
}

void Console::runExternal(const std::string& commandLine) {
  display_.present(screen_);
  display_.suspend();
  const LaunchResult result = runner_.run(commandLine);
  const std::optional<CursorPos> left = display_.resume();
  if (result == LaunchResult::OutOfMemory) stopWithError("Out of memory");
  if (result == LaunchResult::Failed) stopWithError(kIllegalFunctionCall);
  if (left) {
    TextScreen& text = screen_.text;
    text.cursor.row = std::clamp(left->row, 1, text.rows());
    text.cursor.col = std::clamp(left->col, 1, TextScreen::kColumns);
    if (text.cursor.row == text.rows()) lineBreak();
  }
}

void Console::stopWithError(std::string_view message) {
  screen_.text.cursorVisible = false;
  if (screen_.text.cursor.col != 1) lineBreak();
  writeRaw(message);
  lineBreak();
  writeRaw("Hit any key to return to system");
  blockUntil(Wait::key());
  throw ProgramExit{1};
}

}  // namespace jorkki
