// The transcript's lines checked against the screen they were told from: a reader is told only
// what the screen shows, each line of it whole, or the end a line grew by since its start was
// told; and the front end's own words, each a sentence of its own ("Paina Enteriä.", "Animaatio:
// alku.").
#pragma once

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/screen.h"
#include "frontends/transcript/screen_reading.h"

namespace jorkki::testing {

/// A line of the front end's own, a sentence of its own in any of the languages ("Paina
/// Enteriä.", "Animaatio: alku.", "Kuva: raketti.").
inline bool isFrontEndsOwn(std::string_view line) {
  static const std::regex own(
      "(Paina Enteriä|Press Enter|Tryck Enter|(Animaatio|Animation|Kuva|Picture|Bild)(: .+)?)\\.");
  return std::regex_match(line.begin(), line.end(), own);
}

/// What a reader has heard of the screen shown, told line by line.
class HeardLines {
 public:
  void screenStarts() { heard_.clear(); }

  /// The lines of `told` (UTF-8) that `screen` does not show; empty lines part blocks.
  std::vector<std::string> notShown(const std::vector<std::string>& told,
                                    const TextScreen& screen) {
    std::vector<std::string> shown;
    for (const ReadLine& line : readScreen(screen)) shown.push_back(cp437ToUtf8(line.cp437));
    std::vector<std::string> invented;
    for (const std::string& line : told) {
      if (line.empty() || isFrontEndsOwn(line)) continue;
      const std::string* whole = nullptr;
      for (const std::string& s : shown) {
        if (s == line || grewBy(s, line)) whole = &s;
      }
      if (whole) {
        heard_.push_back(*whole);
      } else {
        invented.push_back(line);
      }
    }
    return invented;
  }

 private:
  /// Whether `line` is what `whole` added to a start of it that was heard before.
  bool grewBy(std::string_view whole, std::string_view line) const {
    for (const std::string& start : heard_) {
      if (start.size() >= whole.size() || !whole.starts_with(start)) continue;
      std::string_view rest = whole.substr(start.size());
      rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
      if (rest == line) return true;
    }
    return false;
  }

  std::vector<std::string> heard_;
};

}  // namespace jorkki::testing
