// The game in a terminal: raw keys in, the diffing renderer out, one poll() as the wait
// point. It blinks the blinking cells itself, asks for a larger window when the terminal is
// smaller than 80 x 24, and hands the terminal over to outside programs and back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/catalog.h"
#include "console/display.h"
#include "frontends/audio/tone_output.h"
#include "frontends/terminal/capabilities.h"
#include "frontends/terminal/key_decoder.h"
#include "frontends/terminal/pausable_clock.h"
#include "frontends/terminal/renderer.h"
#include "frontends/terminal/tty_session.h"

namespace jorkki {

class TerminalDisplay final : public Display {
 public:
  /// The status the program ends with when its terminal goes away (end of input, hang-up).
  static constexpr int kTerminalGone = 1;
  /// The status of Ctrl+C while the game waits for a larger window, as at a prompt.
  static constexpr int kBreakStatus = 130;

  /// Takes the terminal `in`/`out` (raw mode, signals) and asks what it can do. Throws
  /// std::runtime_error when `in` is not a terminal.
  TerminalDisplay(int in, int out, const TerminalSettings& settings);
  ~TerminalDisplay() override;

  const Clock& clock() const override { return clock_; }
  void present(const Screen& screen) override;
  void waitForInput(const Wait& wait, std::vector<Key>& keys) override;
  void beep() override;
  /// While the window is too small it first waits, as the game does, for a larger one.
  void suspend() override;
  std::optional<CursorPos> resume() override;

  /// The speaker: tones go to `output` (none: silence), which is woken to let its device go
  /// once the tones have died away.
  void setToneOutput(ToneOutput* output) { tones_ = output; }
  /// The language of the front end's own words (nullptr: Finnish), the game's language.
  void setCatalog(const Catalog* catalog) override { catalog_ = catalog; }
  void sound(int frequencyHz, Micros duration) override {
    if (tones_) tones_->play(frequencyHz, duration);
  }

  const TerminalCapabilities& capabilities() const { return caps_; }
  /// For the graphics modes' painter.
  TerminalRenderer& renderer() { return renderer_; }

  /// The normal end: the last screen stays, the cursor is shown below it, the terminal's
  /// settings are as they were found.
  void finish();

 private:
  /// Returns true when the awaited reply has come.
  using ReplyHandler = std::function<bool(const TerminalReply&)>;
  /// Reads until `onReply` is satisfied or `waitMicros` have passed; keys read meanwhile are
  /// kept for the game.
  void readReplies(Micros waitMicros, const ReplyHandler& onReply);
  /// One poll() for input or a signal, `wakeAfter` at the longest; true when `onReply` was
  /// satisfied.
  bool readInput(std::optional<Micros> wakeAfter, const ReplyHandler* onReply);
  bool take(const ReplyHandler* onReply);
  /// A resize or a continue taken in; a Ctrl+Z typed is carried out (back here after `fg`).
  void serviceSignals();
  /// Ctrl+C while the window is too small ends the game at once: nothing of it can be seen.
  void quitOnBreakWhileTooSmall();
  void waitForLargerWindow();
  void readSize();
  /// Where the terminal did not tell its cell size, the size call's pixels tell it.
  void cellSizeFromThePixels();
  void repaint();
  void draw();
  void showTooSmall();
  bool blinkOn() const;
  std::string leaveSequence();
  void updateLeaveSequence();
  void write(std::string_view bytes);

  TerminalSettings settings_;
  TerminalCapabilities caps_;
  const Catalog* catalog_ = nullptr;
  TtySession session_;
  TerminalRenderer renderer_;
  KeyDecoder decoder_;
  PausableClock clock_;

  Screen last_;
  bool presented_ = false;
  bool shownBlinkOn_ = true;
  std::vector<Key> held_;  // read from the terminal, not yet handed to the console
  std::vector<InputEvent> events_;
  bool stopRequested_ = false;
  bool signalsPending_ = true;
  Micros pendingSince_ = 0;
  int columns_ = 80, rows_ = 25;
  bool sizeOk_ = true;
  bool showingTooSmall_ = false;
  bool kittyKeys_ = false;
  ToneOutput* tones_ = nullptr;
};

}  // namespace jorkki
