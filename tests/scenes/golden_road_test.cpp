// The winning road's golden record (fixtures/winning_road.txt, written by tools/road_record and
// read through by a person): each wait's kind and length and each screen along the road, cell
// by cell with its colours, as the game plays it. A change to what the road shows or how long it
// waits fails here, however small: a pause of another length, a picture a column aside, a wait
// of another kind. A change made on purpose writes the record again (CONTRIBUTING.md).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "frontends/headless/road_record.h"

namespace jorkki {
namespace {

TEST(GoldenRoad, TheWinningRoadShowsAndWaitsAsItsRecordSays) {
  std::ifstream in(JORKKI_TEST_SOURCE_DIR "/scenes/fixtures/winning_road.txt", std::ios::binary);
  const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(kept.empty()) << "no record";
  const std::string played = recordRoad(recordedRoad());
  if (played == kept) return;
  // The first line that differs, under the wait it belongs to.
  std::istringstream was(kept), is(played);
  std::string wasLine, isLine, wait;
  while (std::getline(was, wasLine) && std::getline(is, isLine) && wasLine == isLine) {
    if (wasLine.starts_with("wait ")) wait = wasLine;
  }
  ADD_FAILURE() << "the road differs from its record after \"" << wait
                << "\":\n  recorded: " << wasLine << "\n  played:   " << isLine;
}

}  // namespace
}  // namespace jorkki
