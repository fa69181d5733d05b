// The whole game played from the intro to the end of the program, on the winning road and on
// the roads that win in other ways, built from the winning road's pieces.
#include "frontends/headless/winning_road.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frontends/headless/game_run.h"
#include "shell/game_loop.h"

namespace jorkki {
namespace {

// Scene values run from 0 to kSceneCount - 1 and each is looked up in the table, so a scene that
// is counted but has no code fails here under its own name.
TEST(WholeGame, EverySceneHasItsCode) {
  for (int i = 0; i < kSceneCount; ++i) {
    EXPECT_NE(allScenes().find(static_cast<Scene>(i)), nullptr) << sceneName(static_cast<Scene>(i));
  }
}

TEST(WholeGame, TheWinningRoadFromTheIntroToTheClosingScreen) {
  GameRun run;
  HeadlessDisplay& d = run.display;
  winningRoad(d);
  run.playFromStart();

  // A run that rests for lack of input has no exit status. The test must stop here then, since the
  // next line reads the value.
  ASSERT_TRUE(run.exitStatus) << run.describe();
  EXPECT_EQ(*run.exitStatus, 0);
  EXPECT_EQ(run.current(), Scene::Ending);
  EXPECT_FALSE(run.entered(Scene::GameOver));
  for (Scene s : {Scene::Toilet, Scene::FlightToSwitzerland, Scene::Switzerland,
                  Scene::SecondFlight, Scene::GunShop, Scene::SpaceTrip, Scene::UfoAlert,
                  Scene::HelsinkiAirport, Scene::ShopChoice}) {
    EXPECT_TRUE(run.entered(s)) << sceneName(s) << "\n" << run.describe();
  }
  // Equality covers both order and number: each animation is started once, anima1 first.
  EXPECT_EQ(run.runner.commands, (std::vector<std::string>{"PLAY anima1.anm", "PLAY ANIMA3.ANM"}));
  EXPECT_EQ(run.game.state.gunAnswer, "1");
  EXPECT_TRUE(d.scriptDone());
}

TEST(WholeGame, EnterAtEachOfTheEightWaitsAfterTheGunRedrawsTheDestinationsEightTimes) {
  GameRun run;
  HeadlessDisplay& d = run.display;
  d.answer("1").enter().enter();  // bought; the two screens after the gun
  letTheSweepRunOut(d);
  for (int i = 0; i < 6; ++i) d.enter();
  run.play(Scene::GunShop);
  EXPECT_EQ(run.current(), Scene::ShipDestinations) << run.describe();
  // Two Enters from the gun shop and six from the trip end their waits and stay queued. At the
  // destinations each is an empty answer, so there are 1 + 8 = 9 entries, and the empty queue
  // below shows that none was left over.
  EXPECT_EQ(run.timesEntered(Scene::ShipDestinations), 9);
  EXPECT_TRUE(run.console.keyQueue().empty());
}

TEST(WholeGame, OtherWinsFromTheIntro) {
  struct Road {
    const char* name;
    std::function<void(HeadlessDisplay&)> afterTheLaunch;
    Scene before;  // the last scene before the ending
  };
  const Road roads[] = {
      {"home to Pielavesi",
       [](HeadlessDisplay& d) { d.answer("6").answer("1").answer("1").modifier(); },
       Scene::HomeQuiz},
      {"by way of Japan",
       [](HeadlessDisplay& d) {
         d.answer("4").answer("5");
         d.answer("2").answer("2").modifier();
       },
       Scene::Japan},
  };
  // The roads share the steps from the main menu to the destinations, and the last key; only the
  // steps between differ. The order of these calls is the order of play, since each adds its steps
  // to the end of the script.
  for (const Road& road : roads) {
    GameRun run;
    HeadlessDisplay& d = run.display;
    quietFlight(mainMenuToTheFlight(d));
    switzerlandToChina(d);
    secondFlightToTheLaunch(d);
    launchToTheDestinations(d);
    road.afterTheLaunch(d);
    d.modifier();
    run.playFromStart();
    ASSERT_TRUE(run.exitStatus) << road.name << "\n" << run.describe();
    EXPECT_EQ(run.current(), Scene::Ending) << road.name;
    EXPECT_TRUE(run.entered(road.before)) << road.name << "\n" << run.describe();
  }
}

TEST(WholeGame, TheMakersCoffeeCompanyLeadsToHisHomeOnlyWithoutADeath) {
  // The coffee list's "11" on the way out, then Hottola at the home-town quiz.
  const auto play = [](bool dieFirst) {
    // The run lives on the heap so that the lambda can hand it back for the checks; d names the
    // display inside it.
    auto run = std::make_unique<GameRun>();
    HeadlessDisplay& d = run->display;
    if (dieFirst) d.answer("1").answer("4").modifier();  // swims off; the next "1" plays again
    mainMenuToTheFlight(d);
    d.answer("3").answer("1").answer("11").modifier().answer("2").modifier();
    switzerlandToChina(d);
    secondFlightToTheLaunch(d);
    launchToTheDestinations(d).answer("6").answer("1").answer("3").modifier().modifier();
    run->playFromStart();
    return run;
  };
  // Both runs take the same steps from the main menu on, with 11 at the coffee list and 3 at the
  // quiz. The early death alone turns AuthorsHome and Ending into Loneliness and Farewell.
  const auto maker = play(false);
  EXPECT_EQ(maker->game.state.coffeeExtraAnswer, "11");
  EXPECT_TRUE(maker->entered(Scene::AuthorsHome)) << maker->describe();
  EXPECT_EQ(maker->current(), Scene::Ending) << maker->describe();

  const auto alone = play(true);
  EXPECT_TRUE(alone->entered(Scene::Loneliness)) << alone->describe();
  EXPECT_EQ(alone->current(), Scene::Farewell) << alone->describe();
}

}  // namespace
}  // namespace jorkki
