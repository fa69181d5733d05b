/*
 * Checks the space trip from the launch to the choice of destination, and then Japan. The launch
 * plays its sweep without input and comes to rest in the cruise; three keys lead through the
 * cruise and three more past the saucer. As the tests start in the middle of the game, the gun
 * shop's answer is put into the game state by hand for the meeting with the saucer. A modifier key
 * just ends a wait, while an Enter also stays queued and later answers a question with nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/clock.h"
#include "space_routes.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectAnswersLeadTo;
using testing::screenIs;
using testing::showsAt;

TEST(SpaceLaunch, TheSweepRisesThroughFiftyOneTonesAndTheCruiseIsGreyOnBlack) {
  GameRun run;
  run.game.state.gunAnswer = "1";
  run.play(Scene::SpaceTrip);
  ASSERT_EQ(run.current(), Scene::SpaceCruise);
  const auto& tones = run.display.tones;
  // This check has to stop the test on failure, because front and back below are undefined on an
  // empty list.
  ASSERT_EQ(tones.size(), 51u);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    // The pitch climbs by 1 Hz a tone, from 100 Hz at index 0 to 150 Hz at index 50.
    EXPECT_EQ(tones[i].frequencyHz, 100 + static_cast<int>(i));
    EXPECT_EQ(tones[i].duration, ticksToMicros(1.1));
  }
  // About three seconds, whether or not anything sounds: the tones follow each other exactly.
  EXPECT_EQ(tones.back().start - tones.front().start, 50 * ticksToMicros(1.1));
  EXPECT_EQ(run.console.screen().mode, 0);
  EXPECT_TRUE(showsAt(run, 1, 1, "AVARUUS ON MUSTA JA SYNKKÄ PAIKKA."));
  EXPECT_TRUE(showsAt(run, 3, 1, "AJELET HILJALLEEN ETEENPÄIN."));
  EXPECT_EQ(attrAt(run, 1, 1), 0x07);
  // The corner opposite the text has the same grey on black, down to the last cell of the screen.
  EXPECT_EQ(attrAt(run, 25, 80), 0x07);
}

TEST(SpaceCruise, ThreeScreensInTheModesGreyThenTheUfos) {
  GameRun run;
  run.display.modifier().stop();
  run.play(Scene::SpaceCruise);
  EXPECT_TRUE(showsAt(run, 1, 1, "ALUS KIIHTYY WARP-NOPEUTEEEE"));
  // The stretched word is checked at its two ends: its last three characters stand in columns 77
  // to 79 of the row it starts on.
  EXPECT_TRUE(showsAt(run, 1, 77, "EN!"));

  // Two keys reach the third screen with still only one visit, so the three screens belong to one
  // scene. The third key, in the next run, is what leaves it.
  GameRun third;
  third.display.modifier().modifier();
  third.play(Scene::SpaceCruise);
  EXPECT_TRUE(showsAt(third, 1, 1, "PAAAAALLLLUUUUUUUU NNNOORMAALIINN  NOPEUTEEN"));
  EXPECT_EQ(attrAt(third, 1, 1), 0x07);
  EXPECT_EQ(third.visited.size(), 1u);

  GameRun on;
  on.display.modifier().modifier().modifier();
  on.play(Scene::SpaceCruise);
  EXPECT_EQ(on.current(), Scene::UfoAlert);
}

TEST(UfoAlert, TheSaucerAndItsBlinkingAlert) {
  GameRun run;
  run.play(Scene::UfoAlert);
  EXPECT_TRUE(screenIs(run, {"", "", "", "", "", "", "", "", "", "         UFO - ALERT",
                             "         UFO - ALERT", "         UHVOJA TAKANA!!!", "", "",
                             "                                                   ▄▄▄▄▄▄",
                             "                                               █████UfO██████",
                             "                                            ■ ■ ■ ■ ■ ■ ■ ■ ■ ■ ",
                             "                                               ██████████████",
                             "                                                   ▀▀▀▀▀▀"}));
  // The alert starts after nine blanks and is eleven characters long, so columns 10 and 20 are its
  // first and last letters.
  EXPECT_EQ(attrAt(run, 10, 10), 0x84);  // blinking red on black
  EXPECT_EQ(attrAt(run, 11, 20), 0x84);
  EXPECT_EQ(attrAt(run, 12, 10), 0x0F);
  EXPECT_EQ(attrAt(run, 15, 52), 0x07);
  // 0x74 is red (4) on grey (7). Ten lights with a blank after each make 20 columns, 45 to 64, so
  // column 64 is the last blank and still part of the band.
  EXPECT_EQ(attrAt(run, 17, 45), 0x74);  // a red light on the grey band
  EXPECT_EQ(attrAt(run, 17, 64), 0x74);
  // The letters UfO are black on grey, so they sit in the hull; the block beside them in column 52
  // gets the same grey as a foreground on black.
  EXPECT_EQ(attrAt(run, 16, 53), 0x70);
  EXPECT_EQ(attrAt(run, 16, 52), 0x07);
  EXPECT_EQ(run.screen().cursor, (CursorPos{13, 1}));  // a key, no question
}

TEST(UfoAlert, OnlyTheGunFromChinaWins) {
  struct Case {
    const char* gunAnswer;
    Scene next;
  };
  for (const Case& c : {Case{"1", Scene::ShipDestinations}, Case{"2", Scene::GameOver}}) {
    GameRun run;
    run.game.state.gunAnswer = c.gunAnswer;
    // Three keys cover the longer road, the one with the gun. The other needs fewer, and a spare
    // key does no harm because only the second visit is checked.
    run.display.modifier().modifier().modifier();
    run.play(Scene::UfoAlert);
    ASSERT_GE(run.visited.size(), 2u) << c.gunAnswer << "\n" << run.describe();
    EXPECT_EQ(run.visited[1], c.next) << c.gunAnswer;
  }
  GameRun won;
  won.game.state.gunAnswer = "1";
  won.display.modifier().modifier();
  won.play(Scene::UfoAlert);
  EXPECT_TRUE(showsAt(won, 1, 1, "TEHTÄVÄ SUORITETTU!"));
  EXPECT_EQ(attrAt(won, 1, 1), 0x0F);

  GameRun lost;
  lost.game.state.gunAnswer = "2";
  lost.display.modifier();
  lost.play(Scene::UfoAlert);
  EXPECT_TRUE(showsAt(lost, 3, 1, "VIEVÄT SINUT GLKJ-NIMISELLE PLANEETALLE TUTKITTAVAKSI. =("));
  EXPECT_EQ(lost.visited.size(), 1u);  // one capture screen, then the game is over
}

TEST(ShipDestinations, EightEntersFromTheGunQuestionRedrawTheDestinationsEightTimes) {
  // The trip's own six waits; the gun shop's two come before it.
  GameRun run;
  run.game.state.gunAnswer = "1";
  // The sweep has to be over before the first Enter, so that the six Enters meet the six waits:
  // three in the cruise and three with the saucer.
  letTheSweepRunOut(run.display);
  for (int i = 0; i < 6; ++i) run.display.enter();
  run.play(Scene::SpaceTrip);
  EXPECT_EQ(run.current(), Scene::ShipDestinations);
  // One arrival, and one redraw for each of the six queued Enters: 1 + 6 = 7.
  EXPECT_EQ(run.timesEntered(Scene::ShipDestinations), 7);
  EXPECT_TRUE(showsAt(run, 9, 1, "MINNE SIIS? "));
  // The prompt is 12 characters long with its trailing blank, hence column 13.
  EXPECT_EQ(run.screen().cursor, (CursorPos{9, 13}));
}

TEST(ShipDestinations, ScreenAndAnswers) {
  GameRun run;
  run.play(Scene::ShipDestinations);
  EXPECT_TRUE(showsAt(run, 1, 1, "MUTTA MINNE?"));
  EXPECT_TRUE(showsAt(run, 3, 1, "1 = ULOS"));
  EXPECT_TRUE(showsAt(run, 8, 1, "6 = suomeen..."));
  // 0x1F is white on blue, and the bottom row has it although the prompt is already on row 9.
  EXPECT_EQ(attrAt(run, 25, 1), 0x1F);

  // Each answer gets one key after it in case it shows a message. 06 is refused although 6 is
  // taken, so a leading zero is not ignored.
  expectAnswersLeadTo(Scene::ShipDestinations, {{"1", Scene::GameOver},
                                                {"2", Scene::GameOver},
                                                {"3", Scene::ShipDestinations},
                                                {"4", Scene::Japan},
                                                {"5", Scene::RussiaArrival},
                                                {"6", Scene::HelsinkiAirport},
                                                {"", Scene::ShipDestinations},
                                                {"06", Scene::ShipDestinations}});
  GameRun oxygen;
  // No key follows, so the message about the death is still on the screen.
  oxygen.display.answer("1");
  oxygen.play(Scene::ShipDestinations);
  EXPECT_TRUE(showsAt(oxygen, 1, 1, "TYHMÄ! KUOLIT HAPENPUUTTEESEEN!"));
}

TEST(Japan, JudoIsCheeredUnderTheAnswerAndTheRestLeadOn) {
  GameRun judo;
  judo.display.answer("3").stop();
  judo.play(Scene::Japan);
  EXPECT_TRUE(showsAt(judo, 2, 1, "MINNE MENET?"));
  EXPECT_TRUE(showsAt(judo, 7, 1, "5 = SUOMI"));
  // Row 8 still shows the typed 3 when the cheer comes on row 9: the scene prints on without
  // clearing.
  EXPECT_TRUE(showsAt(judo, 8, 1, "?3 "));
  EXPECT_TRUE(showsAt(judo, 9, 1, "JEE JEE. OSAAT NYT KARATEA JA JUDOA!"));

  expectAnswersLeadTo(Scene::Japan, {{"1", Scene::GameOver},
                                     {"2", Scene::GameOver},
                                     {"3", Scene::Japan},
                                     {"4", Scene::RussiaArrival},
                                     {"5", Scene::HelsinkiAirport},
                                     {"6", Scene::Japan},
                                     {"", Scene::Japan}});
}

}  // namespace
}  // namespace jorkki
