/*
 * Covers the toilet: its menus, the bowl, the graffiti wall, the chess department and the hand
 * dryer. Three fields of the game state tie the scenes together: foodAnswer and gameOverAnswer
 * decide what the bowl does, and wallMessage holds what the player wrote. Short tests set these
 * fields before play, while the long ones let the scenes fill them along a scripted route. The
 * menu and the look around exist in a first form and an "Again" form used after the wall, and they
 * differ in where some answers lead.
 */
#include <gtest/gtest.h>

#include "madeira_routes.h"
#include "scenes/scene_kit.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectLeadsTo;
using testing::screenIs;
using testing::showsAt;

// The text is 79 columns wide and so stays within row 1, where the outcome is looked for.
constexpr std::string_view kFatal =
    "TEET TARPEESI JA SITÄ TULEE KUIN SAAVISTA! KIPU HELPOTTAA, MUTTA KUOLET HAJUUN.";
constexpr std::string_view kConstipated = "TEET TARPEESI JA HUOMAAT, ETTÄ SINULLA ON UMMETUS.";
constexpr std::string_view kDiarrhoea = "TEET TARPEESI JA HUOMAAT, ETTÄ SINULLA ON RIPULI.";

TEST(Toilet, EachMenuLeadsWhereItsAnswersSay) {
  // The first menu's door asks where to; once he has been at the wall it leads straight out.
  expectLeadsTo(Scene::Toilet, {{"1", Scene::DoBusiness},
                                {"2", Scene::LookAround},
                                {"4", Scene::LeaveToilet},
                                {"3", Scene::ChessQuestion},
                                {"5", Scene::Toilet}});
  expectLeadsTo(Scene::ToiletAgain, {{"1", Scene::DoBusiness},
                                     {"2", Scene::LookAroundAgain},
                                     {"4", Scene::Beach},
                                     {"3", Scene::ChessQuestion},
                                     {"", Scene::ToiletAgain}});
  // Answers 1 and 4 are missing because the mirror and the door show a message before they lead
  // on. In the second form below, the door goes straight to the beach and can be listed.
  expectLeadsTo(Scene::LookAround, {{"2", Scene::DoBusiness},
                                    {"3", Scene::HandDryer},
                                    {"5", Scene::GraffitiWall},
                                    {"6", Scene::LookAround}});
  expectLeadsTo(Scene::LookAroundAgain, {{"2", Scene::DoBusiness},
                                         {"3", Scene::HandDryer},
                                         {"4", Scene::Beach},
                                         {"5", Scene::GraffitiWallAgain},
                                         {"x", Scene::LookAroundAgain}});
  expectLeadsTo(Scene::LeaveToilet, {{"1", Scene::Farewell},
                                     {"2", Scene::Hotel},
                                     {"3", Scene::Beach},
                                     {"4", Scene::LeaveToilet}});
  expectLeadsTo(
      Scene::ChessQuestion,
      {{"1", Scene::ChessDepartment}, {"2", Scene::Toilet}, {"JOO", Scene::ChessQuestion}});
  expectLeadsTo(Scene::HandDryer,
                {{"1", Scene::DryerNote}, {"2", Scene::Toilet}, {"0", Scene::HandDryer}});
  // Answer 1 is left out: it asks for the message text before anything else happens.
  expectLeadsTo(Scene::WallMessageQuestion,
                {{"2", Scene::ToiletAgain}, {"3", Scene::WallMessageQuestion}});
}

TEST(Toilet, TheMenuStandsBesideTheToiletInWhite) {
  GameRun run;
  run.play(Scene::Toilet);
  EXPECT_TRUE(showsAt(run, 1, 1, "OLET VESSASSA."));
  EXPECT_TRUE(showsAt(run, 6, 1, "MIKÄ NÄISTÄ?  "));
  // The prompt is 14 characters with its two trailing blanks, which leaves the cursor in column
  // 15.
  EXPECT_EQ(run.screen().cursor.col, 15);
  EXPECT_TRUE(showsAt(run, 10, 55, "▄▄▄▄▄ "));
  EXPECT_TRUE(showsAt(run, 11, 56, " █ "));
  // The blank on either side pins both edges: the 15 blocks must fill columns 46 to 60 and no
  // more.
  EXPECT_TRUE(showsAt(run, 14, 45, " " + repeated("█", 15) + " "));
  EXPECT_TRUE(showsAt(run, 17, 48, " " + repeated("█", 15) + " "));
  EXPECT_TRUE(showsAt(run, 18, 51, " " + repeated("█", 13) + " "));
  EXPECT_TRUE(showsAt(run, 20, 49, " " + repeated("█", 15) + " "));
  EXPECT_EQ(attrAt(run, 20, 50), 0x1f);

  GameRun again;
  again.play(Scene::ToiletAgain);
  EXPECT_TRUE(screenIs(again, {"OLET VESSASSA.", "1 = TEET TARPEESI", "2 = KATSELET YMPÄRILLESI",
                               "3 = PELAAT SHAKKIA", "4 = POIS", "MIKÄ NÄISTÄ?"}));
}

TEST(DoBusiness, TheFoodKillsUntilTheFirstPlayAgainOtherwiseChanceDecides) {
  // One visit to the bowl: the two remembered answers, the number the generator will give, and
  // what must follow. Foods 1 to 3 kill unless the game over question was answered "1". Otherwise
  // a draw below 0.5 means constipation and the rest diarrhoea, which is why 0.49 and 0.5 are both
  // tried. The seeds field is 0 where death is certain, since chance is not consulted.
  struct Case {
    std::string_view foodAnswer;
    std::string_view gameOverAnswer;
    double draw;
    std::string_view outcome;
    Scene next;
    int seeds;
  };
  for (const Case& c : {
           Case{"1", "", 0.0, kFatal, Scene::GameOver, 0},
           Case{"2", "", 0.0, kFatal, Scene::GameOver, 0},
           Case{"3", "2", 0.0, kFatal, Scene::GameOver, 0},
           Case{"3", "1", 0.2, kConstipated, Scene::Toilet, 1},
           Case{"1", "1", 0.7, kDiarrhoea, Scene::Toilet, 1},
           Case{"4", "", 0.49, kConstipated, Scene::Toilet, 1},
           Case{"", "", 0.5, kDiarrhoea, Scene::Toilet, 1},
           Case{"x", "", 0.99, kDiarrhoea, Scene::Toilet, 1},
       }) {
    GameRun run;
    run.game.state.foodAnswer = c.foodAnswer;
    run.game.state.gameOverAnswer = c.gameOverAnswer;
    run.random.push(c.draw);
    run.play(Scene::DoBusiness);
    EXPECT_TRUE(showsAt(run, 1, 1, c.outcome)) << "food \"" << c.foodAnswer << "\"";
    // This has to be read before the second play, which may seed the generator again.
    EXPECT_EQ(run.random.seeds(), c.seeds);
    run.display.modifier();
    run.play(Scene::DoBusiness);
    // The replay may draw another number, but both outcomes of chance lead to the same scene, so
    // the check holds. A death runs on through the game over to its question.
    EXPECT_EQ(run.visited.back(), c.next == Scene::GameOver ? Scene::GameOverQuestion : c.next)
        << run.describe();
  }
}

TEST(DoBusiness, TheHeapRisesInBrownWithItsSmellOnBothSides) {
  GameRun run;
  run.play(Scene::DoBusiness);
  EXPECT_TRUE(showsAt(run, 15, 58, "▄▄██▄▄"));
  // 24 blocks from column 50 end in column 73, so the two colour checks below stand on either side
  // of the heap's right edge.
  EXPECT_TRUE(showsAt(run, 20, 50, repeated("█", 24)));
  EXPECT_EQ(attrAt(run, 20, 73), 0x16);
  EXPECT_EQ(attrAt(run, 20, 74), 0x1f);
  // The smell is spelled upwards, so the rows are read from 17 to 13. Blanks and full blocks
  // (0xDB) are skipped, which leaves the letters beside the heap; the two sides use capitals in
  // opposite places.
  std::string left, right;
  for (int row = 17; row >= 13; --row) {
    for (int col = 50; col <= 55; ++col) {
      if (run.screen().at(row, col).ch != ' ' && run.screen().at(row, col).ch != 0xDB) {
        left += static_cast<char>(run.screen().at(row, col).ch);
      }
    }
    for (int col = 66; col <= 70; ++col) {
      if (run.screen().at(row, col).ch != ' ' && run.screen().at(row, col).ch != 0xDB) {
        right += static_cast<char>(run.screen().at(row, col).ch);
      }
    }
  }
  EXPECT_EQ(left, "HaIsU");
  EXPECT_EQ(right, "hAiSu");
}

TEST(DoBusiness, TheFoodIsFatalFromEveryWayToTheBowl) {
  for (auto [scene, answer] :
       {std::pair{Scene::Toilet, "1"}, std::pair{Scene::ToiletAgain, "1"},
        std::pair{Scene::LookAround, "2"}, std::pair{Scene::LookAroundAgain, "2"}}) {
    GameRun run;
    run.game.state.foodAnswer = "2";
    run.display.answer(answer).modifier();
    run.play(scene);
    EXPECT_TRUE(run.entered(Scene::GameOver)) << run.describe();
  }
}

TEST(DoBusiness, EatDiePlayAgainAndTheBowlIsOnlyChance) {
  GameRun run;
  // The first visit to the bowl is fatal and draws nothing, so this number is still waiting for
  // the second visit, after the new game. There the old food answer "3" is still stored but no
  // longer kills.
  run.random.push(0.7);
  run.display.answer("1");  // the main menu
  testing::beachToFoodMenu(run.display).answer("3").letTimePass().modifier();
  run.display.answer("3").answer("2").answer("1").modifier();  // hotel, corridor, toilet, bowl
  run.display.answer("1");                                     // play again at once
  beachToToilet(run.display).answer("1");
  run.playFromStart();
  EXPECT_EQ(run.timesEntered(Scene::GameOver), 1);
  EXPECT_EQ(run.game.state.foodAnswer, "3");
  EXPECT_EQ(run.game.state.gameOverAnswer, "1");
  EXPECT_EQ(run.current(), Scene::DoBusiness);
  EXPECT_TRUE(showsAt(run, 1, 1, kDiarrhoea));
  EXPECT_EQ(run.random.seeds(), 1);
}

TEST(DoBusiness, EatingThenLeavingTheListLeavesTheBowlToChance) {
  GameRun run;
  run.random.push(0.1);
  testing::beachToFoodMenu(run.display).answer("1").letTimePass().modifier();
  // From the hotel the answers 1 and 1 and a key lead back to the food list. Leaving it with 4
  // overwrites the stored meal, so the bowl is left to the draw of 0.1, which is below 0.5.
  run.display.answer("1").answer("1").modifier().answer("4");  // the list again, then out
  run.display.answer("3").answer("2").answer("1");
  run.play(Scene::Beach);
  EXPECT_EQ(run.game.state.foodAnswer, "4");
  EXPECT_TRUE(showsAt(run, 1, 1, kConstipated));
}

TEST(GraffitiWall, ALongMessageStartsOnRow13AndTheGraffitiCoverIt) {
  GameRun run;
  // The two literals join without a blank. The first is exactly 80 characters and fills row 13, so
  // the second starts in column 1 of row 14. There the graffito, 16 characters from column 14,
  // covers columns 14 to 29; column 30 is still the message's own blank, and its colour is checked
  // below.
  run.display.answer("1").answer(
      "JORKKI PÖLHÖLLÄINEN KÄVI TÄÄLLÄ JA JÄTTI JÄLKENSÄ SEINÄÄN ETTÄ KAIKKI TIETÄVÄT!!"
      "SEN IKUISESTI JA VIELÄ PÄIVÄN PÄÄLLE");
  run.play(Scene::WallMessageQuestion);
  EXPECT_EQ(run.current(), Scene::WallMessageQuestion);
  EXPECT_TRUE(screenIs(
      run, {
               "",
               " OLIN TÄÄLLÄ EILEN. T: TOPIAS KÖNTTYRÄ",
               "",
               "",
               "   VÖRTTI TYKKÄÄ ONNIVALDOSTA",
               "",
               "",
               "",
               "",
               "  TPS ON PARAS!!!            TÖTTERÖ-TEPPO ON KUNINGAS!",
               "  TAPPARA ON PAREMPI",
               "",
               "JORKKI PÖLHÖLLÄINEN KÄVI TÄÄLLÄ JA JÄTTI JÄLKENSÄ SEINÄÄN ETTÄ KAIKKI TIETÄVÄT!!",
               "SEN IKUISESTINATSIT HAISEE!!! PÄÄLLE",
               "             EIKÄ HAISTA!!!",
               "",
               "",
               "",
               "",
               "           MÄ RAKASTAN TEITÄ! t: ?",
           }));
  EXPECT_EQ(attrAt(run, 13, 1), 0x35);   // the message in magenta on cyan
  EXPECT_EQ(attrAt(run, 14, 14), 0x3f);  // a graffito over it in white
  EXPECT_EQ(attrAt(run, 14, 30), 0x35);
  EXPECT_EQ(attrAt(run, 25, 80), 0x3f);
}

TEST(GraffitiWall, AMessageThatFitsStandsOnRow12FromColumn40) {
  // Columns 40 to 80 hold 41 characters, so this is the longest message that stays on row 12; the
  // check of an empty row 13 shows that nothing spills over.
  const std::string longest(41, 'A');
  for (const std::string& message : {std::string("MOI"), longest}) {
    GameRun run;
    // type() adds no Enter, so the three pieces form one line with blanks at both ends. The stored
    // message must come back without them.
    run.display.answer("1").type("  ").type(message).answer("  ").modifier();
    run.play(Scene::WallMessageQuestion);
    EXPECT_EQ(run.game.state.wallMessage, message);
    EXPECT_EQ(run.current(), Scene::ToiletAgain);
    GameRun shown;
    shown.display.answer("1").answer(message);
    shown.play(Scene::WallMessageQuestion);
    EXPECT_TRUE(showsAt(shown, 12, 40, message));
    EXPECT_EQ(attrAt(shown, 12, 40), 0x35);
    EXPECT_TRUE(showsAt(shown, 13, 1, std::string(80, ' ')));
  }
}

TEST(GraffitiWall, AMessageWithACommaIsAskedForAgain) {
  GameRun run;
  run.display.answer("1").answer("HEI, MAAILMA");
  run.play(Scene::WallMessageQuestion);
  EXPECT_TRUE(showsAt(run, 5, 1, "NAKUTTELE VIESTISI:"));
  EXPECT_TRUE(showsAt(run, 6, 1, "-HEI, MAAILMA"));
  EXPECT_TRUE(showsAt(run, 8, 1, "Redo from start"));
  EXPECT_TRUE(showsAt(run, 9, 1, "- "));
  EXPECT_EQ(run.game.state.wallMessage, "");
}

TEST(GraffitiWall, WriteDieComeBackAndTheMessageIsStillThere) {
  GameRun run;
  // The route passes the wall twice. The first key at the wall leads to the question, where the
  // message is written. After the death and the new game the first wall comes up again, the
  // question is answered with 2, and the second menu leads by 2 and 5 to the wall that shows the
  // message.
  run.display.answer("2").answer("5").modifier();       // look around, the wall
  run.display.answer("1").answer("JORKKI OLI TÄÄLLÄ");  // write
  run.display.modifier().answer("4").answer("4");       // out, and give up on the beach
  run.display.answer("1");                              // play again at once
  beachToToilet(run.display).answer("2").answer("5");
  run.display.modifier().answer("2").answer("2").answer("5");  // no new message
  run.play(Scene::Toilet);
  EXPECT_EQ(run.timesEntered(Scene::GameOver), 1);
  EXPECT_EQ(run.current(), Scene::GraffitiWallAgain) << run.describe();
  EXPECT_TRUE(showsAt(run, 12, 40, "JORKKI OLI TÄÄLLÄ "));
  // The blank before the exclamation marks tells this wall from the first one, which prints them
  // directly after the word.
  EXPECT_TRUE(showsAt(run, 14, 14, "NATSIT HAISEE !!! "));
  EXPECT_TRUE(showsAt(run, 15, 14, "EIKÄ HAISTA !!! "));
  EXPECT_TRUE(showsAt(run, 20, 12, "MÄ RAKASTAN TEITÄ! t: ?"));
}

TEST(GraffitiWall, TheFirstWallNeverShowsTheMessageTheLastShowsNothingUnwritten) {
  GameRun first;
  // A message is stored beforehand, so its absence comes from the scene and not from an empty
  // field.
  first.game.state.wallMessage = "MINUN VIESTINI";
  first.play(Scene::GraffitiWall);
  EXPECT_FALSE(dumpText(first.screen()).find("MINUN") != std::string::npos);
  EXPECT_TRUE(showsAt(first, 14, 14, "NATSIT HAISEE!!! "));
  EXPECT_EQ(attrAt(first, 1, 1), 0x3f);

  GameRun unwritten;
  unwritten.play(Scene::GraffitiWallAgain);
  EXPECT_TRUE(showsAt(unwritten, 12, 1, std::string(80, ' ')));
  EXPECT_TRUE(showsAt(unwritten, 15, 14, "EIKÄ HAISTA !!! "));
  // This wall returns to the menu after a key, without asking for a message as the first one does.
  unwritten.display.modifier();
  unwritten.play(Scene::GraffitiWallAgain);
  EXPECT_EQ(unwritten.current(), Scene::ToiletAgain);
}

TEST(LookAround, TheMirrorScoldsAndTheDoorThrowsHimOut) {
  GameRun mirror;
  mirror.display.answer("1");
  mirror.play(Scene::LookAroundAgain);
  EXPECT_TRUE(screenIs(mirror, {"SENKIN ITSERAKAS PASKIAINEN!"}));
  // A new play starts the scene over, so the answer has to be given again before the key can leave
  // the message.
  mirror.display.answer("1").modifier();
  mirror.play(Scene::LookAroundAgain);
  EXPECT_EQ(mirror.current(), Scene::LookAround);  // the mirror leads back to the picture
  EXPECT_TRUE(showsAt(mirror, 12, 54, "███████"));
  EXPECT_TRUE(showsAt(mirror, 7, 1, "MIKÄPÄ NOISTA?  "));

  GameRun door;
  door.display.answer("4");
  door.play(Scene::LookAround);
  EXPECT_TRUE(screenIs(door, {"OVI HEITTI SINUT UIMARANNALLE! :("}));
  door.display.answer("4").modifier();
  door.play(Scene::LookAround);
  EXPECT_EQ(door.current(), Scene::Beach);
}

TEST(ChessDepartment, FourScreensThenTheBeach) {
  GameRun run;
  // The answers 3 and 1 lead into the chess department, and two keys pass its first two screens,
  // so the text below is the third. The second play needs four keys to get through from the start.
  run.display.answer("3").answer("1").modifier().modifier();
  run.play(Scene::Toilet);
  EXPECT_TRUE(screenIs(run, {"PELAAT SHAKKIA"}));
  run.display.modifier().modifier().modifier().modifier();
  run.play(Scene::ChessDepartment);
  EXPECT_EQ(run.current(), Scene::Beach);
}

TEST(DryerNote, TheNoteSendsHimToTheAirport) {
  GameRun run;
  run.display.answer("1");
  run.play(Scene::HandDryer);
  EXPECT_TRUE(showsAt(run, 2, 1, "LAPUSSA LUKEE:"));
  EXPECT_TRUE(showsAt(run, 3, 1, "*MADE IN SWITZERLAND*"));
  // The blank after the 25 exclamation marks fixes their number: one more would stand in its
  // place.
  EXPECT_TRUE(showsAt(run, 6, 1, "SINÄ MATKUSTAT NYT SVEITSIIN" + std::string(25, '!') + " "));
  run.display.modifier();
  run.play(Scene::DryerNote);
  EXPECT_EQ(run.current(), Scene::Airport);
}

TEST(LeaveToilet, OutOfTheGameIsTheFarewellNotTheGameOver) {
  GameRun run;
  run.display.answer("4").answer("1");
  // Answer 4 opens the question where to go, and 1 there leaves the game. The scenes passed are
  // checked, not where the run comes to rest.
  run.play(Scene::Toilet);
  EXPECT_TRUE(run.entered(Scene::Farewell));
  EXPECT_FALSE(run.entered(Scene::GameOver));
}

}  // namespace
}  // namespace jorkki
