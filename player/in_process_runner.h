// PLAY without a program of its own, for where the game can start none (a browser): the same
// command lines ("PLAY anima1.anm"), the same case-blind lookup of the file, the same
// animations, played on the game's own display and ended by a key.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "console/display.h"
#include "console/external.h"

namespace jorkki::anim {

class InProcessRunner final : public CommandRunner {
 public:
  using Say = std::function<void(const std::string&)>;

  /// Plays the animations of `directory` on `display`; what PLAY or the shell would report on
  /// the terminal (no such command, no such file) goes to `say`.
  InProcessRunner(Display& display, std::filesystem::path directory, Say say);

  /// As the shell runs it: the game goes on whether an animation played or not.
  LaunchResult run(const std::string& commandLine) override;

 private:
  Display& display_;
  std::filesystem::path directory_;
  Say say_;
};

}  // namespace jorkki::anim
