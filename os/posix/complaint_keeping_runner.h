// An outside program that cannot play (PLAY missing or not executable, an animation file
// missing) says why on standard error, and the next screen paints over it at once. This runner
// keeps what each program says there and says it again once the game's screen is gone at the
// end (the terminal restored, the window closed), each complaint once, however often the same
// animation failed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "console/external.h"

namespace jorkki {

class ComplaintKeepingRunner final : public CommandRunner {
 public:
  explicit ComplaintKeepingRunner(CommandRunner& runner) : runner_(runner) {}

  /// Runs `commandLine` through the other runner, its standard error into a scratch file.
  LaunchResult run(const std::string& commandLine) override;

  /// "COMMAND LINE: what it said", the first command to say each thing, in order.
  const std::vector<std::string>& complaints() const { return complaints_; }
  /// Writes the complaints to `out`, each as a line of its own behind "jorkki: ".
  void sayComplaints(std::FILE* out) const { sayComplaints(complaints_, out); }
  static void sayComplaints(const std::vector<std::string>& complaints, std::FILE* out);

 private:
  void keep(const std::string& commandLine, const std::string& said);

  CommandRunner& runner_;
  std::vector<std::string> said_;  // each line once
  std::vector<std::string> complaints_;
};

}  // namespace jorkki
