/*
 * Plays scripted games through the flight to Switzerland, from the village bank over the coffee
 * and the pistol to the hijack, and checks where each answer leads and what the screen shows. A
 * test queues answers and keys on the run's display first, then calls play with a starting scene;
 * the run goes on until the script is used up, and the test reads the visited scenes, the text and
 * the colour attributes left behind. Input is taken in the order it was queued, so the chains have
 * to follow the scenes one by one. Most checks use a fresh GameRun, so that one case leaves
 * nothing behind for the next.
 */
#include <gtest/gtest.h>

#include "scenes/scene_kit.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectLeadsTo;
using testing::screenIs;
using testing::showsAt;

/// From the village bank, a key at the banknote, on with the journey and yes to the coffee.
HeadlessDisplay& villageBankToCoffeeList(HeadlessDisplay& d) {
  // The same display comes back, so a caller chains the item of the list straight on. The second
  // "3" answers the flight question and leads to the coffee offer; "1" there opens the list. If
  // one of those menus is renumbered, the tests that start at the bank through this helper go
  // astray together.
  return d.answer("3").modifier().answer("3").answer("1");
}

// The two blanks at the end belong to the prompt: a typed answer starts right behind them, which
// is why "17 " can be appended directly further down.
constexpr std::string_view kCoffeePrompt = "TÄSTÄ SUPPEAHKOSTA LISTASTA SINUN PITÄISI VALITA.  ";

TEST(FlightToSwitzerland, EachQuestionLeadsWhereItsAnswersSay) {
  // "4" and a bare Enter stand for answers not offered: both come back to the same scene.
  expectLeadsTo(Scene::FlightToSwitzerland, {{"1", Scene::UnarmedHijack},
                                             {"2", Scene::GameOver},
                                             {"3", Scene::CoffeeOffer},
                                             {"4", Scene::FlightToSwitzerland},
                                             {"", Scene::FlightToSwitzerland}});
  // Four answers are offered here, so "5" is the first number that asks again.
  expectLeadsTo(Scene::CoffeeOffer, {{"1", Scene::CoffeeList},
                                     {"2", Scene::QuietFlight},
                                     {"3", Scene::WaiterOrder},
                                     {"4", Scene::GameOver},
                                     {"5", Scene::CoffeeOffer}});
  // Both sellers take the same answers. The menu row reads "1 = OSTAN", but typing the word only
  // asks again; the number is what counts.
  for (Scene seller : {Scene::GunSeller, Scene::GunSellerAfterCompany}) {
    expectLeadsTo(seller, {{"1", Scene::Hijack},
                           {"2", Scene::QuietFlight},
                           {"3", Scene::GameOver},
                           {"4", seller},
                           {"OSTAN", seller}});
  }
  // There is no way to quit at this offer: "3", which ends the game at the sellers, just repeats
  // the question.
  expectLeadsTo(Scene::GunOffer,
                {{"1", Scene::Hijack}, {"2", Scene::QuietFlight}, {"3", Scene::GunOffer}});
}

TEST(FlightToSwitzerland, TheQuestionsStandInTheColoursOfTheWayInPromptsOnTheirRows) {
  GameRun run;
  // The "4" falls on the flight question, hence two entries of that scene below; the "3" and "1"
  // after it go on to the list.
  run.display.answer("3").modifier().answer("4").answer("3").answer("1");  // "4" asks again
  run.play(Scene::BankChoice);
  EXPECT_EQ(run.timesEntered(Scene::FlightToSwitzerland), 2);
  EXPECT_EQ(run.current(), Scene::CoffeeList);
  EXPECT_TRUE(showsAt(run, 1, 1, "OSTIT KAHVIN. MITÄS SEN KANSSA?"));
  EXPECT_TRUE(showsAt(run, 2, 1, "1 = MAITO + SOKERI "));
  // The heading takes row 1, so item n stands on row n + 1: item 11 on row 12, item 17 on row 18,
  // and the prompt on row 19.
  EXPECT_TRUE(showsAt(run, 12, 1, "11 = PELINTEKIJÄ JUTTUSEURAKSI "));
  EXPECT_TRUE(showsAt(run, 18, 1, "17 = PELKKÄ KAHVI "));
  EXPECT_TRUE(showsAt(run, 19, 1, std::string(kCoffeePrompt) + " "));
  // An attribute holds the background in its high digit and the text colour in its low one: 0x1f
  // is bright white on blue. The far corner holds no text, so it shows the colours the screen was
  // cleared in.
  EXPECT_EQ(attrAt(run, 25, 80), 0x1f);

  struct Case {
    Scene scene;
    int row;
    std::string_view prompt;
  };
  // Each scene is played alone and without input, so it stops at its question. The blank appended
  // to the prompt checks that nothing has been printed behind it.
  for (const Case& c : {Case{Scene::FlightToSwitzerland, 5, "?"},
                        Case{Scene::CoffeeOffer, 7, "NOOO? MIKÄ ON VALINTASI??  "},
                        Case{Scene::GunSeller, 6, "VALINTASIHAN OLI:  "},
                        Case{Scene::GunSellerAfterCompany, 6, "VALINTASIHAN OLI:  "},
                        Case{Scene::GunOffer, 4, "?"}, Case{Scene::Hijack, 6, "?"}}) {
    GameRun one;
    one.play(c.scene);
    EXPECT_TRUE(showsAt(one, c.row, 1, std::string(c.prompt) + " ")) << sceneName(c.scene);
  }
  GameRun offer;
  offer.play(Scene::CoffeeOffer);
  EXPECT_TRUE(showsAt(offer, 3, 1, "1 = SEHÄN KÄY!"));
  EXPECT_TRUE(showsAt(offer, 6, 1, "4 = PELI SEIS!!!"));
  GameRun seller;
  seller.play(Scene::GunSeller);
  EXPECT_TRUE(showsAt(seller, 3, 1, "1 = OSTAN"));
  EXPECT_TRUE(showsAt(seller, 5, 1, "3 = LOPETAN PELIN"));
}

// Every item of the list from the village bank on: its response, a key, and where it goes.
TEST(CoffeeList, EachItemFromTheVillageBankHasItsResponseAndWay) {
  // This is also the reply to whatever the list does not offer: empty, "0", "18" and "KAKKU" below
  // get it and go on to the seller, where the other questions would ask again.
  const std::vector<std::string_view> plain = {"HYVÄÄ KAHVIA.", "NAMI NAMI"};
  const std::vector<std::string_view> pastry = {"HYVÄNMAKUINEN LEIVOS.", "MMM,MMM,MMM"};
  struct Case {
    std::string_view answer;
    std::vector<std::string_view> response;
    Scene next;
  };
  // Items 11 and 17 are left out because they lead elsewhere and have tests of their own. Items 8
  // and 14 cannot be paid for and come back to the list.
  for (const Case& c : {
           Case{"1", plain, Scene::GunSeller},
           Case{"2", plain, Scene::GunSeller},
           Case{"3", plain, Scene::GunSeller},
           Case{"4", plain, Scene::GunSeller},
           Case{"5", plain, Scene::GunSeller},
           Case{"6", pastry, Scene::GunSeller},
           Case{"7", pastry, Scene::GunSeller},
           Case{"8", {"EI OO RAHAA!!!"}, Scene::CoffeeList},
           Case{"9",
                {"NAMI NAMI", "HYVÄ YHDISTELMÄ:", "KAHVIA JA LIHAPULLIA.", "no mikä ettei..."},
                Scene::GunSeller},
           Case{"10", {"YÄK!!!"}, Scene::GunSeller},
           Case{"12", {"LOISTAVA VALINTA!!!"}, Scene::GunSeller},
           Case{"13", {"JAA, JAA. VAI ETTÄ PÖLYNIMURI.", "EI SE MITTÄÄN."}, Scene::GunSeller},
           Case{"14", {"EI OO RAHAA"}, Scene::CoffeeList},
           Case{"15",
                {"SAIT PERHEEN, KYLLÄSTYIT SIIHEN JA HEITIT SEN ULOS KONEESTA."},
                Scene::GunSeller},
           Case{"16",
                {"SUKKASI OVAT VALKOISET, JA NIISSÄ ON PUNAISIA JA SINISIÄ RAITOJA."},
                Scene::GunSeller},
           Case{"", plain, Scene::GunSeller},
           Case{"0", plain, Scene::GunSeller},
           Case{"18", plain, Scene::GunSeller},
           Case{"KAKKU", plain, Scene::GunSeller},
       }) {
    // Two runs for each item: the first has no key after the answer and so stops with the response
    // on the screen, the second adds the key and shows where it leads.
    GameRun shown;
    villageBankToCoffeeList(shown.display).answer(c.answer);
    shown.play(Scene::BankChoice);
    EXPECT_TRUE(screenIs(shown, c.response)) << "item \"" << c.answer << "\"";
    // The state keeps the answer as typed, also when it is empty or not on the list.
    EXPECT_EQ(shown.game.state.coffeeExtraAnswer, c.answer);

    GameRun onward;
    villageBankToCoffeeList(onward.display).answer(c.answer).modifier();
    onward.play(Scene::BankChoice);
    EXPECT_EQ(onward.current(), c.next) << "item \"" << c.answer << "\"\n" << onward.describe();
  }
}

TEST(CoffeeList, TheMakerWrapsPastColumnEightyThenTheSellerThanksForTheCompany) {
  GameRun run;
  villageBankToCoffeeList(run.display).answer("11");
  run.play(Scene::BankChoice);
  // The sentence is broken by the screen's width and not between words: its first row of text ends
  // exactly at column 80 with "KIIRE", and the rest of the word, "INEN", opens the next row.
  EXPECT_TRUE(screenIs(run, {
                                "PELINTEKIJÄ SAAPUU HELIKOPTERILLA, JA HÄN ON ERITTÄIN MUKAVA "
                                "IHMINEN.",
                                "PIDÄTTE HAUSKAA HÄNEN JUTTUJENSA PARISSA, MUTTA HÄNEN "
                                "AIKATAULUNSA ON NIIN KIIRE",
                                "INEN, ETTÄ HÄNEN ON PAKKO LÄHTEÄ NYT.",
                            }));

  // The maker's visit has a seller scene of its own, which differs in its first line; the run
  // below shows the line the other seller opens with.
  GameRun onward;
  onward.display.answer("11").modifier();
  onward.play(Scene::CoffeeList);
  EXPECT_EQ(onward.current(), Scene::GunSellerAfterCompany);
  EXPECT_TRUE(showsAt(onward, 1, 1, "NAUTITTUASI LOISTAVASTA SEURASTA"));

  GameRun food;
  food.play(Scene::GunSeller);
  EXPECT_TRUE(showsAt(food, 1, 1, "NAUTITTUASI RUOISTA JA JUOMISTA"));
}

TEST(CoffeeList, JustCoffeeIsJudgedUnderTheAnswerAndTheManWithThePistolNeverComes) {
  GameRun run;
  villageBankToCoffeeList(run.display).answer("17");
  run.play(Scene::BankChoice);
  // The list is still there: this item prints its reply under the prompt, while the other
  // responses stand alone on a cleared screen.
  EXPECT_TRUE(showsAt(run, 18, 1, "17 = PELKKÄ KAHVI "));
  EXPECT_TRUE(showsAt(run, 19, 1, std::string(kCoffeePrompt) + "17 "));
  EXPECT_TRUE(showsAt(run, 20, 1, "HYVÄÄ KAHVIA. "));
  EXPECT_TRUE(showsAt(run, 21, 1, "TURHAN LAIHAA VAIN "));
  // A full row of 80 blanks: nothing follows the two lines of the reply.
  EXPECT_TRUE(showsAt(run, 22, 1, std::string(80, ' ')));

  GameRun onward;
  // One key ends the reply and one the quiet flight. The starting scene is visited[0], so the
  // scene after the list is visited[1].
  onward.display.answer("17").modifier().modifier();
  onward.play(Scene::CoffeeList);
  EXPECT_EQ(onward.visited[1], Scene::QuietFlight);
  EXPECT_EQ(onward.current(), Scene::Switzerland);
}

TEST(CoffeeList, TheLastLineTypedThereIsRememberedEvenThroughANewGame) {
  GameRun run;
  // No money twice, then the maker; quit at the seller and play again.
  run.display.answer("8").modifier().answer("14").modifier().answer("11").modifier().answer("3");
  // Answers the question after the game over with a new game, which starts at the beach.
  run.display.answer("1");
  run.play(Scene::CoffeeList);
  // The start counts as one entry, and items 8 and 14 each bring one more.
  EXPECT_EQ(run.timesEntered(Scene::CoffeeList), 3);
  EXPECT_EQ(run.current(), Scene::Beach);
  // "11" was the last line typed at the list. The "3" and "1" after it were answers to other
  // questions and leave the value alone.
  EXPECT_EQ(run.game.state.coffeeExtraAnswer, "11");

  GameRun overwritten;
  overwritten.game.state.coffeeExtraAnswer = "11";
  // The blanks around the word are cut off before it is stored, and a word not on the list
  // replaces the old value too.
  overwritten.display.answer(" KERMA ");
  overwritten.play(Scene::CoffeeList);
  EXPECT_EQ(overwritten.game.state.coffeeExtraAnswer, "KERMA");
}

// The thanks follow the order on its row while they fit; otherwise they start the next row.
TEST(WaiterOrder, TheOrderComesBackAsTypedWithTheThanksBehindItWhileTheyFit) {
  // Twelve columns with the leading blank, so an order of 68 still fits on the row (68 + 12 = 80)
  // and one of 69 does not.
  constexpr std::string_view kThanks = " OLKAA HYVÄ.";
  constexpr std::string_view kWaiter =
      "tarjoilija - NO MITÄS SAISI OLLA? TALO TARJOAA IHAN KAIKKEA!";
  // Plain ASCII letters, so that size() and substr() count columns as well as bytes. The lengths
  // lie on both sides of the limit, fill a row exactly, and run over it.
  const std::string a68(68, 'A'), b69(69, 'B'), c80(80, 'C'), d100(100, 'D');
  const std::string t(kThanks);
  struct Case {
    std::string order;
    std::vector<std::string> echo;  // from row 3 on, under the typed line
  };
  // When the thanks move down they keep their leading blank. After exactly 80 letters no empty row
  // comes between. Of 100 letters 20 run over to the second row, and the thanks fit behind those.
  for (const Case& c : {
           Case{"", {t}},
           Case{"ankka", {"ankka" + t}},
           Case{a68, {a68 + t}},
           Case{b69, {b69, t}},
           Case{c80, {c80, t}},
           Case{d100, {d100.substr(0, 80), d100.substr(80) + t}},
       }) {
    GameRun run;
    run.display.answer(c.order);
    run.play(Scene::WaiterOrder);
    const std::string typed = "sinä -" + c.order;
    // "sinä -" is six columns but seven bytes, so a full row of 80 columns is 81 bytes. With the
    // order of 80 letters the line has 87 bytes: 81 go on row 2, six on row 3, and the echo then
    // starts on row 4.
    std::vector<std::string> rows = {std::string(kWaiter), typed.substr(0, 81)};
    if (typed.size() > 81) rows.push_back(typed.substr(81));  // "ä" is two bytes
    rows.insert(rows.end(), c.echo.begin(), c.echo.end());
    // The views point into rows, which has to stay alive and unchanged until the comparison is
    // done.
    EXPECT_TRUE(screenIs(run, std::vector<std::string_view>(rows.begin(), rows.end())))
        << "an order of " << c.order.size() << " characters";
  }
  GameRun run;
  run.display.answer("ankka").modifier();
  run.play(Scene::WaiterOrder);
  EXPECT_EQ(run.current(), Scene::QuietFlight);
}

TEST(UnarmedHijack, ThreeScreensOfSittingThenTheOfferAskedAgainWithoutThem) {
  GameRun run;
  run.display.answer("1");
  run.play(Scene::FlightToSwitzerland);
  EXPECT_TRUE(showsAt(run, 1, 1, "SINULLA EI OLE ASETTA "));
  EXPECT_TRUE(showsAt(run, 2, 1, "JATKAT SIIS MATKAA"));

  // The first key leaves the scene without the weapon, and each further one turns a page. The
  // three pages belong to the one scene IdleWait, so current() stays the same and only the text
  // tells them apart.
  for (auto [keys, shown] : {std::pair{1, "ISTUSKELET "}, std::pair{2, "ISTUSKELET YHÄ "},
                             std::pair{3, "NYT MIES TULEE "}}) {
    GameRun idle;
    idle.display.answer("1");
    for (int i = 0; i < keys; ++i) idle.display.modifier();
    idle.play(Scene::FlightToSwitzerland);
    EXPECT_EQ(idle.current(), Scene::IdleWait);
    EXPECT_TRUE(screenIs(idle, {shown}));
  }

  GameRun offer;
  // Four keys: one for the first scene and three for the pages of sitting. The "3" is not offered
  // and asks again, then "1" takes the pistol.
  offer.display.answer("1").modifier().modifier().modifier().modifier().answer("3").answer("1");
  offer.play(Scene::FlightToSwitzerland);
  // Asking again enters only the offer a second time; the pages of sitting are not repeated.
  EXPECT_EQ(offer.timesEntered(Scene::IdleWait), 1);
  EXPECT_EQ(offer.timesEntered(Scene::GunOffer), 2);
  EXPECT_EQ(offer.current(), Scene::Hijack);
  EXPECT_FALSE(offer.entered(Scene::GunSeller));
}

TEST(QuietFlight, HeSitsAKeyAndHeIsInSwitzerland) {
  GameRun run;
  run.play(Scene::QuietFlight);
  EXPECT_TRUE(screenIs(run, {"ISTUSKELET"}));
  GameRun onward;
  onward.display.modifier();
  onward.play(Scene::QuietFlight);
  // The scene at index 0 is the start, so one key is enough to arrive.
  EXPECT_EQ(onward.visited[1], Scene::Switzerland);
}

TEST(Hijack, ThePistolUnderTheCockpitQuestionInBlackOnBlue) {
  GameRun run;
  run.play(Scene::Hijack);
  const std::string barrel = repeated("█", 17), grip = repeated("█", 7);
  // 39 blanks put the left edge of the picture in column 40.
  const std::string blank(39, ' ');
  // The marking replaces the middle of the barrel without changing its width: 3 blocks, 11 letters
  // and 3 blocks are 17 columns, 40 to 56. Two rows below, seven blanks put the trigger in columns
  // 47 and 48, and the grip fills 50 to 56.
  EXPECT_TRUE(screenIs(run, {
                                "SAAT ASEEN, JA MENET KONEEN OHJAAMOON.",
                                "MINNEKÄS KONE KÄÄNNETÄÄN?",
                                "1 = AMERIKKAAN",
                                "2 = MADEIRALLE",
                                "3 = SUORAAN ALAS",
                                "?",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                blank + "███9mm Beretta███",
                                blank + barrel,
                                blank + "       ██ " + grip,
                                blank + "          " + grip,
                                blank + "          " + grip,
                                blank + "          " + grip,
                            }));
  // Solid blocks show only their text colour, so black on blue gives a black pistol. The checks
  // sit on both sides of each change of colour: 42 and 43, 53 and 54.
  EXPECT_EQ(attrAt(run, 16, 40), 0x10);  // black on blue
  EXPECT_EQ(attrAt(run, 16, 42), 0x10);
  EXPECT_EQ(attrAt(run, 16, 43), 0x07);  // the marking, light grey on black
  EXPECT_EQ(attrAt(run, 16, 53), 0x07);
  EXPECT_EQ(attrAt(run, 16, 54), 0x10);
  EXPECT_EQ(attrAt(run, 18, 47), 0x10);
  EXPECT_EQ(attrAt(run, 18, 49), 0x1f);  // between trigger and grip, the blue of the screen
  EXPECT_EQ(attrAt(run, 21, 56), 0x10);
  EXPECT_EQ(attrAt(run, 1, 1), 0x1f);
  EXPECT_EQ(attrAt(run, 25, 1), 0x1f);
}

TEST(Hijack, AmericaMadeiraOrStraightDown) {
  expectLeadsTo(Scene::Hijack, {{"1", Scene::Usa},
                                {"2", Scene::Beach},
                                {"3", Scene::PlaneCrash},
                                {"4", Scene::Hijack},
                                {"", Scene::Hijack}});

  GameRun crash;
  crash.display.answer("3");
  crash.play(Scene::Hijack);
  EXPECT_TRUE(screenIs(crash, {"PUTOSITTE SUORAAN ALAS, JA KAIKKI KUOLIVAT."}));
  // The crash is a scene of its own that waits for a key before the game over.
  GameRun dead;
  dead.display.modifier();
  dead.play(Scene::PlaneCrash);
  EXPECT_EQ(dead.visited[1], Scene::GameOver);

  // Asked again, the picture comes with the question.
  GameRun again;
  // "9" is not offered. The second entry must draw the whole screen anew, the pistol included, and
  // leave the answer field empty.
  again.display.answer("9");
  again.play(Scene::Hijack);
  EXPECT_EQ(again.timesEntered(Scene::Hijack), 2);
  EXPECT_TRUE(showsAt(again, 16, 43, "9mm Beretta"));
  EXPECT_TRUE(showsAt(again, 6, 1, "? "));
}

// The whole way from the bank: the coffee, the pistol, and each of the three turns.
TEST(Hijack, FromTheVillageBankWithThePistolEachTurn) {
  for (auto [turn, next] : {std::pair{"1", Scene::Usa}, std::pair{"2", Scene::Beach},
                            std::pair{"3", Scene::PlaneCrash}}) {
    GameRun run;
    // "6" is a pastry, which is answered with a reply and a key; "1" then buys the pistol from the
    // seller, and the last answer picks the course.
    villageBankToCoffeeList(run.display).answer("6").modifier().answer("1").answer(turn);
    run.play(Scene::BankChoice);
    EXPECT_EQ(run.visited.back(), next) << run.describe();
    // The scene before the last one must be the hijack, so the end was reached through the cockpit
    // and not by another road.
    EXPECT_EQ(run.visited[run.visited.size() - 2], Scene::Hijack);
  }
}

}  // namespace
}  // namespace jorkki
