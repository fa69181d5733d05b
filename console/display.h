// The seam between the exact console and whatever shows it (a terminal, a window, a test).
//
// Contract:
// - Coordinates are those of the console: text rows and columns from 1 at the top left.
// - The console calls present() before it blocks and before the program ends; a front end
//   shows the screen as given and may remember it to write only what changed.
// - waitForInput() is the one place where the game blocks. It returns as soon as at least one
//   key event has arrived (appended to `keys`, in order) or the clock has reached `deadline`
//   (no deadline: only a key ends it). A front end may wake up inside it for its own reasons
//   (blinking, a resize) but returns only for one of these two. A front end holds keys that
//   arrive while it cannot hand them on (a window too small) up to Console::kMaxQueuedKeys,
//   the console's own limit, and drops the rest, as the console drops keys beyond it: no
//   amount of typing makes either grow without bound.
// - A front end ends the game from inside waitForInput() (or present(), suspend()) by throwing
//   ProgramExit (console/console.h) with the program's status: the terminal gone, the window
//   closed. The console lets it pass; the caller of the game loop catches it and ends.
// - suspend() hands the screen and keyboard to an outside program, resume() takes them back and
//   tells where that program left the cursor, when the front end can know it.
// - Tones are started by the console at the right moment; a front end only makes them audible.
#pragma once

#include <optional>
#include <vector>

#include "console/clock.h"
#include "console/keys.h"
#include "console/screen.h"

namespace jorkki {

/// The PC's beep, for a front end that sounds it as a tone: 800 Hz for a quarter of a second.
struct PcBeep {
  static constexpr int kHz = 800;
  static constexpr Micros kLength = 250'000;
};

class Display {
 public:
  virtual ~Display() = default;

  virtual const Clock& clock() const = 0;
  virtual void present(const Screen& screen) = 0;
  virtual void waitForInput(std::optional<Micros> deadline, std::vector<Key>& keys) = 0;
  virtual void beep() = 0;

  virtual void suspend() = 0;
  virtual std::optional<CursorPos> resume() = 0;

  /// The speaker sounds `frequencyHz` for `duration` from now, after any tone still sounding.
  virtual void sound(int frequencyHz, Micros duration) {
    (void)frequencyHz;
    (void)duration;
  }
};

}  // namespace jorkki
