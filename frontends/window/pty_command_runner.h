// Outside programs in the window: the command line runs through /bin/sh on a pseudo-terminal
// of 80 x 25, whose output the window shows (an embedded libvterm) and to which the window's
// keys go, so the animation player is the same program here as in a terminal. Its standard
// error is the window's own.
#pragma once

#include <string>

#include "frontends/window/window_display.h"
#include "os/posix/shell_runner.h"

namespace jorkki {

class PtyCommandRunner final : public CommandRunner {
 public:
  PtyCommandRunner(WindowDisplay& window, std::string programDirectory,
                   std::string workingDirectory);
  LaunchResult run(const std::string& commandLine) override;

 private:
  WindowDisplay& window_;
  std::string programDirectory_;
  std::string workingDirectory_;
};

}  // namespace jorkki
