// Ctrl+C typed at the terminal while the game plays line by line. The terminal keeps its own
// line editing then, so the key comes as SIGINT: the handler only notes it in a pipe that the
// waits watch, and the game gets it as the Break key, just as the full-screen front end reads
// Ctrl+C. The same signal sent by anyone else still ends the program by that signal.
#pragma once

#include <signal.h>

#include "console/clock.h"

namespace jorkki {

class TypedBreak {
 public:
  /// Takes SIGINT until destroyed; `inputFd` is where the lines are read from. One at a time.
  explicit TypedBreak(int inputFd);
  ~TypedBreak();
  TypedBreak(const TypedBreak&) = delete;
  TypedBreak& operator=(const TypedBreak&) = delete;

  /// Blocks until a line (or the end of the input) can be read, false, or Ctrl+C was typed,
  /// true.
  bool waitForLine();
  /// Sleeps for `duration`; true when Ctrl+C cut the sleep short.
  bool sleep(Micros duration);

 private:
  bool taken();

  int inputFd_;
  int pipe_[2] = {-1, -1};
  struct sigaction previous_ {};
};

}  // namespace jorkki
