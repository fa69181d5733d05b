// The seam for outside programs (the animation player): how the console starts one.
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
