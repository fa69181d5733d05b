#include <gtest/gtest.h>

#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::shows;
using testing::showsAt;

TEST(MainMenu, StartsWithTheIntroThenDrawsTheTitleScreen) {
  GameRun run;
  run.playFromStart();
  ASSERT_EQ(run.runner.commands, std::vector<std::string>{"PLAY anima1.anm"});
  EXPECT_EQ(run.current(), Scene::MainMenu);
  EXPECT_TRUE(showsAt(run, 3, 4, "Jorkki Pölhölläinen:"));
  EXPECT_TRUE(showsAt(run, 23, 30, " Pajupillipaja "));
  EXPECT_TRUE(showsAt(run, 15, 55, "?"));
  EXPECT_EQ(attrAt(run, 1, 1), 0x04);
  EXPECT_EQ(attrAt(run, 23, 31), 0x0f);
}

}  // namespace
}  // namespace jorkki
