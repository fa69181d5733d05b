#include "player/in_process_runner.h"

#include <sstream>
#include <vector>

#include "player/loading.h"
#include "player/playback.h"
#include "player/visible_bytes.h"

namespace jorkki::anim {
namespace {

bool namesPlay(const std::string& word) {
  if (word.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if ((word[i] & ~0x20) != "PLAY"[i]) return false;
  }
  return true;
}

}  // namespace

InProcessRunner::InProcessRunner(Display& display, std::filesystem::path directory, Say say)
    : display_(display), directory_(std::move(directory)), say_(std::move(say)) {}

LaunchResult InProcessRunner::run(const std::string& commandLine) {
  std::istringstream words(commandLine);
  std::vector<std::string> argv;
  for (std::string word; words >> word;) argv.push_back(word);
  if (argv.empty()) return LaunchResult::Ran;
  if (!namesPlay(argv[0])) {
    say_(visibleBytes(argv[0]) + ": not found");
    return LaunchResult::Ran;
  }
  if (argv.size() != 2 || argv[1].starts_with("-")) {
    say_("PLAY: usage: PLAY FILE");
    return LaunchResult::Ran;
  }
  const auto tell = [this](const std::string& line) { say_("PLAY: " + line); };
  if (const auto animation = loadAnimation(directory_, argv[1], tell)) play(*animation, display_);
  return LaunchResult::Ran;
}

}  // namespace jorkki::anim
