// The whole game played from the intro to the end of the program, on the winning road and on
// the roads that win in other ways.
#include <gtest/gtest.h>

#include "scenes/journeys/arrest_routes.h"
#include "scenes/madeira/madeira_routes.h"
#include "scenes/scene_table.h"
#include "scenes/way_home/space_routes.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::shows;

/// From the main menu to the seat on the flight to Switzerland: the hotel's toilet, the hand
/// dryer's note, the airport, the village bank.
HeadlessDisplay& mainMenuToTheFlight(HeadlessDisplay& d) {
  d.answer("1");
  testing::beachToToilet(d);
  return testing::toiletToAirport(d).answer("1").answer("4").answer("3").modifier();
}

/// In Switzerland to the ticket, in English: the street, the man's first words, "NEIN", "YES",
/// the chat; then the ticket to China.
HeadlessDisplay& switzerlandToChina(HeadlessDisplay& d) {
  return d.modifier().modifier().answer("NEIN").answer("YES").modifier().answer("1");
}

/// From the second flight to the launch, buying the gun: the coffee and the landing, Tao's
/// story and his back yard, the five provisions, the gun and the two screens after it.
HeadlessDisplay& secondFlightToTheLaunch(HeadlessDisplay& d) {
  d.answer("1").modifier().modifier();
  d.answer("3").modifier().modifier().modifier().modifier();
  for (int i = 0; i < 5; ++i) d.modifier();
  return d.answer("1").modifier().modifier();
}

/// From the launch to the destinations: the sweep runs out, then a key at each of the six
/// screens of the cruise, the UFO and the victory.
HeadlessDisplay& launchToTheDestinations(HeadlessDisplay& d) {
  testing::letTheSweepRunOut(d);
  for (int i = 0; i < 6; ++i) d.modifier();
  return d;
}

TEST(WholeGame, EverySceneHasItsCode) {
  for (int i = 0; i < kSceneCount; ++i) {
    EXPECT_NE(allScenes().find(static_cast<Scene>(i)), nullptr) << sceneName(static_cast<Scene>(i));
  }
}

TEST(WholeGame, TheWinningRoadFromTheIntroToTheClosingScreen) {
  GameRun run;
  HeadlessDisplay& d = run.display;
  mainMenuToTheFlight(d).answer("3").answer("2").modifier();  // on, no coffee, a quiet flight
  switzerlandToChina(d);
  secondFlightToTheLaunch(d);
  launchToTheDestinations(d).answer("6");  // Finland
  d.answer("2").answer("2").modifier();    // sunscreen from the K-shop
  d.modifier();                            // the closing screen
  run.playFromStart();

  ASSERT_TRUE(run.exitStatus) << run.describe();
  EXPECT_EQ(*run.exitStatus, 0);
  EXPECT_EQ(run.current(), Scene::Ending);
  EXPECT_FALSE(run.entered(Scene::GameOver));
  for (Scene s : {Scene::Toilet, Scene::FlightToSwitzerland, Scene::Switzerland,
                  Scene::SecondFlight, Scene::GunShop, Scene::SpaceTrip, Scene::UfoAlert,
                  Scene::HelsinkiAirport, Scene::ShopChoice}) {
    EXPECT_TRUE(run.entered(s)) << sceneName(s) << "\n" << run.describe();
  }
  EXPECT_EQ(run.runner.commands, (std::vector<std::string>{"PLAY anima1.anm", "PLAY ANIMA3.ANM"}));
  EXPECT_EQ(run.game.state.gunAnswer, "1");
  EXPECT_TRUE(d.scriptDone());
}

TEST(WholeGame, EnterAtEachOfTheEightWaitsAfterTheGunRedrawsTheDestinationsEightTimes) {
  GameRun run;
  HeadlessDisplay& d = run.display;
  d.answer("1").enter().enter();  // bought; the two screens after the gun
  testing::letTheSweepRunOut(d);
  for (int i = 0; i < 6; ++i) d.enter();
  run.play(Scene::GunShop);
  EXPECT_EQ(run.current(), Scene::ShipDestinations) << run.describe();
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
  for (const Road& road : roads) {
    GameRun run;
    HeadlessDisplay& d = run.display;
    mainMenuToTheFlight(d).answer("3").answer("2").modifier();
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
    auto run = std::make_unique<GameRun>();
    HeadlessDisplay& d = run->display;
    if (dieFirst)
      d.answer("1").answer("4").modifier().answer("1");  // swims off, plays again
    else
      d.answer("1");
    testing::beachToToilet(d);
    testing::toiletToAirport(d).answer("1").answer("4").answer("3").modifier();
    d.answer("3").answer("1").answer("11").modifier().answer("2").modifier();
    switzerlandToChina(d);
    secondFlightToTheLaunch(d);
    launchToTheDestinations(d).answer("6").answer("1").answer("3").modifier().modifier();
    run->playFromStart();
    return run;
  };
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
