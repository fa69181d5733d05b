// The random player plays many programs: whatever it types, the game only ever ends through its
// own two endings, never stops with a console error, keeps its stack flat, and every scene is
// reached on some road.
#include <gtest/gtest.h>

#include "frontends/headless/random_player.h"

namespace jorkki {
namespace {

TEST(RandomWalk, ManyRandomGamesEndOnlyThroughTheirOwnEndingsAndReachEveryScene) {
  RandomPlayer player(1997);
  const RandomPlayReport report = player.play(600'000);
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
  EXPECT_GT(report.endings, 0);
  std::string missing;
  for (Scene s : report.unreached()) missing += " " + std::string(sceneName(s));
  EXPECT_TRUE(missing.empty()) << "never reached:" << missing;
  // The scenes do not nest: every wait happens at the same few depths of the stack.
  EXPECT_LT(report.stackSpan, 16u * 1024u);
}

}  // namespace
}  // namespace jorkki
