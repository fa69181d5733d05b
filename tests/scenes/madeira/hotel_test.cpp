/*
 * Plays the hotel and the rooms behind it from scripted answers and checks where the player ends
 * up and what the screen shows. A test queues its keys on a GameRun's display, calls play with a
 * starting scene, and reads the scene, text and colours left when the script has run out. A second
 * play on the same run starts from the scene it names, while the visit counts carry on. A colour
 * byte holds the background in its high digit and the letter colour in its low one.
 */
#include <gtest/gtest.h>

#include "madeira_routes.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectLeadsTo;
using testing::screenIs;
using testing::showsAt;

// The answer is compared as text, so "01" is not taken for "1": it comes back to the hotel front,
// as do "5" and the empty answer.
TEST(Hotel, TheDoorsAreComparedOneTwoFourThree) {
  expectLeadsTo(Scene::Hotel, {{"1", Scene::Restaurant},
                               {"2", Scene::MeetingRooms},
                               {"4", Scene::Beach},
                               {"3", Scene::ToiletCorridor},
                               {"", Scene::Hotel},
                               {"5", Scene::Hotel},
                               {"01", Scene::Hotel}});
}

TEST(Hotel, TheFrontHasThreeBlackDoorsAndYellowWindowsUnderTheQuestion) {
  GameRun run;
  run.display.answer("2");  // the beach hands over white on blue
  run.play(Scene::Beach);
  EXPECT_EQ(run.current(), Scene::Hotel);
  EXPECT_TRUE(showsAt(run, 1, 1, "HOTELLIIN ON KOLME OVEA."));
  EXPECT_TRUE(showsAt(run, 2, 1, "MIKÄ OVI? (4 = RANNALLE) "));
  // The prompt is 24 characters long, so the cursor waits in column 25; the blank that ends the
  // expected text above is an empty cell.
  EXPECT_EQ(run.screen().cursor.col, 25);  // no trailing blank in the prompt
  EXPECT_TRUE(showsAt(run, 23, 50, "████       ██       ████"));
  // One colour byte gives two looks here. 0x70 is black on grey, so the full block in column 52
  // comes out black, while the blank in column 54 shows the grey behind it.
  EXPECT_EQ(attrAt(run, 23, 52), 0x70);  // black door
  EXPECT_EQ(attrAt(run, 23, 54), 0x70);  // grey on grey between the doors
  EXPECT_EQ(attrAt(run, 23, 50), 0x17);  // the wall
  EXPECT_TRUE(showsAt(run, 18, 50, "█■  ■  ■  ■  ■  ■  ■  ■█"));
  // The windows stand three columns apart from column 51, so the eighth is in column 51 + 7 * 3 =
  // 72; its colour is checked four rows further down.
  EXPECT_EQ(attrAt(run, 22, 72), 0x7e);
  EXPECT_EQ(attrAt(run, 24, 60), 0x1f);
}

TEST(MenuBoard, RedLettersAndTheRequestInFiveLanguagesOnGreen) {
  GameRun run;
  run.play(Scene::MenuBoard);
  EXPECT_TRUE(screenIs(run, {
                                "",
                                "",
                                "    ██     ██ ████████  ███   ██  ██    ██",
                                "    ███   ███ ██        ████  ██  ██    ██",
                                "    ████ ████ ██████    ██ ██ ██  ██    ██",
                                "    ██ ███ ██ ██        ██  ████  ██    ██",
                                "    ██  █  ██ ██        ██   ███  ██    ██",
                                "    ██     ██ ████████  ██    ██   ▀████▀",
                                "",
                                "",
                                "",
                                "       PRESS BUTTON TO SEE ALL OUR FOODS&DRINKS!",
                                "       PAINA NAPPIA NIIN NÄET KAIKKI RUOKAMME JA JUOMAMME!",
                                "       TRYCK KNAPPEN FÖR SE ALLA VÅRAN MATAR OCH DRICKAR!",
                                "       DRÜCKEN KNOPF FÜR SEHEN ALLES UNSERE ESSEN UND TRINKEN (?)",
                                "       PRÄSSÄ BUTTONIA TU SII ÖLL AUR FUUDSIT&DRINKSIT, JEE JEE!",
                            }));
  EXPECT_EQ(attrAt(run, 3, 5), 0x24);    // red on green
  EXPECT_EQ(attrAt(run, 12, 8), 0x2a);   // light green on green
  EXPECT_EQ(attrAt(run, 25, 80), 0x2f);  // the whole screen cleared green
  // The first play stopped at the board because the script was empty. A modifier key ends such a
  // wait without entering the key queue, so the food list's question finds no stray input.
  run.display.modifier();
  run.play(Scene::MenuBoard);
  EXPECT_EQ(run.current(), Scene::FoodMenu);
}

TEST(FoodMenu, TheListStandsUnderTheHeadingsWithThePromptOnRow18) {
  GameRun run;
  run.play(Scene::FoodMenu);
  EXPECT_TRUE(showsAt(run, 9, 1, "* Bread........3$                 * Milk........5$"));
  EXPECT_TRUE(showsAt(run, 14, 1, "1 = Leipä"));
  EXPECT_TRUE(showsAt(run, 17, 1, "4 = Niuhat on valikoimat: ULOS!"));
  EXPECT_TRUE(showsAt(run, 18, 1, "? "));
  EXPECT_EQ(attrAt(run, 1, 1), 0x25);   // magenta heading
  // The bread entry takes 17 columns and 17 blanks follow it, which puts the milk, and with it
  // this heading, in column 35.
  EXPECT_EQ(attrAt(run, 1, 35), 0x25);  // the drinks heading starts above the milk
  EXPECT_EQ(attrAt(run, 1, 27), 0x2f);  // untouched between the headings
  EXPECT_EQ(attrAt(run, 9, 1), 0x2a);
}

TEST(FoodMenu, EachMealPausesThenGivesItsVerdictInWhiteOnBlue) {
  struct Meal {
    std::string_view answer;
    int pauseSeconds;
    int verdictRow;
    std::string_view verdict;
  };
  for (const Meal& meal : {Meal{"1", 3, 3, "SINULLE TULEE AIKA IKÄVÄ OLO.=("},
                           Meal{"2", 2, 2, "ET VOI OIKEIN HYVIN ENÄÄ..."},
                           Meal{"3", 2, 2, "MUTTA KOHTA KAIKKI TAITAA TULLA ULOS =["}}) {
    GameRun run;
    run.display.answer(meal.answer).letTimePass();
    run.play(Scene::FoodMenu);
    EXPECT_EQ(run.game.state.foodAnswer, meal.answer);
    EXPECT_TRUE(showsAt(run, meal.verdictRow, 1, meal.verdict));
    // The clock starts at zero, so the two sides are equal only if the pause is the sole time the
    // scene takes.
    EXPECT_EQ(run.display.clock().now(), ticksToMicros(secondsToTicks(meal.pauseSeconds)));
    EXPECT_EQ(attrAt(run, 25, 1), 0x1f);

    // Here the first modifier cuts the pause short and the second ends the wait at the verdict.
    // The run above had no key left after its pause, so it stays there.
    GameRun after;
    after.display.answer(meal.answer).modifier().modifier();
    after.play(Scene::FoodMenu);
    EXPECT_EQ(after.current(), Scene::Hotel) << after.describe();
  }
}

TEST(FoodMenu, AnUnofferedAnswerIsRememberedAndRedrawsOnlyTheList) {
  GameRun run;
  run.display.answer("leipä");
  run.play(Scene::MenuBoard);
  run.display.modifier().answer("leipä");
  run.play(Scene::MenuBoard);
  EXPECT_EQ(run.visited.back(), Scene::FoodMenu);
  EXPECT_EQ(run.timesEntered(Scene::MenuBoard), 2);  // once for each play, never by the list
  EXPECT_EQ(run.game.state.foodAnswer, "leipä");
  EXPECT_EQ(attrAt(run, 25, 1), 0x2f);  // green again

  // Leaving stores its answer too, so "4" replaces a meal eaten earlier; the toilet and the walk
  // to Switzerland depend on this field later.
  GameRun leaving;
  leaving.display.answer("4");
  leaving.play(Scene::FoodMenu);
  EXPECT_EQ(leaving.current(), Scene::Hotel);
  EXPECT_EQ(leaving.game.state.foodAnswer, "4");
  EXPECT_EQ(attrAt(leaving, 1, 1), 0x1f);
}

TEST(Restaurant, KillingIsRefusedAndTheFishPieOrderThanksAfterANumber) {
  // Answer "2" is missing from the table because it shows a message and waits instead of going
  // straight to another scene.
  expectLeadsTo(Scene::Restaurant, {{"1", Scene::MenuBoard},
                                    {"3", Scene::KalakukkoOrder},
                                    {"4", Scene::Hotel},
                                    {"x", Scene::Restaurant}});
  GameRun run;
  run.display.answer("2");
  run.play(Scene::Restaurant);
  EXPECT_TRUE(screenIs(run, {"TÄMÄ ON KOKO PERHEEN PELI!!!"}));

  GameRun again;
  again.display.answer("2").modifier();
  again.play(Scene::Restaurant);
  EXPECT_EQ(again.timesEntered(Scene::Restaurant), 2);
  EXPECT_TRUE(showsAt(again, 8, 1, "MITÄPÄ MEINAA MIES/NAIS TEHÄ?  "));
  EXPECT_EQ(again.screen().cursor.col, 32);

  GameRun order;
  // The word is refused, and the bare Enter after it is accepted as the number. stop() holds the
  // run in the pause that follows; with the script merely empty, the pause would run out and the
  // thanks would be gone.
  order.display.answer("kalakukko").enter().stop();
  order.play(Scene::KalakukkoOrder);
  EXPECT_TRUE(screenIs(order, {"KIITOS."}));
  order.display.answer("12").letTimePass();
  order.play(Scene::KalakukkoOrder);
  EXPECT_EQ(order.current(), Scene::Restaurant);
}

TEST(KalakukkoOrder, TextThatIsNoNumberIsAskedForAgain) {
  GameRun run;
  run.display.answer("kalakukko");
  run.play(Scene::KalakukkoOrder);
  EXPECT_TRUE(showsAt(run, 3, 1, "painaisitko enteriä?kalakukko"));
  EXPECT_TRUE(showsAt(run, 5, 1, "Redo from start"));
  EXPECT_TRUE(showsAt(run, 6, 1, "painaisitko enteriä?"));
}

TEST(MeetingRooms, CoffeeIsATrapTheSweetsChangeNothing) {
  expectLeadsTo(Scene::MeetingRooms,
                {{"3", Scene::Hotel}, {"4", Scene::TwoDoors}, {"5", Scene::MeetingRooms}});
  GameRun run;
  // Answer 2 costs a key and comes back, twice, before the trap is chosen. The start and the two
  // returns make the three entries counted below.
  run.display.answer("2").modifier().answer("2").modifier().answer("1");
  run.play(Scene::MeetingRooms);
  EXPECT_TRUE(
      screenIs(run, {"SE OLI ANSA!!!", "SINUT HUOMATTIIN JA HEITETTIIN ULOS UIMARANNALLE."}));
  EXPECT_EQ(run.timesEntered(Scene::MeetingRooms), 3);

  GameRun thrownOut;
  thrownOut.display.answer("1").modifier();
  thrownOut.play(Scene::MeetingRooms);
  EXPECT_EQ(thrownOut.current(), Scene::Beach);
}

TEST(TwoDoors, BothDoorsEndAtTheHotelFront) {
  GameRun first;
  first.display.answer("1");
  first.play(Scene::TwoDoors);
  EXPECT_EQ(first.current(), Scene::UnionMeeting);
  EXPECT_TRUE(showsAt(first, 2, 1, "PAISKAAT OVEN KIINNI"));
  EXPECT_TRUE(showsAt(first, 3, 1, "AVAAT TOISEN OVEN"));
  // Three faces, seven columns wide with three blank columns between them, start in columns 40, 50
  // and 60; the next three checks take the first cell of each.
  EXPECT_TRUE(showsAt(first, 15, 40, "▒▒▒▒▒▒▒   ▒▒▒▒▒▒▒   ▒▒▒▒▒▒▒"));
  EXPECT_EQ(attrAt(first, 15, 40), 0x1a);
  EXPECT_EQ(attrAt(first, 15, 50), 0x1b);
  EXPECT_EQ(attrAt(first, 15, 60), 0x1c);
  EXPECT_TRUE(showsAt(first, 18, 40, "  <>   "));
  EXPECT_TRUE(showsAt(first, 18, 50, "  ───  "));
  EXPECT_TRUE(showsAt(first, 18, 60, "   @   "));
  EXPECT_EQ(attrAt(first, 17, 46), 0x60);
  EXPECT_EQ(attrAt(first, 19, 53), 0x16);
  EXPECT_TRUE(showsAt(first, 22, 35, "████████Madeira employees██████████"));
  EXPECT_EQ(attrAt(first, 22, 43), 0x70);

  // Behind the first door the union meeting takes a key before the other door's two screens.
  for (auto [door, keys] : {std::pair{"1", 2}, std::pair{"2", 1}}) {
    GameRun run;
    run.display.answer(door);
    // The loop should stop on the second of the outer door's two screens, so one key is spent on
    // leaving the first. The run after the loop gives both screens a key and reaches the hotel.
    for (int i = 0; i < keys; ++i) run.display.modifier();
    run.play(Scene::TwoDoors);
    EXPECT_EQ(run.current(), Scene::OuterDoor);
    EXPECT_TRUE(screenIs(run, {"SE OLI ULKO-OVI! "})) << "door " << door;
  }
  GameRun outer;
  outer.display.modifier().modifier();
  outer.play(Scene::OuterDoor);
  EXPECT_EQ(outer.current(), Scene::Hotel);
}

TEST(ToiletCorridor, TheLeftIsAWallTheRightTheToilets) {
  GameRun run;
  run.display.answer("1").modifier().answer("2");
  run.play(Scene::ToiletCorridor);
  EXPECT_TRUE(run.entered(Scene::Toilet));
  EXPECT_EQ(run.timesEntered(Scene::ToiletCorridor), 2);

  GameRun wall;
  wall.display.answer("1");
  wall.play(Scene::ToiletCorridor);
  EXPECT_TRUE(screenIs(wall, {"TÖRMÄSIT SEINÄÄN, MÄNTTI!!!"}));
}

TEST(Hotel, FromTheMainMenuToTheToilet) {
  GameRun run;
  // This answer belongs to the main menu; the shared route then starts at the beach.
  run.display.answer("1");
  beachToToilet(run.display);
  run.playFromStart();
  EXPECT_EQ(run.current(), Scene::Toilet) << run.describe();
}

}  // namespace
}  // namespace jorkki
