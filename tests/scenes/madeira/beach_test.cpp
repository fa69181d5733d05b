#include <gtest/gtest.h>

#include "shell/game_loop.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::shows;
using testing::showsAt;

TEST(Beach, ScreenAndAnswers) {
  struct Case {
    const char* typed;
    Scene next;
  };
  for (const Case& c : {Case{"1", Scene::Sea}, Case{"2", Scene::Hotel}, Case{"3", Scene::Shop},
                        Case{"4", Scene::GameOver}, Case{"", Scene::Beach}, Case{"5", Scene::Beach},
                        Case{"01", Scene::Beach}}) {
    GameRun run;
    run.display.answer(c.typed);
    run.play(Scene::Beach);
    ASSERT_GE(run.visited.size(), 2u) << c.typed;
    EXPECT_EQ(run.visited[1], c.next) << "[" << c.typed << "]";
  }
  GameRun run;
  run.play(Scene::Beach);
  EXPECT_TRUE(showsAt(run, 4, 1, "1 = UIMAAN"));
  EXPECT_TRUE(showsAt(run, 7, 1, "4 = HEI HEI! TERVETULOA UUDELLEEN"));
  EXPECT_TRUE(showsAt(run, 8, 1, "MIKÄ ON VALINTASI? "));
  EXPECT_EQ(run.screen().cursor, (CursorPos{8, 20}));
  EXPECT_EQ(run.screen().at(20, 40).ch, 0xB0);  // the ground under the palm
  EXPECT_EQ(attrAt(run, 20, 52), 0x1A);
  EXPECT_EQ(attrAt(run, 17, 46), 0x16);  // the trunk
  EXPECT_EQ(attrAt(run, 25, 1), 0x1F);
}

TEST(Beach, ShopReturnsAfterOneKeyThatStaysQueued) {
  GameRun enter;
  enter.display.answer("3").enter();
  enter.play(Scene::Beach);
  EXPECT_EQ(enter.timesEntered(Scene::Beach), 3);  // the queued Enter redraws the beach once

  GameRun digit;
  digit.display.answer("3").type("1");
  digit.play(Scene::Beach);
  EXPECT_EQ(digit.current(), Scene::Beach);
  EXPECT_TRUE(showsAt(digit, 8, 1, "MIKÄ ON VALINTASI? 1"));
}

TEST(Beach, ShopPicture) {
  GameRun run;
  run.display.answer("3");
  run.play(Scene::Beach);
  ASSERT_EQ(run.current(), Scene::Shop);
  EXPECT_TRUE(showsAt(run, 15, 59, "SHOP"));
  EXPECT_EQ(attrAt(run, 15, 59), 0xF0);  // blinking black on grey
  EXPECT_EQ(attrAt(run, 15, 56), 0x17);  // the blanks before the board show blue
  EXPECT_EQ(attrAt(run, 16, 52), 0x14);
  EXPECT_EQ(attrAt(run, 17, 51), 0x14);
  EXPECT_EQ(attrAt(run, 18, 73), 0x16);
  EXPECT_EQ(attrAt(run, 23, 55), 0x17);  // the grey door
  EXPECT_TRUE(showsAt(run, 23, 58, "<-come in"));
  EXPECT_TRUE(showsAt(run, 20, 57, "MadeiraShop"));
  EXPECT_EQ(attrAt(run, 20, 57), 0x60);
  EXPECT_EQ(attrAt(run, 1, 1), 0x1F);
}

TEST(Sea, MessagesReturnToTheSeaAndOnlyTwoLeaves) {
  GameRun run;
  run.display.answer("1").modifier().answer("3").enter().answer("x").answer("2");
  run.play(Scene::Sea);
  ASSERT_EQ(run.display.scriptDone(), true);
  EXPECT_EQ(run.current(), Scene::Beach);
  // The start; after 1; after 3; the empty answer of the queued Enter; after x.
  EXPECT_EQ(run.timesEntered(Scene::Sea), 5);

  GameRun mad;
  mad.display.answer("1");
  mad.play(Scene::Sea);
  EXPECT_TRUE(showsAt(mad, 1, 1, "PÖPIKÖNÄOLET!!??!!"));
}

TEST(SceneLoop, AMillionSceneChangesUseNoMoreStackThanOne) {
  // Two scenes that hand over to each other, then end the program: the loop alone.
  SceneTable table;
  static int changes = 0;
  changes = 0;
  table.add(Scene::Beach, [](Game& g) {
    if (++changes >= 1'000'000) g.console.endProgram();
    return Scene::Sea;
  });
  table.add(Scene::Sea, [](Game&) {
    ++changes;
    return Scene::Beach;
  });
  GameRun run;
  const char* first = nullptr;
  bool flat = true;
  const int status = runScenes(
      run.game, Scene::Beach,
      [&](Scene) {
        char here;
        if (!first) first = &here;
        flat = flat && &here == first;
      },
      table);
  EXPECT_EQ(status, 0);
  EXPECT_GE(changes, 1'000'000);
  EXPECT_TRUE(flat);
}

}  // namespace
}  // namespace jorkki
