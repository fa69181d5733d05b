// The test instrument: a display with no screen. Key presses come from a script and are
// delivered one at a time whenever the game blocks; time is virtual and jumps to the wait's
// deadline when the script says to let it pass. The last presented screen can be dumped as
// text and as a colour layer.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/display.h"

namespace jorkki {

/// Thrown when the game blocks and the script has nothing more for it.
struct ScriptFinished {};

/// Thrown when the script does not fit what the game is doing (it lets time pass, but the
/// game waits for a key with no time limit).
struct ScriptMismatch : std::logic_error {
  using std::logic_error::logic_error;
};

class HeadlessDisplay final : public Display {
 public:
  // The script.
  HeadlessDisplay& press(Key key);
  HeadlessDisplay& press(KeyCode code) { return press(Key::of(code)); }
  /// Each character of `utf8` as one key press (CP437).
  HeadlessDisplay& type(std::string_view utf8);
  /// The characters, then Enter.
  HeadlessDisplay& answer(std::string_view utf8);
  HeadlessDisplay& enter() { return press(KeyCode::Enter); }
  /// Shift (or Ctrl or Alt) pressed alone.
  HeadlessDisplay& modifier() { return press(KeyCode::ModifierOnly); }
  /// The next wait runs to its deadline with no key.
  HeadlessDisplay& letTimePass();
  /// The script ends here even if the game's next wait would run out by itself: a test can
  /// look at the screen in the middle of a timed sequence.
  HeadlessDisplay& stop();
  bool scriptDone() const { return script_.empty(); }

  /// Asked whenever the game blocks with nothing left in the script, with the wait; it may add
  /// to the script after a look at the last screen. A player that reacts to what it sees,
  /// rather than a script written beforehand.
  using Responder = std::function<void(HeadlessDisplay&, const Wait& wait)>;
  void respondWith(Responder responder) { responder_ = std::move(responder); }

  // Display.
  const Clock& clock() const override { return clock_; }
  void present(const Screen& screen) override;
  void waitForInput(const Wait& wait, std::vector<Key>& keys) override;
  void beep() override { ++beeps; }
  void suspend() override { ++suspensions; }
  std::optional<CursorPos> resume() override { return cursorAfterChild; }
  void sound(int frequencyHz, Micros duration) override;

  // What happened.
  VirtualClock& virtualClock() { return clock_; }
  const Screen& lastScreen() const { return last_; }
  int presents = 0;
  std::vector<Wait> waits;  // each time the game blocked, in order
  int beeps = 0;
  int suspensions = 0;
  std::optional<CursorPos> cursorAfterChild;  // where an outside program leaves the cursor
  struct Tone {
    Micros start;
    int frequencyHz;
    Micros duration;
  };
  std::vector<Tone> tones;

 private:
  struct Step {
    enum class Kind { Key, TimePasses, Stop } kind = Kind::Key;
    Key key;
  };
  VirtualClock clock_;
  std::deque<Step> script_;
  Screen last_;
  Micros toneEnd_ = 0;
  Responder responder_;
};

/// Row `row` (1-based) of the screen as UTF-8 text, 80 characters.
std::string rowText(const TextScreen& screen, int row);
/// The whole screen as text, one line a row.
std::string dumpText(const TextScreen& screen);
/// The colour layer: each cell as its attribute byte in two hex digits (blink and background,
/// then foreground: "1f" is white on blue, "9e" blinking yellow on blue).
std::string dumpColors(const TextScreen& screen);

}  // namespace jorkki
