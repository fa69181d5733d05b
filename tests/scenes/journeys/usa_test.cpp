/*
 * Plays scripted runs through two scenes, Usa and UsaShop, and checks where the typed answers lead
 * and what the screen shows. The tests queue key presses on the run's display first and then call
 * play, which follows the script from scene to scene until it has no input left. The same run can
 * then get more input and be played on, its entry counts carried over.
 */
#include <gtest/gtest.h>

#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectLeadsTo;
using testing::screenIs;

TEST(Usa, TheQuestionsLeadWhereTheirAnswersSayAndBothQuitsEndTheGame) {
  // An answer outside 1 to 3, such as 4 or an empty line, leads back to the same question.
  expectLeadsTo(Scene::Usa, {{"1", Scene::StatueStare},
                             {"2", Scene::UsaShop},
                             {"3", Scene::GameOver},
                             {"4", Scene::Usa},
                             {"", Scene::Usa}});
  // The label's own word KIINAAN is no answer here; the ticket line is taken by its number, 1.
  expectLeadsTo(Scene::UsaShop, {{"1", Scene::SecondFlight},
                                 {"2", Scene::ShopAdvert},
                                 {"3", Scene::GameOver},
                                 {"0", Scene::UsaShop},
                                 {"KIINAAN", Scene::UsaShop}});
}

TEST(Usa, DrawsInTheColoursHandedOverWithThePromptOnRowSix) {
  GameRun run;
  run.console.setColor(14, 4);
  run.play(Scene::Usa);
  EXPECT_TRUE(screenIs(run, {"USASSA OLLAAN.", "MINNE MENET?", "1 = VAPAUDENPATSASTA TUIJOTTAMAAN",
                             "2 = KAUPPAAN", "3 = LOPETAN PELIN", "MIKÄS?"}));
  // The six characters of MIKÄS? and one blank fill columns 1 to 7, so the cursor waits in column
  // 8.
  EXPECT_EQ(run.screen().cursor, (CursorPos{6, 8}));  // behind the prompt's trailing blank
  // Background 4 sits in the high half of the attribute and text colour 14 in the low half: 0x4e.
  // The two opposite corners show that the colour covers the whole screen.
  EXPECT_EQ(attrAt(run, 1, 1), 0x4e);
  EXPECT_EQ(attrAt(run, 25, 80), 0x4e);
}

TEST(Usa, StaringAtTheStatueAlwaysComesBack) {
  GameRun run;
  // Three answers but two key presses between them: the script runs out while the third stare is
  // still waiting.
  run.display.answer("1").modifier().answer("1").modifier().answer("1");
  run.play(Scene::Usa);
  EXPECT_EQ(run.timesEntered(Scene::StatueStare), 3);
  EXPECT_EQ(run.current(), Scene::StatueStare);
  EXPECT_TRUE(screenIs(run, {"TUIJOTAT PATSASTA"}));
  run.display.modifier();
  run.play(Scene::StatueStare);
  EXPECT_EQ(run.current(), Scene::Usa);
}

TEST(UsaShop, TryingItShowsOnlyTheAdvertAndTheTicketIsStillThere) {
  GameRun run;
  run.display.answer("2").answer("2");
  run.play(Scene::Usa);
  EXPECT_EQ(run.current(), Scene::ShopAdvert);
  EXPECT_TRUE(screenIs(run, {"OSTA RAPUSI RAPU-RAIMOLTA, NIIN SAAT SAKSETKIN KAUPAN PÄÄLLE!!!",
                             "RAPU-RAIMO INC., PUHELIN 1-555-0142"}));
  run.display.modifier().answer("1");
  run.play(Scene::ShopAdvert);
  // Counts one visit before the advert and one after it.
  EXPECT_EQ(run.timesEntered(Scene::UsaShop), 2);
  EXPECT_TRUE(run.entered(Scene::SecondFlight)) << run.describe();
}

TEST(UsaShop, TheTicketLineChoicesAndThePromptWithTwoBlanks) {
  GameRun run;
  run.play(Scene::UsaShop);
  EXPECT_TRUE(screenIs(run, {"MATKALLA KAUPPAAN LÖYDÄT KADULTA LENTOLIPUN KIINAAN.", "1 = KIINAAN",
                             "2 = KOKEILE!", "3 = PELIN LOPETUS", "MIKÄ?"}));
  // MIKÄ? is one character shorter than the prompt in Usa, but its two blanks bring the cursor to
  // column 8 as well.
  EXPECT_EQ(run.screen().cursor, (CursorPos{5, 8}));
}

}  // namespace
}  // namespace jorkki
