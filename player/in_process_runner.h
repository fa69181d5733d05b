// PLAY without a program of its own, for where the game can start none (a browser): the same
// command lines ("PLAY anima1.anm"), the same case-blind choice of the file, the same
// animations (packed into the program), played on the game's own display and ended by a key.
#pragma once

#include <string>
#include <vector>

#include "console/display.h"
#include "console/external.h"
#include "player/embedded_files.h"
#include "player/loading.h"

namespace jorkki::anim {

class InProcessRunner final : public CommandRunner {
 public:
  /// Plays `files` on `display`; what PLAY or the shell would report on the terminal (no such
  /// command, no such file) goes to `say`.
  InProcessRunner(Display& display, std::vector<EmbeddedFile> files, Say say);

  /// As the shell runs it: the game goes on whether an animation played or not.
  LaunchResult run(const std::string& commandLine) override;

 private:
  Display& display_;
  std::vector<EmbeddedFile> files_;
  Say say_;
};

}  // namespace jorkki::anim
