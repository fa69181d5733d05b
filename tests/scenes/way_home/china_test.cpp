/*
 * Follows the way home from the second flight through China, Tao's house and the provisions to the
 * gun shop, up to the start of the space trip. Each test starts at one scene, feeds it a script
 * and checks the trail, the screen or the stored gun answer. Colour is carried from scene to
 * scene: the flight and China keep whatever was in force, and Tao's story switches to white on
 * blue after its first screen. Tests that start in the middle of the road therefore set the
 * console colour before play when the inherited colour matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectLeadsTo;
using testing::expectMessageThen;
using testing::screenIs;
using testing::showsAt;

// In a screen attribute the high digit is the background and the low one the text: 4 is red and e
// is yellow.
constexpr int kYellowOnRed = 0x4e;
constexpr int kWhiteOnBlue = 0x1f;

// SecondFlight asks nothing itself and passes on to its menu. Coffee, the radio and either cola
// all end at the landing, while bad answers repeat the question they were given to.
TEST(SecondFlight, AnswersLeadWhereTheirTablesSay) {
  expectLeadsTo(Scene::SecondFlight, {{"", Scene::SecondFlightMenu}});
  expectMessageThen(Scene::SecondFlightMenu,
                    {{"1", "OLIPA KUUMAA KAHVIA. IHAN KIELI PALO", Scene::ChinaLanding},
                     {"3", "EI KUKAAN OSTANUT SINUN RADIOTASI", Scene::ChinaLanding}});
  expectLeadsTo(Scene::SecondFlightMenu, {{"2", Scene::ColaChoice},
                                          {"", Scene::SecondFlightMenu},
                                          {"4", Scene::SecondFlightMenu},
                                          {"kahvi", Scene::SecondFlightMenu}});
  expectMessageThen(Scene::ColaChoice, {{"1", "AAH! FEELS GOOD!", Scene::ChinaLanding},
                                        {"2", "ALASHAN TUO MÄNI.", Scene::ChinaLanding}});
  // A bad answer asks about the cola again, not the whole flight menu.
  expectLeadsTo(Scene::ColaChoice,
                {{"", Scene::ColaChoice}, {"3", Scene::ColaChoice}, {"PEPSI", Scene::ColaChoice}});
  expectLeadsTo(Scene::ChinaLanding, {{"", Scene::ChinaMenu}});
  // Japan and Mei Ling answer with a message and come back to this menu; Tao is the choice that
  // leads on.
  expectMessageThen(Scene::ChinaMenu, {{"1", "EI OO RAHHOO", Scene::ChinaMenu},
                                       {"2", "ET TUNNE KETÄÄN MEI LINGIÄ", Scene::ChinaMenu}});
  expectLeadsTo(Scene::ChinaMenu,
                {{"3", Scene::TaoStory}, {"", Scene::ChinaMenu}, {"4", Scene::ChinaMenu}});
}

// Yellow on red stands in for the colours left by an earlier scene. None of these screens may set
// its own, or the attribute checks fail.
TEST(SecondFlight, UpToTheChinaMenuTheColoursInForceOnEntryStay) {
  GameRun menu;
  menu.console.setColor(14, 4);
  menu.play(Scene::SecondFlight);
  EXPECT_TRUE(screenIs(menu, {"OLET LENTOKONEESSA, TAAS VAIHTEEKSI", "1 = OSTAT KAHVIN",
                              "2 = OSTAT COLAN", "3 = MYYT MATKARADIOSI", "?"}));
  EXPECT_EQ(menu.screen().cursor, (CursorPos{5, 2}));
  EXPECT_EQ(attrAt(menu, 1, 1), kYellowOnRed);
  // The far corner holds no text, so its colour shows that clearing the screen used the inherited
  // colours too.
  EXPECT_EQ(attrAt(menu, 25, 80), kYellowOnRed);

  GameRun cola;
  cola.console.setColor(14, 4);
  cola.display.answer("2").answer("5");
  cola.play(Scene::SecondFlight);
  EXPECT_EQ(cola.visited, (std::vector{Scene::SecondFlight, Scene::SecondFlightMenu,
                                       Scene::ColaChoice, Scene::ColaChoice}));
  EXPECT_TRUE(screenIs(cola, {"1 = PEPSI", "2 = COCA COLA", "KUMPI? "}));
  EXPECT_EQ(attrAt(cola, 1, 1), kYellowOnRed);

  GameRun landing;
  landing.console.setColor(14, 4);
  // The first 2 picks a cola and the second the brand. Shift ends the brand's message, and the run
  // then rests on the landing screen.
  landing.display.answer("2").answer("2").modifier();
  landing.play(Scene::SecondFlight);
  EXPECT_TRUE(screenIs(landing, {"LENTOKONE LASKEUTUU", "OLET KIINASSA"}));
  EXPECT_EQ(attrAt(landing, 1, 1), kYellowOnRed);

  GameRun china;
  china.console.setColor(14, 4);
  // One Shift ends the radio's message and the next the landing. The refusal of Japan takes the
  // third, after which the menu is entered for the second time.
  china.display.answer("3").modifier().modifier().answer("1").modifier();
  china.play(Scene::SecondFlight);
  EXPECT_EQ(china.current(), Scene::ChinaMenu);
  EXPECT_EQ(china.timesEntered(Scene::ChinaMenu), 2);
  EXPECT_TRUE(screenIs(china, {"MINNEKÄS MENET ENSIKSI?", "1 = JAPANIIN", "2 = MEI LINGIN LUOKSE",
                               "3 = TAO TSUNGIN LUOKSE", "?"}));
  EXPECT_EQ(attrAt(china, 1, 1), kYellowOnRed);
}

// The number of Shifts picks the screen: none gives the walk, one the story, two the idea of the
// back yard, and three the yard itself, which is a scene of its own.
TEST(Tao, HisStoryAndTheBackYardOverHisYellowFace) {
  GameRun run;
  run.console.setColor(14, 4);  // the walk to Tao's is still in China's colours
  run.play(Scene::TaoStory);
  EXPECT_TRUE(screenIs(run, {"MENET TAON LUOKSE"}));
  EXPECT_EQ(attrAt(run, 1, 1), kYellowOnRed);

  GameRun story;
  story.console.setColor(14, 4);  // whatever China was in, Tao's screens are white on blue
  story.display.modifier();
  story.play(Scene::TaoStory);
  EXPECT_TRUE(showsAt(story, 1, 1, "TAO KERTOO: "));
  EXPECT_TRUE(showsAt(story, 2, 1, "-"));
  // The story runs on into row 4 and stops there, as the blank row 5 shows.
  EXPECT_NE(story.row(4).substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(story.row(5), std::string(80, ' '));
  EXPECT_EQ(attrAt(story, 1, 1), kWhiteOnBlue);
  EXPECT_EQ(attrAt(story, 10, 58), 0x14);  // the red top
  EXPECT_EQ(attrAt(story, 15, 51), 0x1e);  // Tao's face is yellow
  EXPECT_EQ(attrAt(story, 25, 1), kWhiteOnBlue);

  GameRun idea;
  idea.display.modifier().modifier();
  idea.play(Scene::TaoStory);
  EXPECT_EQ(idea.current(), Scene::TaoStory);
  // Row 3 held part of the story, so a blank one shows that the screen was cleared before the new
  // text.
  EXPECT_EQ(idea.row(3), std::string(80, ' '));
  EXPECT_TRUE(showsAt(idea, 2, 1, "MENET TAON TAKAPIHALLE."));
  EXPECT_EQ(attrAt(idea, 1, 1), kWhiteOnBlue);

  GameRun yard;
  yard.display.modifier().modifier().modifier();
  yard.play(Scene::TaoStory);
  EXPECT_EQ(yard.visited, (std::vector{Scene::TaoStory, Scene::TaoBackyard}));
  EXPECT_TRUE(showsAt(yard, 1, 1, "TAKAPIHALLA: "));
  // Four exchanges fill rows 2 to 9, Jorkki's line on each even row and Tao's reply below it.
  for (int row = 2; row <= 9; row += 2) {
    EXPECT_TRUE(showsAt(yard, row, 1, "sinä - "));
    EXPECT_TRUE(showsAt(yard, row + 1, 1, "tao - "));
  }
  // Row 10 stays blank through column 57, just short of column 58, where the story screen has the
  // red top of the picture.
  EXPECT_TRUE(showsAt(yard, 10, 1, std::string(57, ' ')));
  EXPECT_EQ(attrAt(yard, 16, 50), 0x1e);
  EXPECT_EQ(attrAt(yard, 9, 1), kWhiteOnBlue);

  expectLeadsTo(Scene::TaoBackyard, {{"", Scene::Provisions}});
}

// Each screen replaces the one before. With 2 keys the first "OSTETTU" stands, for the food, and
// with 4 the second, for the spaceship.
TEST(Provisions, FiveScreensAKeyEachThenTheGunShop) {
  const std::string_view lines[] = {"MENET SIIS AVARUUTEEN UFOJA METSÄSTÄMÄÄN",
                                    "ENSIKSI TARVITSET RUOKAA EVÄÄKSI", "OSTETTU",
                                    "SITTEN TARVITSET AVARUUSALUKSEN", "OSTETTU"};
  for (int keys = 0; keys < 5; ++keys) {
    GameRun run;
    for (int i = 0; i < keys; ++i) run.display.modifier();
    run.play(Scene::Provisions);
    EXPECT_EQ(run.current(), Scene::Provisions);
    EXPECT_TRUE(screenIs(run, {lines[keys]})) << keys << " keys";
  }
  GameRun run;
  for (int i = 0; i < 5; ++i) run.display.modifier();
  run.play(Scene::Provisions);
  // The fifth key is used up by the last screen, so the shop's question is still unanswered and
  // the trail stops there.
  EXPECT_EQ(run.visited, (std::vector{Scene::Provisions, Scene::GunShop}));
}

TEST(GunShop, TheQuestionOverTheGunRedrawnWithItAfterABadAnswer) {
  GameRun run;
  run.console.setColor(14, 4);
  // The bad answer matters here: what is checked below is the second drawing, gun included, and
  // not the first.
  run.display.answer("4");
  run.play(Scene::GunShop);
  EXPECT_EQ(run.visited, (std::vector{Scene::GunShop, Scene::GunShop}));
  EXPECT_TRUE(showsAt(run, 1, 1, "OSTATKO YSIMILLISEN ASEEN? "));
  EXPECT_TRUE(showsAt(run, 2, 1, "1 = OSTAN MINÄ! "));
  EXPECT_TRUE(showsAt(run, 3, 1, "2 = EN MINÄ OSTA! "));
  EXPECT_TRUE(showsAt(run, 4, 1, "3 = TÄMÄHÄN MENEE TÖRKEÄKSI! LOPETA PELI!!! "));
  EXPECT_TRUE(showsAt(run, 5, 1, "? "));
  // A blank is printed after the question mark, yet the cursor stands in column 2, directly behind
  // the mark.
  EXPECT_EQ(run.screen().cursor, (CursorPos{5, 2}));
  EXPECT_EQ(attrAt(run, 1, 1), kWhiteOnBlue);
  EXPECT_TRUE(showsAt(run, 16, 43, "9mm Beretta"));
  EXPECT_EQ(attrAt(run, 16, 43), 0x07);
  EXPECT_EQ(attrAt(run, 17, 40), 0x10);  // the gun, black on the blue screen
  EXPECT_EQ(attrAt(run, 25, 80), kWhiteOnBlue);
}

// The answer is stored without its outer spaces, whether or not it is valid. Spaces inside stay,
// so "1 2" matches no choice.
TEST(GunShop, EveryTypedLineIsKeptBeforeItIsCompared) {
  struct Case {
    std::string_view typed;
    std::string_view kept;
    Scene next;
  };
  for (const Case& c : {Case{"2", "2", Scene::SpaceTrip}, Case{"  2 ", "2", Scene::SpaceTrip},
                        Case{"3", "3", Scene::Farewell}, Case{"", "", Scene::GunShop},
                        Case{"4", "4", Scene::GunShop}, Case{"OSTAN", "OSTAN", Scene::GunShop},
                        Case{"1 2", "1 2", Scene::GunShop}}) {
    GameRun run;
    // Starting from "1" makes a skipped store visible: after an empty line the field has to be
    // empty and not still "1".
    run.game.state.gunAnswer = "1";  // an earlier visit bought the gun
    // The Shift is for answer 2, whose departure screen belongs to the shop and waits for a key
    // before the space trip begins.
    run.display.answer(c.typed).modifier();
    run.play(Scene::GunShop);
    ASSERT_GE(run.visited.size(), 2u) << run.describe();
    EXPECT_EQ(run.visited[1], c.next) << "\"" << c.typed << "\"";
    EXPECT_EQ(run.game.state.gunAnswer, c.kept) << "\"" << c.typed << "\"";
  }

  GameRun run;
  run.display.answer("EN").answer("2");
  run.play(Scene::GunShop);
  EXPECT_EQ(run.game.state.gunAnswer, "2");
  EXPECT_TRUE(screenIs(run, {"JA SITTEN MATKAAN:"}));
  EXPECT_EQ(attrAt(run, 1, 1), kWhiteOnBlue);  // the space trip starts in white on blue
}

// Buying adds one screen, "OSTETTU", in front of the departure screen that a refusal shows at
// once. That makes two keys to the space trip instead of one.
TEST(GunShop, BuyingShowsOstettuThenGoesOnAsNotBuying) {
  GameRun bought;
  bought.display.answer("1");
  bought.play(Scene::GunShop);
  EXPECT_TRUE(screenIs(bought, {"OSTETTU"}));

  GameRun off;
  off.display.answer("1").modifier();
  off.play(Scene::GunShop);
  EXPECT_TRUE(screenIs(off, {"JA SITTEN MATKAAN:"}));
  EXPECT_EQ(off.current(), Scene::GunShop);

  GameRun space;
  space.display.answer("1").modifier().modifier();
  space.play(Scene::GunShop);
  ASSERT_GE(space.visited.size(), 2u);
  EXPECT_EQ(space.visited[1], Scene::SpaceTrip);
  EXPECT_EQ(space.game.state.gunAnswer, "1");
}

TEST(SecondFlight, FromThePlaneToSpaceWithTheGun) {
  GameRun run;
  run.display.answer("2").answer("").answer("2").modifier();  // a cola, asked twice
  run.display.modifier();                                     // the landing
  run.display.answer("2").modifier().answer("3");             // Mei Ling, then Tao
  // Three keys go to Tao's story and the fourth to the back yard.
  run.display.modifier().modifier().modifier().modifier();    // the story and the back yard
  for (int i = 0; i < 5; ++i) run.display.modifier();         // the provisions
  run.display.answer("1").modifier().modifier();              // the gun
  run.play(Scene::SecondFlight);
  // The trail up to the launch (the space trip goes on from there).
  const std::vector<Scene> upToTheLaunch(
      run.visited.begin(), run.visited.begin() + std::min<std::size_t>(12, run.visited.size()));
  // The copy above takes at most twelve scenes, and fewer if the run was shorter, so a run that
  // stops early fails this comparison instead of reading past the end of the trail.
  EXPECT_EQ(upToTheLaunch,
            (std::vector{Scene::SecondFlight, Scene::SecondFlightMenu, Scene::ColaChoice,
                         Scene::ColaChoice, Scene::ChinaLanding, Scene::ChinaMenu, Scene::ChinaMenu,
                         Scene::TaoStory, Scene::TaoBackyard, Scene::Provisions, Scene::GunShop,
                         Scene::SpaceTrip}));
  EXPECT_EQ(run.game.state.gunAnswer, "1");
}

}  // namespace
}  // namespace jorkki
