/*
 * Follows the player from the airport through the money menu, the banks, the own suggestion and
 * the walk to Switzerland. The menus are checked by the scene an answer leads to; scenes that
 * print and wait are checked by the screen they leave when the script ends. The walk is also
 * measured on the display's clock, which moves with the pauses and not with real time, so the
 * expected times are exact.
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

// The leading blank lets the verdict follow the suggestion directly. With it the text is 60
// columns wide, and the row cases further down depend on that width.
constexpr std::string_view kBadSuggestion =
    " ON HUONO EHDOTUS. SIITÄ EI TULE MITÄÄN MUUTA KUIN SANOMISTA";

TEST(Money, FromTheMainMenuTheVillageBankPaysTheFlightTheBigBankTheCell) {
  for (auto [bank, next] :
       {std::pair{"3", Scene::FlightToSwitzerland}, std::pair{"1", Scene::PrisonCell}}) {
    GameRun run;
    run.display.answer("1");
    beachToToilet(run.display);
    // From the airport the answers are 1 for the money menu, 4 for the banks and then the bank
    // itself; the last key leaves the robbery's message.
    toiletToAirport(run.display).answer("1").answer("4").answer(bank).modifier();
    run.playFromStart();
    EXPECT_TRUE(run.entered(next)) << run.describe();
    EXPECT_FALSE(run.entered(Scene::GameOver));
  }
}

TEST(Money, TheVillageBankShowsTheBanknote) {
  GameRun run;
  run.display.answer("3");
  run.play(Scene::BankChoice);
  EXPECT_TRUE(showsAt(run, 1, 1, "RYÖSTÖ ONNISTUI, SAIT TARPEEKSI RAHAA "));
  EXPECT_TRUE(showsAt(run, 18, 50, "   Money!Money!Money!███"));
  EXPECT_TRUE(showsAt(run, 19, 50, "1████■█████████■████████ "));
  EXPECT_TRUE(showsAt(run, 21, 50, "3"));
  EXPECT_EQ(attrAt(run, 17, 50), 0x12);
  // Three blanks come before the first "Money!", so column 53 holds its M.
  EXPECT_EQ(attrAt(run, 18, 53), 0x20);  // black on green
  EXPECT_EQ(attrAt(run, 20, 65), 0x24);  // red square
  EXPECT_EQ(attrAt(run, 23, 50), 0x1f);
}

TEST(Money, TheBigBankEndsInTheLockUpTheMiddleOneAlwaysAsksAgain) {
  GameRun big;
  big.display.answer("1");
  big.play(Scene::BankChoice);
  EXPECT_TRUE(showsAt(big, 4, 1, "PUTKAAN SIIS! "));

  GameRun middle;
  // The middle bank fails the same way on the third try as on the first: nothing is remembered
  // between attempts, and each key leads back to the question.
  middle.display.answer("2").modifier().answer("2").modifier().answer("2");
  middle.play(Scene::BankChoice);
  EXPECT_TRUE(screenIs(middle, {"EI RYÖSTÖ ONNISTUNUT.", "PÄÄSIT KUITENKIN PAKOON"}));
  EXPECT_EQ(middle.timesEntered(Scene::BankChoice), 3);
  expectLeadsTo(Scene::BankChoice, {{"4", Scene::BankChoice}, {"", Scene::BankChoice}});
}

TEST(Money, TheMenusLeadWhereTheirAnswersSay) {
  expectLeadsTo(Scene::Airport, {{"1", Scene::MoneyMenu},
                                 {"2", Scene::WalkToSwitzerland},
                                 {"3", Scene::Beach},
                                 {"4", Scene::GameOver},
                                 {"5", Scene::Airport}});
  // Answers 1, 2 and 3 are left out because they show a message first and need a key to go on;
  // they are played out separately.
  expectLeadsTo(Scene::MoneyMenu,
                {{"4", Scene::BankChoice}, {"5", Scene::OwnSuggestion}, {"6", Scene::MoneyMenu}});
  for (auto [answer, message] : {std::pair{"2", "KUKA MÄNTTI NYT SINUA SPONSOROISI?!?!"},
                                 std::pair{"3", "KAIKKI KULKEVAT PALJAIN JALOIN MADEIRALLA."}}) {
    GameRun run;
    run.display.answer(answer);
    run.play(Scene::MoneyMenu);
    EXPECT_TRUE(screenIs(run, {message}));
    run.display.answer(answer).modifier();
    run.play(Scene::MoneyMenu);
    EXPECT_EQ(run.visited.back(), Scene::MoneyMenu);
    EXPECT_TRUE(showsAt(run, 7, 1, "MIKÄ NÄISTÄ?  "));
  }
}

TEST(Money, EachDeathReachesTheGameOver) {
  GameRun airport;
  airport.display.answer("4");
  airport.play(Scene::Airport);
  // The game over picture asks for no key of its own here, so a death shows up as the question
  // that follows it.
  EXPECT_EQ(airport.current(), Scene::GameOverQuestion);

  GameRun fire;
  fire.display.answer("1");
  fire.play(Scene::MoneyMenu);
  EXPECT_TRUE(showsAt(fire, 4, 1, std::string(80, ' ')));
  EXPECT_TRUE(showsAt(fire, 6, 1, "omistaa herra Medaira?)"));
  fire.display.answer("1").modifier();
  fire.play(Scene::MoneyMenu);
  EXPECT_EQ(fire.current(), Scene::GameOverQuestion);

  GameRun walk;
  // The script must match the walk step by step: 27 one-second pauses, then a key for each of the
  // three closing waits. With two keys the run would still be in the walk.
  letTimePass(walk.display, 27).modifier().modifier().modifier();
  walk.play(Scene::WalkToSwitzerland);
  EXPECT_EQ(walk.current(), Scene::GameOverQuestion);
  EXPECT_EQ(walk.runner.commands, std::vector<std::string>{"PLAY anima2.anm"});
}

TEST(OwnSuggestion, TheVerdictFollowsTheSuggestionWhenItFitsOnTheRow) {
  // The lengths lie on both sides of the row's end. The verdict needs 60 of 80 columns, so it fits
  // after 20 characters and moves down after 21. What counts is the column the suggestion ends in:
  // 100 characters leave 20 on the second row and the verdict fits behind them, while 120 leave 40
  // and it goes to a third. After exactly 80 it starts on row 2, with no empty row between.
  const std::string a20(20, 'A'), a21(21, 'B'), a80(80, 'C'), a100(100, 'D'), a120(120, 'E');
  struct Case {
    std::string suggestion;
    std::vector<std::string> rows;
  };
  for (const Case& c : {
           Case{"", {std::string(kBadSuggestion)}},
           Case{"KERJÄÄN", {"KERJÄÄN" + std::string(kBadSuggestion)}},
           Case{a20, {a20 + std::string(kBadSuggestion)}},
           Case{a21, {a21, std::string(kBadSuggestion)}},
           Case{a80, {a80, std::string(kBadSuggestion)}},
           Case{a100, {a100.substr(0, 80), a100.substr(80) + std::string(kBadSuggestion)}},
           Case{a120, {a120.substr(0, 80), a120.substr(80), std::string(kBadSuggestion)}},
       }) {
    GameRun run;
    run.display.answer(c.suggestion);
    run.play(Scene::OwnSuggestion);
    EXPECT_EQ(run.current(), Scene::OwnSuggestion);
    EXPECT_TRUE(screenIs(run, std::vector<std::string_view>(c.rows.begin(), c.rows.end())))
        << "a suggestion of " << c.suggestion.size() << " characters";
  }
  GameRun run;
  run.display.answer("KERJÄÄN").modifier();
  run.play(Scene::OwnSuggestion);
  EXPECT_EQ(run.current(), Scene::MoneyMenu);
}

TEST(OwnSuggestion, ASuggestionWithACommaIsAskedForAgain) {
  GameRun run;
  run.display.answer("KERJÄÄN, SOITAN ÄIDILLE");
  run.play(Scene::OwnSuggestion);
  // The comma makes the input invalid as a whole. After a blank row and the message only the dash
  // is printed again, not the question above it.
  EXPECT_TRUE(screenIs(
      run, {"MIKÄ ON EHDOTUKSESI?", "-KERJÄÄN, SOITAN ÄIDILLE", "", "Redo from start", "-"}));
}

// The walk prints a line a second; the screen has scrolled long before it ends.
TEST(WalkToSwitzerland, TwentySevenLinesOneASecondScrollingUp) {
  GameRun run;
  run.play(Scene::WalkToSwitzerland);
  // Five opening lines have scrolled away by now. The 22 that remain on rows 1 to 22 make up the
  // 27 timed lines, and the closing line, which has no pause of its own, stands on row 23.
  EXPECT_TRUE(screenIs(run, {
                                "KÄVELET",
                                "KÄVELET YHÄ",
                                "KÄVELET",
                                "KÄVELY ON VASTA ALUILLAAN",
                                "KÄVELET",
                                "KÄVELET",
                                "KÄVELEMISTÄ ET OLE SUINKAAN LOPETTANUT VIELÄ",
                                "KÄVELET",
                                "KÄVELET EDELLEEN",
                                "KÄVELET",
                                "KÄVELET EDELLEEN",
                                "KÄVELET YHÄ",
                                "KÄVELET YHÄ",
                                "KÄVELET VIELÄ",
                                "KÄVELET YHÄ",
                                "KÄVELET YHÄ",
                                "KÄVELET YHÄ",
                                "HÖLKKÄÄT",
                                "KÄVELET",
                                "HÖLKKÄÄT",
                                "KÄVELET",
                                "KÄVELET YHÄ",
                                "NYT SE KÄVELEMINEN LOPPU",
                            }));
  EXPECT_EQ(run.display.clock().now(), 27 * ticksToMicros(18));

  GameRun closing;
  letTimePass(closing.display, 27).modifier().modifier();
  closing.play(Scene::WalkToSwitzerland);
  EXPECT_EQ(closing.current(), Scene::WalkToSwitzerland);
  // The two keys add four rows, two of text and two blank, so the line that stood on row 23 has
  // moved up to 19.
  EXPECT_TRUE(showsAt(closing, 19, 1, "NYT SE KÄVELEMINEN LOPPU "));
  EXPECT_TRUE(showsAt(closing, 20, 1, std::string(80, ' ')));
  EXPECT_TRUE(showsAt(closing, 21, 1, "OLET KÄVELLYT SVEITSIIN!!!!!!!!! "));
  EXPECT_TRUE(showsAt(closing, 22, 1, std::string(80, ' ')));
  EXPECT_TRUE(showsAt(closing, 23, 1, "KUOLIT RASITUSVAMMOIHIN. "));
}

TEST(WalkToSwitzerland, TheFoodComesUpAfterTheFifthLineEvenAfterANewGame) {
  for (auto [foodAnswer, sixthLine, seconds] :
       {std::tuple{"1", "OKSENNAT OJAAN.", 28}, std::tuple{"2", "OKSENNAT OJAAN.", 28},
        std::tuple{"3", "OKSENNAT OJAAN.", 28}, std::tuple{"4", "KÄVELET", 27},
        std::tuple{"", "KÄVELET", 27}}) {
    GameRun sixth;
    sixth.game.state.foodAnswer = foodAnswer;
    sixth.game.state.gameOverAnswer = "1";  // played again: the walk does not care
    // Five pauses pass, then stop() holds the run in the sixth, before later lines can scroll the
    // opening away.
    letTimePass(sixth.display, 5).stop();
    sixth.play(Scene::WalkToSwitzerland);
    EXPECT_TRUE(showsAt(sixth, 1, 1, "KÄVELET "));
    EXPECT_TRUE(showsAt(sixth, 2, 1, "KÄVELET VIELÄKIN "));
    EXPECT_TRUE(showsAt(sixth, 3, 1, "KÄVELET YHÄ "));
    EXPECT_TRUE(showsAt(sixth, 4, 1, "KÄVELET "));
    EXPECT_TRUE(showsAt(sixth, 5, 1, "KÄVELEMINEN EI LOPU VIELÄ "));
    EXPECT_TRUE(showsAt(sixth, 6, 1, std::string(sixthLine) + " ")) << "food " << foodAnswer;

    // With an empty script the pauses run out by themselves and the run halts at the first closing
    // wait. Being sick adds one line with its own second: 27 + 1 = 28.
    GameRun whole;
    whole.game.state.foodAnswer = foodAnswer;
    whole.play(Scene::WalkToSwitzerland);
    EXPECT_EQ(whole.display.clock().now(), seconds * ticksToMicros(18)) << "food " << foodAnswer;
  }
}

TEST(WalkToSwitzerland, AKeyEndsEachSecondEarlyButEachClosingWaitNeedsItsOwn) {
  GameRun run;
  // A pause ends on a key but does not take it from the queue. If the closing waits accepted
  // queued keys, these 27 would carry the run out of the walk; instead the two modifiers bring it
  // to the last wait, where it stays.
  for (int i = 0; i < 27; ++i) run.display.type("k");
  run.display.modifier().modifier();
  run.play(Scene::WalkToSwitzerland);
  EXPECT_EQ(run.display.clock().now(), 0);
  EXPECT_EQ(run.current(), Scene::WalkToSwitzerland);  // the keys typed on the way stay queued
  EXPECT_TRUE(showsAt(run, 23, 1, "KUOLIT RASITUSVAMMOIHIN."));
  EXPECT_EQ(run.console.keyQueue().size(), 27u);
}

}  // namespace
}  // namespace jorkki
