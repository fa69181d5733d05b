// Starting an outside program through /bin/sh, as a POSIX shell's job: fork, exec, the
// terminal's process group, and the signals passed on to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/external.h"

namespace jorkki {

/// Our environment for an outside program: `programDirectory` first on PATH (so the game's own
/// PLAY is the one found), and each of `settings` ("NAME=value") in place of that variable.
std::vector<std::string> childEnvironment(const std::string& programDirectory,
                                          const std::vector<std::string>& settings = {});

/// `/bin/sh -c LINE` made ready before a fork, so that the child has only async-signal-safe
/// calls left (the signal mask cleared, into the working directory, exec), and the parent
/// learns whether the exec worked, through a pipe that the exec closes.
class ShellLaunch {
 public:
  ShellLaunch(const std::string& commandLine, std::string workingDirectory,
              std::vector<std::string> environment);
  ~ShellLaunch();
  ShellLaunch(const ShellLaunch&) = delete;
  ShellLaunch& operator=(const ShellLaunch&) = delete;

  /// False when the pipe could not be made: nothing can be started.
  bool ready() const { return report_[1] >= 0; }
  /// In the child, right after the fork and whatever else it sets up: the signals the game
  /// ignores or blocks are back to their defaults, then the shell is started.
  [[noreturn]] void execInChild();
  /// In the parent: the exec's error, or nothing once the program runs. `forkError` is the
  /// fork's own when it failed.
  std::optional<int> execError(std::optional<int> forkError = std::nullopt);

 private:
  std::string shell_ = "/bin/sh", dashC_ = "-c", line_;
  std::string workingDirectory_;
  std::vector<std::string> environment_;
  std::vector<char*> envp_;
  char* argv_[4] = {};
  int report_[2] = {-1, -1};
};

/// What a failed start of the shell means for the game: memory lacking, or anything else.
LaunchResult launchResultOf(int error);

/// Runs `/bin/sh -c LINE`, with `programDirectory` first on PATH (so the game's own PLAY is the
/// one found) and `workingDirectory` as the current directory (where the animations are).
class ShellCommandRunner final : public CommandRunner {
 public:
  ShellCommandRunner(std::string programDirectory, std::string workingDirectory);
  LaunchResult run(const std::string& commandLine) override;

 private:
  std::string programDirectory_;
  std::string workingDirectory_;
};

/// When the game ends on a signal while an outside program runs: passes `signal` on to that
/// program's process group, so nothing of the game outlives it, and returns at once (the wait
/// in ShellCommandRunner::run sees the program end). Async-signal-safe; nothing happens when
/// no program runs.
void endOutsideProgram(int signal);

}  // namespace jorkki
