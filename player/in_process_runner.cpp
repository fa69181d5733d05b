/*
 * Carries out a command line inside the running program instead of handing it to a shell. run
 * splits the line at blanks, accepts only PLAY with one file name, chooses among files_ and plays
 * the parsed result on display_. Problems go to say_, and each path returns LaunchResult::Ran.
 */
#include "player/in_process_runner.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "player/file_lookup.h"
#include "player/playback.h"
#include "player/visible_bytes.h"

namespace jorkki::anim {
namespace {

bool namesPlay(const std::string& word) {
  if (word.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    // Clearing bit 0x20 turns a lower-case ASCII letter into its capital: p is 0x70 and becomes
    // 0x50, P.
    if ((word[i] & ~0x20) != "PLAY"[i]) return false;
  }
  return true;
}

}  // namespace

InProcessRunner::InProcessRunner(Display& display, std::vector<EmbeddedFile> files, Say say)
    : display_(display), files_(std::move(files)), say_(std::move(say)) {}

LaunchResult InProcessRunner::run(const std::string& commandLine) {
  // The words as the shell splits a line with nothing quoted in it.
  std::vector<std::string> argv;
  std::string_view rest = commandLine;
  while (!rest.empty()) {
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    // Without a further blank find_first_of gives npos, the largest value, so min takes the rest
    // of the line.
    const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    argv.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end);
  }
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
  std::vector<std::string> names;
  for (const EmbeddedFile& file : files_) names.emplace_back(file.name);
  const std::optional<std::string> found = pickIgnoringCase(names, argv[1]);
  if (!found) {
    tell("there is no animation " + visibleBytes(argv[1]) + " here");
    return LaunchResult::Ran;
  }
  // found was picked from the names of files_, so the search always ends on an entry and file can
  // be dereferenced.
  const auto file = std::find_if(files_.begin(), files_.end(),
                                 [&found](const EmbeddedFile& f) { return f.name == *found; });
  if (const auto animation = parseOrSay(file->bytes, argv[1], tell)) play(*animation, display_);
  return LaunchResult::Ran;
}

}  // namespace jorkki::anim
