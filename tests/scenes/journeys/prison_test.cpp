/*
 * Plays the prison part of the game, from the arrest to the courthouse, and checks the answers,
 * the sirens, the timing and the screens. Tests that need the arrest queue its steps with the
 * shared route helpers and play from the start; the others enter a scene directly. The display
 * records the tones, so the number of police cars heard can be counted after a run. Time is
 * scripted like the keys: it moves only when a test lets it pass, and the pause after the night's
 * answer can be measured on the clock.
 */
#include <gtest/gtest.h>

#include "arrest_routes.h"
#include "scenes/scene_kit.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectLeadsTo;
using testing::screenIs;
using testing::showsAt;

/// The siren's four tones, one police car's worth each.
void expectSirens(const GameRun& run, int cars) {
  const auto& tones = run.display.tones;
  // Four tones for each car, so two cars make eight. A failed ASSERT leaves only this helper; the
  // calling test goes on with its next check.
  ASSERT_EQ(tones.size(), 4u * static_cast<std::size_t>(cars)) << run.describe();
  // The tones rise by one hertz and start over with the next car: 100, 101, 102, 103, then 100
  // again.
  for (std::size_t i = 0; i < tones.size(); ++i) EXPECT_EQ(tones[i].frequencyHz, 100 + i % 4);
}

TEST(Prison, APlayerFollowingTheGameHearsTheSirensOutAndAnswersWhatComesNext) {
  // The steps a person gives the preview: the tones pass by themselves, as for a player.
  struct Row {
    std::vector<std::string> steps;
    Scene current;
    Scene passed;
  };
  // The steps from the start of the game up to the cell question; the rows below add what the
  // player does there.
  const std::vector<std::string> toTheCell = {".", "1", "2", "3", "2", "2", "3",
                                              "1", ".", "1", "4", "1", "."};
  // The list of further steps is taken by value and the common beginning put in front of it, so
  // toTheCell itself stays unchanged for the next row.
  const auto then = [&toTheCell](std::vector<std::string> more) {
    more.insert(more.begin(), toTheCell.begin(), toTheCell.end());
    return more;
  };
  // The tunnel row ends at the cell question, the very scene where the common steps stop. The
  // scene passed on the way is what shows that the added steps were played.
  const Row rows[] = {
      {then({"1", "1", "."}), Scene::CellQuestion, Scene::EscapeTunnel},
      {then({"2", "~", ".", ".", "."}), Scene::Courthouse, Scene::NightInCell},
  };
  for (const Row& r : rows) {
    GameRun run;
    run.playFromStartFollowing(r.steps);
    EXPECT_EQ(run.current(), r.current) << run.describe();
    EXPECT_TRUE(run.entered(r.passed)) << run.describe();
  }
}

TEST(Prison, ThePoliceCarComesOnArrivalAndAfterTheNightButNeverOnAReturnToTheCell) {
  GameRun arrival;
  testing::mainMenuToCell(arrival.display);
  arrival.playFromStart();
  EXPECT_EQ(arrival.current(), Scene::CellQuestion);
  // The car that brings him in is the only one on this way.
  expectSirens(arrival, 1);
  // Mode 0 is text: the screen has to be back in it before the question is printed.
  EXPECT_EQ(arrival.display.lastScreen().mode, 0);

  // Every way back to the cell question: an answer not offered, the tunnel, the guard.
  GameRun run;
  // Traced: "en" is not offered and asks again; "1", "1" and a key go through the tunnel and back;
  // "1" opens the plan, an empty answer repeats it, and "2" with a key comes back from the guard.
  // That makes four entries of the cell question with the first arrival, and three of the plan.
  testing::mainMenuToCell(run.display)
      .answer("en")
      .answer("1")
      .answer("1")
      .modifier()
      .answer("1")
      .answer("")
      .answer("2")
      .modifier();
  // Has to be queued last, because it starts from the cell question the steps above return to.
  testing::cellToCourthouse(run.display);
  run.playFromStart();
  EXPECT_EQ(run.current(), Scene::Courthouse);
  EXPECT_EQ(run.timesEntered(Scene::CellQuestion), 4);
  EXPECT_EQ(run.timesEntered(Scene::EscapePlan), 3);
  // One car on arrival and one after the night; the three returns to the cell add no tones.
  expectSirens(run, 2);
  EXPECT_EQ(run.display.lastScreen().mode, 0);
}

TEST(Prison, TheCellQuestionAndTheEscapePlanLeadWhereTheirAnswersSay) {
  // "en" is the text of the second choice, yet only its number is accepted.
  expectLeadsTo(Scene::CellQuestion, {{"1", Scene::EscapePlan},
                                      {"2", Scene::NightInCell},
                                      {"en", Scene::CellQuestion},
                                      {"", Scene::CellQuestion},
                                      {"3", Scene::CellQuestion}});
  expectLeadsTo(Scene::EscapePlan, {{"1", Scene::EscapeTunnel},
                                    {"2", Scene::EscapeGuard},
                                    {"3", Scene::GameOver},
                                    {"", Scene::EscapePlan},
                                    {"4", Scene::EscapePlan}});
  // Neither idea gets him out: each scene waits for a key and returns to the cell question.
  for (Scene idea : {Scene::EscapeTunnel, Scene::EscapeGuard}) {
    GameRun run;
    run.display.modifier();
    run.play(idea);
    // An ASSERT, because the next line reads index 1 and needs two entries to be there.
    ASSERT_EQ(run.visited.size(), 2u) << run.describe();
    EXPECT_EQ(run.visited[1], Scene::CellQuestion);
  }

  GameRun cell;
  cell.play(Scene::CellQuestion);
  EXPECT_TRUE(showsAt(cell, 2, 1, "YRITÄTKÖ PAKOA? "));
  EXPECT_TRUE(showsAt(cell, 3, 1, "1 = EHDOTTOMASTI, TOTTAKAI!!! "));
  EXPECT_TRUE(showsAt(cell, 4, 1, "2 = en "));
  EXPECT_TRUE(showsAt(cell, 5, 1, "MITEN ON?   "));
  // The prompt is nine characters and two blanks, so the answer starts in column 12. In the escape
  // plan it is fourteen and two, which gives 17.
  EXPECT_EQ(cell.screen().cursor, (CursorPos{5, 12}));
  EXPECT_EQ(attrAt(cell, 25, 80), 0x1f);

  GameRun plan;
  plan.play(Scene::EscapePlan);
  EXPECT_TRUE(screenIs(
      plan, {"MITENKÄ PAKENET?", "1 = KAIVAN TUNNELIN LATTIASTA",
             "2 = TAPAN VARTIJAN JA ANASTAN AVAIMET", "3 = LOPETAN PELIN", "MIKÄS PANNAAN?"}));
  EXPECT_EQ(plan.screen().cursor, (CursorPos{5, 17}));
}

TEST(Prison, QuittingInTheEscapePlanEndsInTheGameOverScreen) {
  GameRun run;
  run.display.answer("3");
  run.play(Scene::EscapePlan);
  // The game over screen needs no key to reach its question; with the script at its end there, the
  // farewell has not come.
  EXPECT_EQ(run.current(), Scene::GameOverQuestion);
  EXPECT_FALSE(run.entered(Scene::Farewell));
}

TEST(NightInCell, TheReplyStandsUnderTheAnswerForASecondThatAKeyEndsAtOnce) {
  GameRun reply;
  // The stop ends the run while the reply is still on the screen; with time passing, as below, the
  // next screen would have replaced it.
  reply.display.answer("2").stop();
  reply.play(Scene::CellQuestion);
  EXPECT_TRUE(showsAt(reply, 5, 1, "MITEN ON?  2 "));
  EXPECT_TRUE(showsAt(reply, 6, 1, "NO ÄLÄ... "));
  // The first row of the cell question is still in place: the reply is added under it without
  // clearing.
  EXPECT_TRUE(showsAt(reply, 1, 1, "ISTUT SELLISI"));

  GameRun second;
  second.display.answer("2").letTimePass();
  second.play(Scene::CellQuestion);
  // The pause is 18 ticks of the PC timer, which runs at about 18.2 a second, so just under one
  // second.
  EXPECT_EQ(second.display.clock().now(), ticksToMicros(18));
  EXPECT_TRUE(showsAt(second, 3, 1, "ESPANJALAISEN NIMI ON RODRIQUE EL PASO."));
  EXPECT_TRUE(showsAt(second, 5, 1, "-"));
  EXPECT_TRUE(showsAt(second, 7, 1, std::string(80, ' ')));

  // The key stays queued and does not end the Spaniard's screen too.
  GameRun key;
  key.display.answer("2").type("k");
  key.play(Scene::CellQuestion);
  // The clock has not moved at all: the waiting key ended the pause before any time passed.
  EXPECT_EQ(key.display.clock().now(), 0);
  EXPECT_TRUE(showsAt(key, 3, 1, "ESPANJALAISEN NIMI ON RODRIQUE EL PASO."));
  EXPECT_EQ(key.console.keyQueue().size(), 1u);
}

TEST(NightInCell, TheNightThenJudgementDayInRedThenThePoliceCarBackInTextForTheCourt) {
  GameRun night;
  // Starting here, the passing time ends the pause after the reply. Each key then turns one
  // screen: from the Spaniard to the night, from there to judgement day, and with a third to the
  // court.
  night.display.letTimePass().modifier();
  night.play(Scene::NightInCell);
  EXPECT_TRUE(screenIs(night, {"VIETÄT YÖN PUTKASSA, JA SEURAAVANA PÄIVÄNÄ:"}));

  GameRun day;
  // Playing the night directly skips the cell question, so its white on blue has to be set by hand
  // for the checks of 0x1f below.
  day.game.console.setColor(15, 1);  // as the cell question leaves them
  day.display.letTimePass().modifier().modifier();
  day.play(Scene::NightInCell);
  EXPECT_TRUE(screenIs(day, {"              TUOMIOPÄIVÄ", "              ***********", "",
                             "NYT MATKAAT POLIISIAUTON KYYDISSÄ OIKEUSTALOLLE."}));
  // 0x14 is red on blue. The heading has 14 blanks and 11 characters, so it reaches from column 15
  // to 25; the row after it is white again.
  EXPECT_EQ(attrAt(day, 1, 1), 0x14);  // the leading blanks are printed in red too
  EXPECT_EQ(attrAt(day, 1, 15), 0x14);
  EXPECT_EQ(attrAt(day, 2, 25), 0x14);
  EXPECT_EQ(attrAt(day, 3, 1), 0x1f);
  EXPECT_EQ(attrAt(day, 4, 1), 0x1f);
  // The siren belongs to the step after this screen, so no tone may have sounded yet.
  EXPECT_TRUE(day.display.tones.empty());

  GameRun court;
  court.display.letTimePass().modifier().modifier().modifier();
  court.play(Scene::NightInCell);
  ASSERT_EQ(court.visited, (std::vector{Scene::NightInCell, Scene::Courthouse}));
  expectSirens(court, 1);
  EXPECT_EQ(court.display.lastScreen().mode, 0);
}

TEST(EscapeTunnel, TheLakesRowScrollsThePictureUpOneRowUnderTheNarration) {
  GameRun run;
  run.play(Scene::EscapeTunnel);
  // The building is 16 columns wide, 50 to 65, and the ground 22, from 47 to 68. Rows with windows
  // or the door have to add up to the same 16.
  const std::string building = placed({{50, repeated("█", 16)}});
  const std::string floor = placed({{47, repeated("█", 22)}});
  const std::vector<std::string> rows = {
      "LATTIA ON BETONIA.",
      "BETONIN ALLA ON KALLIOTA.",
      "KALLION ALLA ON MAANALAINEN JÄRVI.",
      "ELI:",
      "TÄTÄ KAUTTA ET PÄÄSE PAKOON.",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      placed({{56, "█■█"}}),
      building,
      placed({{50, "█■ ■ ■ ■ ■ ■ ■██"}}),
      building,
      placed({{50, "██▄"}, {53, repeated("█", 13)}}),
      floor,
      floor,
      floor,
      floor,
      floor,
  };
  EXPECT_TRUE(screenIs(run, std::vector<std::string_view>(rows.begin(), rows.end())));
  EXPECT_EQ(attrAt(run, 14, 56), 0x17);
  // Yellow on light grey for a window. The blank between two windows has the same attribute, but
  // only its grey background is seen.
  EXPECT_EQ(attrAt(run, 14, 57), 0x7e);
  EXPECT_EQ(attrAt(run, 16, 51), 0x7e);
  EXPECT_EQ(attrAt(run, 16, 52), 0x7e);  // grey between the windows
  // The lower half block of the door, black on the grey of the wall.
  EXPECT_EQ(attrAt(run, 18, 52), 0x70);
  // The five rows of ground change colour on the way down: two in dark grey, two in light grey and
  // the last in light blue.
  EXPECT_EQ(attrAt(run, 19, 47), 0x18);
  EXPECT_EQ(attrAt(run, 20, 68), 0x18);
  EXPECT_EQ(attrAt(run, 21, 47), 0x17);
  EXPECT_EQ(attrAt(run, 22, 68), 0x17);
  EXPECT_EQ(attrAt(run, 23, 47), 0x19);
  EXPECT_EQ(attrAt(run, 24, 47), 0x19);  // the scroll's blank row, on blue
  EXPECT_EQ(attrAt(run, 1, 1), 0x1f);
  // The bottom row takes no part in the scroll and keeps its white on blue.
  EXPECT_EQ(attrAt(run, 25, 1), 0x1f);
}

TEST(EscapeGuard, AFamilyGameAndTheGuardIsOnHoliday) {
  GameRun run;
  // No key is queued, so the run stops at the reply before the way back to the cell.
  run.play(Scene::EscapeGuard);
  EXPECT_TRUE(screenIs(run, {"TÄMÄ ON KOKO PERHEEN PELI, JA SITÄ PAITSI VARTIJA ON LOMALLA."}));
}

}  // namespace
}  // namespace jorkki
