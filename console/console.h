// The emulated PC console every scene talks through: the text screen with its cursor and
// colours, line input with the PC line editor, timed waits, random numbers and the program's
// end. All of it is exact and synchronous; it blocks only inside Display::waitForInput.
//
// Texts come in and go out as UTF-8; inside, the screen and the typed line are CP437, so every
// length (the fit rule, the 255-character line) counts PC characters.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/catalog.h"
#include "console/display.h"
#include "console/draw_macro.h"
#include "console/external.h"
#include "console/random.h"
#include "console/screen.h"

namespace jorkki {

/// A text printed as it is, never looked up: a line the player typed, or a text already in the
/// game's language (a row placed from translated pieces).
struct Verbatim {
  std::string_view text;
};

class Console {
 public:
  static constexpr std::size_t kMaxLine = 255;

  Console(Display& display, RandomSource& random, CommandRunner& runner);

  /// The language texts are printed in: a catalogue, or nullptr for the Finnish of the code.
  /// Every text printed, and every prompt, is looked up in it by its Finnish text.
  void setCatalog(const Catalog* catalog) { catalog_ = catalog; }
  std::string_view language() const { return catalog_ ? catalog_->language : kFinnish; }
  /// A Finnish text in the game's language, for a scene that needs it before printing (a row
  /// of placed pieces); with a context where one Finnish text means two things.
  std::string_view tr(std::string_view finnish) const { return tr({}, finnish); }
  std::string_view tr(std::string_view context, std::string_view finnish) const {
    return translated(catalog_, context, finnish);
  }

  // Text screen.
  void clearScreen();
  void setColor(int foreground);
  void setColor(int foreground, int background);
  void locate(int row, int col);
  void printLine(std::string_view text);
  void printText(std::string_view text);
  void printLine(Verbatim text);
  void printText(Verbatim text);
  /// printLine of a part of a picture drawn with letters or signs (a face's eyes, a rocket's
  /// sparks): the same on the screen, but its cells are marked as a picture's, not as text.
  void printPictureLine(std::string_view text);

  // Keyboard.
  std::string inputLine(std::string_view prompt);
  float inputNumber(std::string_view prompt);
  void waitKeyOrSeconds(int seconds);

  // Random numbers and the end.
  void seedRandomFromClock();
  double randomUnit();
  [[noreturn]] void endProgram();

  /// Runs an outside program through the shell and waits for it.
  void runExternal(const std::string& commandLine);

  /// A pause that no key shortens (keys typed meanwhile are queued).
  void sleepFor(Micros duration);

  // Graphics modes (console_graphics.cpp): 0 text, 9 640 x 350, 12 640 x 480.
  void setScreenMode(int mode);
  void drawMacro(std::string_view commands);
  /// Without a start angle the whole circle; with one, the arc from it to 2 pi.
  void drawCircle(int x, int y, int radius, std::optional<double> startAngle = std::nullopt);
  void drawLine(int x1, int y1, int x2, int y2, int colour);
  const DrawPen& pen() const { return pen_; }

  /// The speaker: waits only for a tone still sounding, starts this one and returns.
  void playTone(int frequencyHz, float ticks);

  const Screen& screen() const { return screen_; }

  // The state the console's rules are stated in (the current colours, the keyboard queue, the
  // pen). Only tests read it: they check the rules against it, not against a picture of it.
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  std::uint8_t attribute() const { return attr_; }
  const std::deque<Key>& keyQueue() const { return queue_; }

  /// Stops the program as the PC runtime does: the message, then a key, then the end.
  [[noreturn]] void stopWithError(std::string_view message);

 private:
  friend class LineEditor;

  void putChar(std::uint8_t ch, std::uint8_t mark = 0);
  void lineBreak();
  void writeRaw(std::string_view cp437, std::uint8_t mark = 0);
  void printFitted(std::string_view cp437, std::uint8_t mark);
  std::string readEditedLine();
  /// The next key of the line being typed, waited for when none is queued.
  Key nextKeyOfLine();
  void blockUntil(const Wait& wait);
  void acceptKeys(const std::vector<Key>& keys);

  Display& display_;
  RandomSource& random_;
  CommandRunner& runner_;
  const Catalog* catalog_ = nullptr;
  Screen screen_;
  int foreground_ = 7;
  int background_ = 0;
  std::uint8_t attr_ = 0x07;
  std::deque<Key> queue_;
  std::vector<Key> arrived_;  // reused by every wait
  DrawPen pen_;
  Micros toneEnd_ = 0;  // when the tone last started stops sounding
};

}  // namespace jorkki
