/*
 * Plays the last stretch in Finland, from Helsinki airport either through the shops or through the
 * quiz about Jorkki's home, to the ending or a death. Most tests start at a single scene; the last
 * one flies in from the space trip and follows whole winning roads. The visit to Höttölä also
 * depends on two answers given much earlier in the game, so tests write these into the game state
 * before play. Shift ends a message, and leaving it out keeps that message on the screen for
 * checking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "space_routes.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectAnswersLeadTo;
using testing::flyToTheDestinations;
using testing::screenIs;
using testing::showsAt;

// An empty or unknown answer asks again at the airport, so neither can send the player on by
// accident.
TEST(HelsinkiAirport, HomeOrTheShops) {
  GameRun run;
  run.play(Scene::HelsinkiAirport);
  EXPECT_TRUE(showsAt(run, 1, 1, "OLET HELSINKI-VANTAAN LENTOKENTÄLLÄ."));
  EXPECT_TRUE(showsAt(run, 4, 1, "KUMPI? "));
  expectAnswersLeadTo(Scene::HelsinkiAirport, {{"1", Scene::HomeQuiz},
                                               {"2", Scene::ShopChoice},
                                               {"", Scene::HelsinkiAirport},
                                               {"3", Scene::HelsinkiAirport}});
}

// Both other shops show their message and return to the choice, just as a bad answer does, so the
// player cannot get stuck here.
TEST(ShopChoice, OnlyTheKShopSellsFinnishSunscreen) {
  expectAnswersLeadTo(Scene::ShopChoice, {{"1", Scene::ShopChoice},
                                          {"2", Scene::Ending},
                                          {"3", Scene::ShopChoice},
                                          {"4", Scene::ShopChoice},
                                          {"", Scene::ShopChoice}});
  // Stockmann and the S-market any number of times, then the K-shop.
  GameRun run;
  // Three visits without luck each return to the choice, which with the first entry makes four.
  // The last answer has no Shift after it, so the winning text is still on the screen.
  run.display.answer("1").modifier().answer("3").modifier().answer("1").modifier().answer("2");
  run.play(Scene::ShopChoice);
  EXPECT_EQ(run.timesEntered(Scene::ShopChoice), 4);
  EXPECT_TRUE(showsAt(run, 1, 1, "OSTIT PIRKKA-AURINKOVOIDETTA"));
  EXPECT_TRUE(showsAt(run, 2, 1, "PÄÄSIT PELIN LÄPI!"));
}

// The shops share one picture, and the table holds what differs: the message, the sign on row 15,
// the name on row 20 and the door.
TEST(ShopFront, TheBeachShopWithTheTextsAndTheDoorOfEachShop) {
  struct Front {
    const char* typed;
    const char* message;
    int signColumn;
    const char* sign;
    int nameColumn;
    const char* name;
    // Colour of row 23, columns 55 and 56. The shop that has just shut its door has black on blue,
    // 0x10, and the other two grey on blue, 0x17.
    int doorAttr;
  };
  for (const Front& f :
       {Front{"1", "STOCKMAN LAITTOI JUURI OVENSA KIINNI", 59, "STOCKMAN", 56, "ABSOLUT STOCKMAN",
              0x10},
        Front{"2", "OSTIT PIRKKA-AURINKOVOIDETTA", 59, "K-SHOP", 57, "K-LÄHIKAUPPA", 0x17},
        Front{"3", "TÄÄLLÄ MYYDÄÄN VAIN ULKOMAISIA AURINKORASVOJA", 57, "S-MARKET!", 57,
              "THE S-MARKET", 0x17}}) {
    GameRun run;
    run.display.answer(f.typed);
    run.play(Scene::ShopChoice);
    EXPECT_TRUE(showsAt(run, 1, 1, f.message));
    EXPECT_EQ(attrAt(run, 1, 1), 0x1F);
    EXPECT_TRUE(showsAt(run, 15, f.signColumn, f.sign));
    // The value is the blink bit 0x80 plus 0x70, black on grey.
    EXPECT_EQ(attrAt(run, 15, f.signColumn), 0xF0);  // blinking black on grey
    EXPECT_EQ(attrAt(run, 16, 52), 0x14);
    EXPECT_EQ(attrAt(run, 17, 72), 0x14);
    EXPECT_EQ(attrAt(run, 22, 50), 0x16);
    EXPECT_TRUE(showsAt(run, 20, f.nameColumn, f.name));
    EXPECT_EQ(attrAt(run, 20, f.nameColumn), 0x60);
    EXPECT_EQ(attrAt(run, 23, 55), f.doorAttr) << f.sign;
    EXPECT_EQ(attrAt(run, 23, 56), f.doorAttr) << f.sign;
    // Column 57 has the same brown on blue, 0x16, as the shop front at row 22, column 50.
    EXPECT_EQ(attrAt(run, 23, 57), 0x16) << "no note beside the door";
    EXPECT_EQ(attrAt(run, 24, 1), 0x1F);
  }
}

// Answers 2, 4 and 5 are wrong places and cost the game, while anything off the list only repeats
// the question. "01" is off the list too, because it is compared as text and not as a number.
TEST(HomeQuiz, PielavesiWinsHottolaVisitsTheRestDie) {
  GameRun run;
  run.play(Scene::HomeQuiz);
  EXPECT_TRUE(showsAt(run, 1, 1, "MISSÄ JORKKI ASUU?"));
  EXPECT_TRUE(showsAt(run, 4, 1, "3 = HÖTTÖLÄLLÄ"));
  EXPECT_TRUE(showsAt(run, 7, 1, "?"));
  expectAnswersLeadTo(Scene::HomeQuiz, {{"1", Scene::Ending},
                                        {"3", Scene::HottolaVisit},
                                        {"2", Scene::GameOver},
                                        {"4", Scene::GameOver},
                                        {"5", Scene::GameOver},
                                        {"6", Scene::HomeQuiz},
                                        {"0", Scene::HomeQuiz},
                                        {"", Scene::HomeQuiz},
                                        {"01", Scene::HomeQuiz}});
  GameRun home;
  // Without a key after it, the praise stays up and the ending has not started yet.
  home.display.answer("1");
  home.play(Scene::HomeQuiz);
  EXPECT_TRUE(showsAt(home, 1, 1, "AIVAN OIKEIN! JORKKI TOSIAAN ASUU PIELAVEDELLÄ."));
  EXPECT_TRUE(showsAt(home, 4, 1, "KATSOTAANPA, MITÄ JORKKI NYT KEKSII..."));
}

// Help needs both an empty game-over answer, meaning that question was not answered in this game,
// and a coffee answer of exactly "11". The cases "1" and "110" show that neither a part of it nor
// a longer text will do.
TEST(HottolaVisit, TheMakerHelpsOnlyHisCoffeeCompanyWhoHasNotDied) {
  struct Visit {
    const char* gameOverAnswer;
    const char* coffeeExtraAnswer;
    Scene next;
  };
  for (const Visit& v : {Visit{"", "11", Scene::AuthorsHome}, Visit{"1", "11", Scene::Loneliness},
                         Visit{"", "", Scene::Loneliness}, Visit{"", "1", Scene::Loneliness},
                         Visit{"", "110", Scene::Loneliness}, Visit{"1", "", Scene::Loneliness}}) {
    GameRun run;
    run.game.state.gameOverAnswer = v.gameOverAnswer;
    run.game.state.coffeeExtraAnswer = v.coffeeExtraAnswer;
    // The trail is the quiz, the visit, then the maker or loneliness, and last what follows it, so
    // entries 2 and 3 are the ones that depend on the state.
    run.display.answer("3").modifier();
    run.play(Scene::HomeQuiz);
    ASSERT_GE(run.visited.size(), 4u) << run.describe();
    EXPECT_EQ(run.visited[2], v.next) << v.gameOverAnswer << "/" << v.coffeeExtraAnswer;
    // Loneliness is a death that skips the game-over question; the maker's help is a win.
    EXPECT_EQ(run.visited[3], v.next == Scene::AuthorsHome ? Scene::Ending : Scene::Farewell);
  }
  GameRun maker;
  maker.game.state.coffeeExtraAnswer = "11";
  maker.display.answer("3");
  maker.play(Scene::HomeQuiz);
  EXPECT_TRUE(showsAt(maker, 3, 1, "KOLKKI AVAA OVEN"));
  EXPECT_TRUE(showsAt(maker, 11, 1, "                                        "));
  EXPECT_TRUE(showsAt(maker, 12, 1, "KUN JÄÄT YKSIN, INNOSTUT HIUKAN LIIKAA JA:"));
  // The last line ends with a line break, which leaves the cursor at the start of row 13.
  EXPECT_EQ(maker.screen().cursor, (CursorPos{13, 1}));

  GameRun alone;
  // The coffee answer is not set in this run, so the same choice leads to the lonely death.
  alone.display.answer("3");
  alone.play(Scene::HomeQuiz);
  EXPECT_TRUE(showsAt(alone, 2, 1, "TÄÄLTÄ KETÄÄN, JOTEN KUOLET YKSINÄISYYTEEN. =("));
}

TEST(Ending, TheAnimationThenTheClosingScreenAndTheProgramEnds) {
  GameRun run;
  // This key is for the closing screen; the animation before it needs none.
  run.display.modifier();
  run.play(Scene::Ending);
  EXPECT_EQ(run.runner.commands, (std::vector<std::string>{"PLAY ANIMA3.ANM"}));
  ASSERT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.visited, (std::vector<Scene>{Scene::Ending}));
  // What the closing screen showed stays: the program ends without a word of its own.
  EXPECT_TRUE(screenIs(
      run,
      {"PELI ON NYT PELATTU LÄPI! MUTTA MITÄ IHMETTÄ JORKKI TEKEE AURINKORASVALLA",
       "PIMEÄSSÄ SUOMESSA KESKELLÄ KYLMÄÄ SYKSYÄ?",
       "SEN NÄET JATKO-OSASSA \"JORKKI PÖLHÖLLÄINEN: PIPORETKI\"!",
       "PAJUPILLIPAJA KIITTÄÄ PELAAMISESTA! KERRO MEILLE, MIKÄ PELISSÄ OLI KIVAA,",
       "MITÄ BUGEJA LÖYSIT JA MINKÄ ARVOSANAN (0-10) PELI MIELESTÄSI ANSAITSEE.", "",
       "KIRJEET JA KORTIT OSOITTEESEEN:", "PAJUPILLIPAJA / KALLE KOLKKINEN", "PAJUPILLIKUJA 7 B",
       "00000 HÖTTÖLÄ", "", "*************************", "* SÄHKÖPOSTIA:          *",
       "* pajupilli@example.com *", "*************************"}));
  EXPECT_EQ(attrAt(run, 1, 1), 0x5E);  // yellow on magenta
  // The bottom right cell is far from the text, so magenta has to cover the whole screen.
  EXPECT_EQ(attrAt(run, 25, 80), 0x5E);
  EXPECT_EQ(run.screen().cursor, (CursorPos{16, 1}));
}

// An unset exit status means that the program is still waiting, although the last line of the text
// is already drawn.
TEST(Ending, WithNoKeyTheClosingScreenWaits) {
  GameRun run;
  run.play(Scene::Ending);
  EXPECT_FALSE(run.exitStatus.has_value());
  EXPECT_TRUE(showsAt(run, 15, 1, "*************************"));
}

// One road for each kind of win. In the first, 6 picks Finland, 2 the shops at the airport and 2
// the K-shop.
TEST(WinningRoads, EveryWinFromTheLaunchEndsTheProgramOnTheClosingScreen) {
  struct Road {
    const char* what;
    std::vector<const char*> answers;  // each followed by Shift for a message
    const char* coffeeExtraAnswer;
    Scene beforeTheEnding;
  };
  for (const Road& road :
       {Road{"the K-shop", {"6", "2", "2"}, "", Scene::ShopChoice},
        Road{"Pielavesi", {"6", "1", "1"}, "", Scene::HomeQuiz},
        Road{"by way of Japan", {"4", "3", "5", "2", "2"}, "", Scene::ShopChoice},
        Road{"the maker's help", {"6", "1", "3"}, "11", Scene::AuthorsHome}}) {
    GameRun run;
    // Set directly, since the coffee scene lies before the launch where these runs start.
    run.game.state.coffeeExtraAnswer = road.coffeeExtraAnswer;
    // The flight's keys have to be queued before the road's answers, because the script is used up
    // in order.
    HeadlessDisplay& d = flyToTheDestinations(run);
    for (const char* answer : road.answers) d.answer(answer);
    d.modifier().modifier();  // the win's message, the closing screen
    run.play(Scene::SpaceTrip);
    ASSERT_EQ(run.exitStatus, 0) << road.what << "\n" << run.describe();
    ASSERT_GE(run.visited.size(), 2u);
    // The ending is last on the trail, so the entry before it names the scene that won the game.
    EXPECT_EQ(run.visited[run.visited.size() - 2], road.beforeTheEnding) << road.what;
    EXPECT_EQ(run.current(), Scene::Ending) << road.what;
    EXPECT_TRUE(showsAt(run, 15, 1, "*************************")) << road.what;
  }
}

}  // namespace
}  // namespace jorkki
