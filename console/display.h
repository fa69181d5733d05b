// The seam between the exact console and whatever shows it (a terminal, a window, a test).
//
// Contract:
// - Coordinates are those of the console: text rows and columns from 1 at the top left.
// - The console calls present() before it blocks and before the program ends; a front end
//   shows the screen as given and may remember it to write only what changed.
// - waitForInput() is the one place where the game blocks. The Wait says what the game waits
//   for: its kind (below) and its deadline. It returns as soon as at least one key event has
//   arrived (appended to `keys`, in order) or the clock has reached the deadline (none: only a
//   key ends it). A front end may wake up inside it for its own reasons (blinking, a resize)
//   but returns only for one of these two. Keys that arrive in a pause no key shortens (a
//   Time wait) are handed on all the same: the console keeps them for later. A front end that
//   asks for input in its own way (a line read from a pipe, a page's keyboard or buttons) does
//   so by the kind, never by what the screen looks like. A front end holds keys that
//   arrive while it cannot hand them on (a window too small) up to kMaxQueuedKeys, the
//   console's own limit, and drops the rest, as the console drops keys beyond it: no
//   amount of typing makes either grow without bound.
// - A front end ends the game from inside waitForInput() (or present(), suspend()) by throwing
//   ProgramExit (below) with the program's status: the terminal gone, the window
//   closed. The console lets it pass; the caller of the game loop catches it and ends.
// - A new screen starts whenever Screen::clears changes (the screen was cleared or its mode
//   set): what was shown before it is gone. A front end that tells the screen as text (the
//   transcript) starts telling afresh there, and says so to whoever reads it.
// - suspend() hands the screen and keyboard to an outside program, resume() takes them back and
//   tells where that program left the cursor, when the front end can know it.
// - Tones are started by the console at the right moment; a front end only makes them audible.
// - setCatalog() gives the game's language once, before the game starts: play()
//   (shell/game_loop.h), where every front end starts the game, sets it on the display and the
//   console alike.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "console/clock.h"
#include "console/keys.h"
#include "console/screen.h"

namespace jorkki {

struct Catalog;

/// Thrown to end the program: endProgram (status 0), Ctrl+C, a fatal console error, or a front
/// end whose terminal or window is gone.
struct ProgramExit {
  int status = 0;
};

/// The most keys the console keeps waiting, and a front end holds for it: more are dropped.
inline constexpr std::size_t kMaxQueuedKeys = 4096;

/// What a wait of the game's is for, and so what ends it.
enum class WaitKind {
  /// The next key of a line being typed: the answer to a question. Only a key ends it.
  Line,
  /// Any key: a message screen, or the end of the program after an error. Only a key ends it.
  Key,
  /// A key, or the deadline if it comes first: a screen shown for a while, an animation's frame.
  KeyOrTime,
  /// The deadline alone: a sleep, a tone still sounding. Keys typed meanwhile are kept.
  Time,
};

/// One wait: its kind, and for KeyOrTime and Time the moment it runs out.
struct Wait {
  WaitKind kind = WaitKind::Key;
  std::optional<Micros> deadline;

  static Wait line() { return {WaitKind::Line, std::nullopt}; }
  static Wait key() { return {WaitKind::Key, std::nullopt}; }
  static Wait keyOr(Micros deadline) { return {WaitKind::KeyOrTime, deadline}; }
  static Wait until(Micros deadline) { return {WaitKind::Time, deadline}; }

  /// Whether a key ends it: false only for a pause no key shortens.
  bool keyEndsIt() const { return kind != WaitKind::Time; }
  bool operator==(const Wait&) const = default;
};

/// The kind's name where it crosses to a script or a record: "line", "key", "key-or-time",
/// "time".
constexpr std::string_view nameOf(WaitKind kind) {
  switch (kind) {
    case WaitKind::Line:
      return "line";
    case WaitKind::Key:
      return "key";
    case WaitKind::KeyOrTime:
      return "key-or-time";
    case WaitKind::Time:
      return "time";
  }
  return "?";
}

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
  virtual void waitForInput(const Wait& wait, std::vector<Key>& keys) = 0;
  virtual void beep() = 0;

  virtual void suspend() = 0;
  virtual std::optional<CursorPos> resume() = 0;

  /// The game's language (its catalogue; nullptr: Finnish), for the front end's own words. Set
  /// once, before the game starts.
  virtual void setCatalog(const Catalog* catalog) { (void)catalog; }

  /// The speaker sounds `frequencyHz` for `duration` from now, after any tone still sounding.
  virtual void sound(int frequencyHz, Micros duration) {
    (void)frequencyHz;
    (void)duration;
  }
};

}  // namespace jorkki
