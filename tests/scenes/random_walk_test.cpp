// A bot that plays random answers for a long time: whatever it types, the game only ever ends
// through its own two endings, with status 0, and never stops with a console error.
#include <gtest/gtest.h>

#include <random>

#include "support/screen_assertions.h"

namespace jorkki {
namespace {

TEST(RandomWalk, ManyRandomGamesEndOnlyThroughTheirOwnEndings) {
  std::mt19937 choose(1997);
  std::uniform_int_distribution<int> pick(0, 10);
  int endings = 0;
  for (int game = 0; game < 200; ++game) {
    GameRun run;
    for (int i = 0; i < 400; ++i) {
      const int p = pick(choose);
      if (p < 7) {
        run.display.answer(std::string(1, static_cast<char>('1' + p)));
      } else if (p == 7) {
        run.display.enter();
      } else if (p == 8) {
        run.display.answer("x,y");
      } else {
        run.display.modifier();
      }
    }
    for (int i = 0; i < 30; ++i) run.random.push(std::uniform_real_distribution<>(0, 1)(choose));
    run.playFromStart();
    if (run.exitStatus) {
      ++endings;
      EXPECT_EQ(*run.exitStatus, 0) << run.describe();
      const Scene last = run.current();
      EXPECT_TRUE(last == Scene::Farewell || last == Scene::Ending) << run.describe();
    }
    EXPECT_FALSE(testing::shows(run, "Illegal function call")) << run.describe();
  }
  EXPECT_GT(endings, 0);
}

}  // namespace
}  // namespace jorkki
