/*
 * Chains the lookup, the bounded read and the parser, and turns the failure of each into one line
 * for say and an empty result. loadAnimation does the file work and leaves the parsing to
 * parseOrSay, which also takes text that is already in memory.
 */
#include "player/loading.h"

#include <stdexcept>

#include "player/file_lookup.h"
#include "player/parser.h"
#include "player/visible_bytes.h"

namespace jorkki::anim {

std::optional<Animation> loadAnimation(const std::filesystem::path& directory,
                                       std::string_view name, const Say& say) {
  const std::string shownName = visibleBytes(name);
  const auto file = findIgnoringCase(directory, name);
  if (!file) {
    say("there is no animation " + shownName + " here");
    return std::nullopt;
  }
  std::string text;
  try {
    text = readBounded(*file, Limits::kMaxFileBytes);
  } catch (const std::runtime_error& error) {
    say("cannot read " + shownName + ": " + error.what());
    return std::nullopt;
  }
  return parseOrSay(text, name, say);
}

std::optional<Animation> parseOrSay(std::string_view text, std::string_view name, const Say& say) {
  try {
    return parseAnimation(text);
  } catch (const FormatError& error) {
    // Gives for example "anima1.anm:12: the text is empty".
    say(visibleBytes(name) + ":" + std::to_string(error.line()) + ": " + error.what());
    return std::nullopt;
  }
}

}  // namespace jorkki::anim
