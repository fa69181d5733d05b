// Journals that do not fit the game, each with the reason its replay gives: the layer that plays
// a journal back refuses them where they stop fitting, and every front end over it sets them
// aside and starts anew, so both are tested on the same cases.
#pragma once

#include <string>
#include <vector>

namespace jorkki::testing {

struct MisfitJournal {
  std::vector<std::string> journal;
  std::string reason;
};

inline const std::vector<MisfitJournal>& misfitJournals() {
  static const std::vector<MisfitJournal> cases = {
      {{"junk"}, "entry 1 cannot be read"},
      {{"w5:49"}, "entry 1 does not fit the game"},  // the intro comes first
      {{"p9000", "w5:49"}, "entry 2 goes back in time"},
      {{"p9000", "w9500"}, "entry 2 ends a wait before its time ran out, with no key"},
  };
  return cases;
}

}  // namespace jorkki::testing
