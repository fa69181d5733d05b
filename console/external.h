// Starting an outside program (the animation player) through the system's shell.
#pragma once

#include <string>
#include <vector>

namespace jorkki {

enum class LaunchResult { Ran, OutOfMemory, Failed };

class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  /// Runs `commandLine` through the shell and waits for it to end; its own status is ignored.
  virtual LaunchResult run(const std::string& commandLine) = 0;
};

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
/// program's process group and waits for it (a second at most, then it is killed), so nothing
/// of the game outlives it. Async-signal-safe; nothing happens when no program runs.
void endOutsideProgram(int signal);

/// Remembers the command lines and runs nothing: the headless record of outside programs.
class RecordingCommandRunner final : public CommandRunner {
 public:
  LaunchResult run(const std::string& commandLine) override {
    commands.push_back(commandLine);
    return result;
  }
  std::vector<std::string> commands;
  LaunchResult result = LaunchResult::Ran;
};

}  // namespace jorkki
