/*
 * Plays the Russian part of the game from scripts and checks the screens, the cursor, the colours
 * and the order in which scenes are entered. A run gets its answers and keys first, starts at a
 * chosen scene and rests where the next input is missing; its record is then compared. Small
 * tables check one scene at a time, and longer scripts walk through several, so that a wrong key
 * count in one scene upsets those after it. The route goes from the plane to the Russian menu,
 * round the tours between Moscow, St Petersburg and Chernobyl, and out through the wallet.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectLeadsTo;
using testing::expectOutcomes;
using testing::screenIs;
using testing::showsAt;

/// The screen `keysPressed` keys after `answer` at `scene`, still before the next scene.
struct Screens {
  std::string_view answer;
  // Index k holds the rows on the screen after k keys, so the first entry is what the answer
  // itself brings up.
  std::vector<std::vector<std::string_view>> shown;
};

// Plays the scene afresh for each expected screen, giving the answer and then as many keys as the
// screen's index. With {"2", {sitting, seated, sitting}} there are three runs, with 0, 1 and 2
// keys. The key that ends the last screen is not pressed here; expectOutcomes covers it with its
// count of 3.
void expectScreens(Scene scene, const Screens& s) {
  for (std::size_t k = 0; k < s.shown.size(); ++k) {
    GameRun run;
    keys(run.display.answer(s.answer), static_cast<int>(k));
    run.play(scene);
    // One visit means that the scene has not been left. A scene that leads back to itself would
    // add a second entry, so a screen drawn after a re-entry fails here too.
    EXPECT_EQ(run.visited.size(), 1u) << run.describe();
    EXPECT_TRUE(screenIs(run, s.shown[k])) << "answer \"" << s.answer << "\", " << k << " keys";
  }
}

TEST(FlightToRussia, JumpingKillsSittingOrLookingLandsInRussia) {
  // The first scene takes no input: it runs on into the menu, and the empty answer is left for the
  // menu to read.
  expectLeadsTo(Scene::FlightToRussia, {{"", Scene::FlightToRussiaMenu}});
  // The middle number counts the message screens, each ended by one key, before the next scene. A
  // refused answer has 0 and enters the menu again, so the second visit recorded is the menu
  // itself.
  expectOutcomes(Scene::FlightToRussiaMenu, {{"1", 1, Scene::GameOver},
                                             {"2", 3, Scene::Russia},
                                             {"3", 4, Scene::Russia},
                                             {"", 0, Scene::FlightToRussiaMenu},
                                             {"4", 0, Scene::FlightToRussiaMenu},
                                             {"JUU", 0, Scene::FlightToRussiaMenu}});

  GameRun run;
  run.play(Scene::FlightToRussia);
  EXPECT_TRUE(screenIs(run, {"OLET LENTOKONEESSA KOHTI VENÄJÄÄ", "MITÄ TEET?", "1 = HYPPÄÄT ALAS",
                             "2 = ISTUT ALAS", "3 = KATSOT ALAS", "?"}));
  // The question mark fills column 1 of the sixth row, and typing starts just after it.
  EXPECT_EQ(run.screen().cursor, (CursorPos{6, 2}));
}

TEST(FlightToRussia, LookingDownShowsTheSeaThenTheSameThreeSitDownScreens) {
  const std::vector<std::string_view> sitting = {"ISTUSKELET"}, seated = {"OLET ISTUMA-ASENNOSSA"};
  expectScreens(Scene::FlightToRussiaMenu, {"2", {sitting, seated, sitting}});
  // Looking down puts one screen in front of the three for sitting, which gives the 4 keys in the
  // outcome table above against 3 for sitting.
  expectScreens(Scene::FlightToRussiaMenu,
                {"3", {{"KATSOT ALAS, JA NÄET MEREN", "ISTUT ALAS"}, sitting, seated, sitting}});
  expectScreens(Scene::FlightToRussiaMenu, {"1", {{"NÄIN SIINÄ KÄY.", "KUOLIT TIETENKIN"}}});
}

TEST(Russia, TheMenuComesBackWithoutTheArrivalScreen) {
  GameRun run;
  // One key ends the arrival screen. Then x, an empty answer and 4 are each refused and bring the
  // menu back, so it is entered 1 + 3 = 4 times before 2 leads to St Petersburg, while
  // RussiaArrival stays at one visit.
  keys(run.display, 1).answer("x").answer("").answer("4").answer("2");
  run.play(Scene::Russia);
  EXPECT_EQ(run.visited,
            (std::vector{Scene::Russia, Scene::RussiaArrival, Scene::RussiaMenu, Scene::RussiaMenu,
                         Scene::RussiaMenu, Scene::RussiaMenu, Scene::StPetersburg}));

  // An Enter that leaves the arrival screen stays queued and answers the menu with nothing.
  GameRun enter;
  enter.display.enter();
  enter.play(Scene::RussiaArrival);
  // The first entry comes from leaving the arrival screen, the second from the queued Enter.
  EXPECT_EQ(enter.timesEntered(Scene::RussiaMenu), 2);
  EXPECT_TRUE(
      screenIs(enter, {"MINNE MENET", "1 = MOSCOWA", "2 = PIETARI", "3 = TSHERNOBIL", "KERRO!"}));
  // KERRO! fills columns 1 to 6 of row 5, and one blank column follows before the cursor at 8.
  EXPECT_EQ(enter.screen().cursor, (CursorPos{5, 8}));

  GameRun arrival;
  arrival.play(Scene::Russia);
  EXPECT_TRUE(screenIs(arrival, {"OLET VENÄJÄLLÄ"}));
  // The menu takes the digits alone: the label MOSCOWA, typed out, is refused like an unknown
  // number.
  expectLeadsTo(Scene::RussiaMenu, {{"1", Scene::Moscow},
                                    {"2", Scene::StPetersburg},
                                    {"3", Scene::Chernobyl},
                                    {"MOSCOWA", Scene::RussiaMenu}});
}

TEST(Russia, EachSignAsksYesOrNoAndAnythingElseAsksAgain) {
  struct Sign {
    Scene scene;
    std::vector<std::string_view> rows;
  };
  const Sign signs[] = {
      {Scene::Moscow,
       {"KIERTELET MOSKOVAA, KUN VASTAASI TULEE LADA.", "LADAN KYLJESSÄ LUKEE:",
        "KIERTOMATKOJA TSHERNOBILIIN", "KÄYTKÖ TSHERNOBILISSÄ", "1 = JUU", "2 = EI", "?"}},
      {Scene::SkodaTour,
       {"VASTAASI TULEE SKODA", "SKODAN KYLJESSÄ LUKEE:", "KIERTOMATKOJA PIETARIIN",
        "MENETKÖ PIETARIIN?", "1 = JUU", "2 = EI", "?"}},
      {Scene::StPetersburgSignMan,
       {"VASTAASI TULEE MIES, JOLLA ON KYLTTI OTSASSAAN.", "KYLTISSÄ LUKEE:",
        "KIERTOMATKOJA TSHERNOBILIIN", "MENETKÖ TSHERNOBILIIN?", "1 = JUU", "2 = EI", "?"}},
      {Scene::MopedToMoscow,
       {"KÄVELET EDELLEEN, KUNNES VASTAASI PÖRISTÄÄ MOPO.", "MOPON KYLJESSÄ LUKEE:",
        "KIERTOMATKOJA MOSKOVAAN", "MENETKÖ MOSKOVAAN?", "1 = JUU", "2 = EI", "?"}},
      {Scene::MopedToStPetersburg,
       {"VASTAASI TULEE TOINEN MOPO", "MOPON KYLJESSÄ LUKEE:", "KIERTOMATKOJA PIETARIIN",
        "MENETKÖ PIETARIIN?", "1 = JUU", "2 = EI", "?"}},
  };
  // Each sign has seven rows with the question mark on the last, which lets one cursor position
  // serve them all. A sign with another number of rows would need a check of its own.
  for (const Sign& sign : signs) {
    GameRun run;
    run.play(sign.scene);
    EXPECT_TRUE(screenIs(run, sign.rows));
    EXPECT_EQ(run.screen().cursor, (CursorPos{7, 2}));
    // The same refusals hold at each sign: nothing, a number off the list, and the word juu, which
    // is not taken for the 1 beside JUU. None of them shows a message, so no key is scripted.
    expectOutcomes(sign.scene, {{"", 0, sign.scene}, {"3", 0, sign.scene}, {"juu", 0, sign.scene}});
  }
  // A yes goes to the place offered with 0 keys. A no shows its screens on the way first, and the
  // count is their number.
  expectOutcomes(Scene::Moscow, {{"1", 0, Scene::Chernobyl}, {"2", 2, Scene::SkodaTour}});
  expectOutcomes(Scene::SkodaTour, {{"1", 0, Scene::StPetersburg}, {"2", 3, Scene::WalletFound}});
  // Refusing leads back to the same man after one screen, so the way past him is to accept.
  expectOutcomes(Scene::StPetersburgSignMan,
                 {{"1", 0, Scene::Chernobyl}, {"2", 1, Scene::StPetersburgSignMan}});
  expectOutcomes(Scene::MopedToMoscow,
                 {{"1", 0, Scene::Moscow}, {"2", 2, Scene::MopedToStPetersburg}});
  // A no to this moped leads back to the first one, so refusing both goes round until one is
  // accepted.
  expectOutcomes(Scene::MopedToStPetersburg,
                 {{"1", 0, Scene::StPetersburg}, {"2", 1, Scene::MopedToMoscow}});
  // Both places show a screen of their own that needs one key before the question. Comparing the
  // whole list of visits also proves that this key does not answer the question as well.
  for (auto [scene, question] : {std::pair{Scene::StPetersburg, Scene::StPetersburgSignMan},
                                 std::pair{Scene::Chernobyl, Scene::ChernobylQuestion}}) {
    GameRun run;
    keys(run.display, 1);
    run.play(scene);
    EXPECT_EQ(run.visited, (std::vector{scene, question}));
  }
  // Only 2 leads on from Chernobyl: 1 gives the superpowers, which end in this question again or
  // in the game over.
  expectOutcomes(Scene::ChernobylQuestion, {{"1", 0, Scene::Superpowers},
                                            {"2", 0, Scene::MopedToMoscow},
                                            {"3", 0, Scene::ChernobylQuestion}});
}

TEST(Russia, TheWalkingScreensBetweenTheSigns) {
  // The refusal stands above the walking line on the first screen only; after a key the walking
  // line is expected alone.
  expectScreens(Scene::Moscow,
                {"2", {{"EI SIIS TSHERNOBILIIN", "KÄVELET KADULLA"}, {"KÄVELET KADULLA"}}});
  expectScreens(Scene::MopedToMoscow,
                {"2", {{"EI SIIS MOSKOVAAN.", "KULJET KADULLA"}, {"KULJET KADULLA"}}});
  expectScreens(Scene::MopedToStPetersburg, {"2", {{"KÄVELET"}}});
  expectScreens(Scene::StPetersburgSignMan, {"2", {{"KULJESKELET KADULLA"}}});
  GameRun touring;
  touring.play(Scene::StPetersburg);
  EXPECT_TRUE(screenIs(touring, {"KIERTELET YMPÄRI PIETARIA"}));
}

// Every tour leads to another place; St Petersburg only ever to Chernobyl.
TEST(Russia, TheToursChainMoscowTheSkodaStPetersburgAndChernobyl) {
  // The whole route is scripted before anything runs, so each answer and key must line up with the
  // scene that will be waiting for it. One key too few or too many shifts the steps after it to
  // the wrong screens.
  GameRun run;
  HeadlessDisplay& d = run.display;
  d.answer("1");           // the menu: Moscow
  keys(d.answer("2"), 2);  // no Chernobyl with the Lada
  keys(d.answer("1"), 1);  // the Skoda to St Petersburg, its first screen
  // The sign man, again and again.
  for (int i = 0; i < 3; ++i) keys(d.answer("2"), 1);
  // This 1 is given at the sign man's fourth appearance: his first, and one more for each of the
  // three refusals.
  keys(d.answer("1"), 1);     // to Chernobyl, past the warning
  d.answer("2");              // walking on
  keys(d.answer("2"), 2);     // no Moscow with the first moped
  keys(d.answer("2"), 1);     // nor St Petersburg with the second
  d.answer("1").answer("1");  // the first moped to Moscow, the Lada to Chernobyl
  run.play(Scene::RussiaMenu);
  using S = Scene;
  EXPECT_EQ(
      run.visited,
      (std::vector{S::RussiaMenu, S::Moscow, S::SkodaTour, S::StPetersburg, S::StPetersburgSignMan,
                   S::StPetersburgSignMan, S::StPetersburgSignMan, S::StPetersburgSignMan,
                   S::Chernobyl, S::ChernobylQuestion, S::MopedToMoscow, S::MopedToStPetersburg,
                   S::MopedToMoscow, S::Moscow, S::Chernobyl}));
  // A step left over would mean that a scene took fewer keys than the script counted, which the
  // list of visits alone need not show.
  EXPECT_TRUE(d.scriptDone());
}

// Colours are read as PC text attributes: background in the high hex digit, foreground in the low
// one, and 0x80 added for blinking. The starting colour, 14 on 4, is therefore 0x4E.
TEST(Chernobyl, TheWarningBlinksRedAndLeavesWhiteInForce) {
  GameRun run;
  run.console.setColor(14, 4);  // whatever the scene before left
  // Past the warning, into the superpowers and out again with 4 and its one message screen, then
  // on with 2. The white has to last through all of these scenes.
  keys(run.display, 1).answer("1").answer("4");
  keys(run.display, 1).answer("2");
  run.play(Scene::Chernobyl);
  // The colours below are meant for the moped's screen, so a run that rests elsewhere stops here.
  ASSERT_EQ(run.current(), Scene::MopedToMoscow);
  EXPECT_EQ(attrAt(run, 1, 1), 0x4F);  // white, on the background the scene found
  // Row 7 holds the question mark, so the last row printed is checked as well as the first.
  EXPECT_EQ(attrAt(run, 7, 1), 0x4F);

  GameRun warning;
  warning.console.setColor(14, 4);
  warning.play(Scene::Chernobyl);
  EXPECT_TRUE(screenIs(warning, {"OLET TSHERNOBILISSÄ", "YDINJÄTE VAARA!!!", "YDINJÄTE VAARA!!!"}));
  EXPECT_TRUE(showsAt(warning, 1, 1, "OLET TSHERNOBILISSÄ "));
  // The first line still has the colour that the scene found; the red begins with the second.
  EXPECT_EQ(attrAt(warning, 1, 1), 0x4E);
  // 0x80 for blinking, 0x40 for the background and 4 for red add up to 0xC4.
  EXPECT_EQ(attrAt(warning, 2, 1), 0xC4);  // blinking red
  // Column 17 is the last exclamation mark of the line.
  EXPECT_EQ(attrAt(warning, 3, 17), 0xC4);
}

TEST(Chernobyl, OtherScreensKeepTheColoursTheyFind) {
  for (Scene scene : {Scene::FlightToRussiaMenu, Scene::RussiaArrival, Scene::WalletMoney}) {
    GameRun run;
    run.console.setColor(14, 4);
    run.play(scene);
    EXPECT_EQ(attrAt(run, 1, 1), 0x4E) << sceneName(scene);
  }
}

TEST(Superpowers, TheHouseAndTakingThemOffGoBackToTheQuestionTheEarthAndTheSunKill) {
  expectOutcomes(Scene::Superpowers, {{"1", 2, Scene::ChernobylQuestion},
                                      {"2", 2, Scene::GameOver},
                                      {"3", 2, Scene::GameOver},
                                      {"4", 1, Scene::ChernobylQuestion},
                                      {"5", 0, Scene::Superpowers},
                                      {"", 0, Scene::Superpowers}});
  expectScreens(Scene::Superpowers, {"4", {{"SUPERVOIMAT POISSA"}}});
  // The empty strings are blank rows that put RÄKS in row 7. The words for the earth and the sun
  // stand in the same row; for the earth, one line of text and five blanks come before it.
  expectScreens(Scene::Superpowers, {"1",
                                     {{"", "", "", "", "", "", "                             RÄKS"},
                                      {"VOIMASI LOPPUIVAT."}}});
  expectScreens(Scene::Superpowers, {"2",
                                     {{"YHDELLÄ NYRKIN ISKULLA HAJOTIT MAAPALLON:", "", "", "", "",
                                       "", "                             POW!!!"},
                                      {"TIETYSTI KUOLIT ITSEKIN."}}});
  expectScreens(
      Scene::Superpowers,
      {"3", {{"", "", "", "", "", "", "                             TULKOON PIMEYS"}, {"KUOLIT"}}});

  // The powers come back as often as he rolls in the waste again.
  GameRun again;
  // Breaking the house takes two keys to get through, and the 1 after them answers the Chernobyl
  // question, which gives the powers back.
  keys(again.display.answer("1"), 2).answer("1");
  again.play(Scene::Superpowers);
  EXPECT_EQ(again.visited,
            (std::vector{Scene::Superpowers, Scene::ChernobylQuestion, Scene::Superpowers}));
  EXPECT_TRUE(screenIs(
      again, {"SAIT SUPERVOIMAT!!!", "MITÄ TEET SUPERVOIMILLASI?", "1 = RIKOT TALON",
              "2 = RIKOT MAAPALLON", "3 = RIKOT AURINGON", "4 = OTAN SUPERVOIMAT POIS", "?"}));
}

TEST(Wallet, TheFirstWalletIsEmptyTheOneFoundAgainAfterTheCircleIsNot) {
  // These screens belong to the Skoda scene: a no to its tour leads past the empty wallet, and the
  // three keys match the count in the sign test. WalletFound begins with the next wallet.
  const std::vector<std::vector<std::string_view>> screens = {
      {"EI PIETARIINKAAN.", "KÄVELET ETIÄPÄIN"},
      {"KÄVELET PITKÄÄN JA HARTAASTI, KUNNES LÖYDÄT LOMPAKON.", "OTAT SEN JA KURKISTAT:"},
      {"TYHJÄÄ TÄYNNÄ! HEITÄT LOMPAKON TAKAISIN MAAHAN", "JA JATKAT MATKAA."}};
  expectScreens(Scene::SkodaTour, {"2", screens});
  expectScreens(Scene::WalletFound, {"2", {{"KÄVELET"}, {"KÄVELET YMPYRÄÄ"}, {"KÄVELET"}}});
  // 2 walks back into the same scene after three screens, while an empty or unknown answer gets
  // there with none.
  expectOutcomes(Scene::WalletFound, {{"1", 0, Scene::WalletMoney},
                                      {"2", 3, Scene::WalletFound},
                                      {"", 0, Scene::WalletFound},
                                      {"OTAN", 0, Scene::WalletFound}});

  GameRun circle;
  keys(circle.display.answer("2"), 3);
  // The second full circle, and then the wallet is taken, so WalletFound is entered three times
  // before the money.
  keys(circle.display.answer("2"), 3).answer("1");
  circle.play(Scene::WalletFound);
  EXPECT_EQ(circle.visited, (std::vector{Scene::WalletFound, Scene::WalletFound, Scene::WalletFound,
                                         Scene::WalletMoney}));
  EXPECT_TRUE(screenIs(
      circle, {"LOMPAKOSTA LÖYTYI PALJON RAHAA !", "1 = MATKUSTAT SVEITSIIN",
               "2 = MATKUSTAT KIINAAN", "3 = MATKUSTAT MADEIRALLE", "4 = MATKUSTAT SUOMEEN", "?"}));

  GameRun found;
  found.play(Scene::WalletFound);
  EXPECT_TRUE(
      screenIs(found, {"LÖYDÄT LOMPAKON!", "1 = OTAT SEN", "2 = ET OTA SITÄ", "MITEN ON?"}));
  // MITEN ON? fills columns 1 to 9 and the cursor stands right behind it, without the gap that
  // follows KERRO! in the Russian menu.
  EXPECT_EQ(found.screen().cursor, (CursorPos{4, 10}));
}

TEST(Wallet, TheMoneyGoesAnywhereButFinland) {
  // 4 is the only listed journey that comes back to this menu, and it shows a message first,
  // unlike 5 and the empty answer.
  expectOutcomes(Scene::WalletMoney, {{"1", 0, Scene::FlightToSwitzerland},
                                      {"2", 0, Scene::SecondFlight},
                                      {"3", 0, Scene::Beach},
                                      {"4", 1, Scene::WalletMoney},
                                      {"5", 0, Scene::WalletMoney},
                                      {"", 0, Scene::WalletMoney}});
  expectScreens(Scene::WalletMoney, {"4", {{"KAIKKI VÄYLÄT SUOMEEN OVAT TUKOSSA"}}});

  // Asking again changes nothing: one entry at the start and one after each of the three tries
  // make four, and the 3 after them still works.
  GameRun stubborn;
  for (int i = 0; i < 3; ++i) keys(stubborn.display.answer("4"), 1);
  stubborn.display.answer("3");
  stubborn.play(Scene::WalletMoney);
  EXPECT_EQ(stubborn.timesEntered(Scene::WalletMoney), 4);
  EXPECT_EQ(stubborn.current(), Scene::Beach);
}

// The only way on from Russia: Moscow, the Skoda, the long walk and the wallet.
TEST(Russia, FromThePlaneToChinaThroughTheWallet) {
  GameRun run;
  HeadlessDisplay& d = run.display;
  keys(d.answer("2"), 3);  // sitting down
  keys(d, 1).answer("1");  // arrived; to Moscow
  keys(d.answer("2"), 2);  // no Chernobyl
  keys(d.answer("2"), 3);  // no St Petersburg: the walk and the empty wallet
  d.answer("1").answer("2");
  run.play(Scene::FlightToRussia);
  using S = Scene;
  // Up to the plane to China; the flight goes on from there.
  const std::vector<Scene> upToThePlane(
      run.visited.begin(), run.visited.begin() + std::min<std::size_t>(10, run.visited.size()));
  // Only the first ten visits are compared. The cut is held to the length of the record, because
  // an iterator beyond its end would be undefined behaviour; a run that stops early fails the
  // comparison instead.
  EXPECT_EQ(upToThePlane, (std::vector{S::FlightToRussia, S::FlightToRussiaMenu, S::Russia,
                                       S::RussiaArrival, S::RussiaMenu, S::Moscow, S::SkodaTour,
                                       S::WalletFound, S::WalletMoney, S::SecondFlight}));
}

}  // namespace
}  // namespace jorkki
