#include <gtest/gtest.h>

#include "scenes/scene_kit.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::shows;
using testing::showsAt;

TEST(MainMenu, StartsWithTheIntroThenDrawsTheTitleScreen) {
  GameRun run;
  run.playFromStart();
  // An assertion, not an expectation: if the animation was not run exactly once, the screen checks
  // below are skipped.
  ASSERT_EQ(run.runner.commands, std::vector<std::string>{"PLAY anima1.anm"});
  EXPECT_EQ(run.current(), Scene::MainMenu);
  EXPECT_EQ(run.row(1), repeated("█", 80));
  // The widths add up to the whole row, 1 + 23 + 1 + 24 + 1 + 29 + 1 = 80, which puts the upright
  // bars in columns 1, 25, 50 and 80.
  EXPECT_EQ(run.row(20), "█" + std::string(23, ' ') + "█" + std::string(24, ' ') + "█" +
                             std::string(29, ' ') + "█");
  EXPECT_TRUE(showsAt(run, 3, 4, "Jorkki Pölhölläinen:"));
  EXPECT_TRUE(showsAt(run, 14, 2, "Asetu Jorkin housuihin"));
  EXPECT_TRUE(showsAt(run, 15, 2, "ja mene Suomeen!"));
  EXPECT_TRUE(showsAt(run, 23, 30, " Pajupillipaja "));
  EXPECT_TRUE(showsAt(run, 6, 28, "2 = Älä aloita peliä"));
  EXPECT_TRUE(showsAt(run, 5, 51, "Paina haluamasi numero ja"));
  EXPECT_TRUE(showsAt(run, 15, 55, "?"));
  EXPECT_EQ(attrAt(run, 1, 1), 0x04);
  EXPECT_EQ(attrAt(run, 3, 4), 0x0E);
  EXPECT_EQ(attrAt(run, 5, 28), 0x02);
  EXPECT_EQ(attrAt(run, 3, 55), 0x05);
  EXPECT_EQ(attrAt(run, 23, 31), 0x0F);
  // The question mark stands in column 55, so the cursor waits right after it, with no space
  // between.
  EXPECT_EQ(run.screen().cursor, (CursorPos{15, 56}));
  // The introduction stays inside the left box.
  for (int row = 6; row <= 15; ++row) EXPECT_EQ(run.screen().at(row, 25).ch, 0xDB) << row;
}

// Answers are compared as text after outer spaces and enclosing quotes are dropped: " 1 " counts
// as 1 and "4" in quotes as 4, while "01" and "1." are not read as numbers and count as invalid.
// An empty line and "2" both just redraw the menu.
TEST(MainMenu, AnswersInTheirOrder) {
  testing::expectLeadsTo(Scene::MainMenu, {{" 1 ", Scene::Beach},
                                           {"3", Scene::Farewell},
                                           {"", Scene::MainMenu},
                                           {"2", Scene::MainMenu},
                                           {"\"4\"", Scene::InfoScreen},
                                           {"01", Scene::InvalidChoice},
                                           {"1.", Scene::InvalidChoice},
                                           {"one", Scene::InvalidChoice}});
}

// The key that ends the message is not swallowed but stays queued for the menu. Enter then acts as
// an empty answer, so the menu is entered at the start, after the message and after that empty
// line: three times.
TEST(MainMenu, InvalidChoiceThenTheKeyThatEndsItStartsTheNextAnswer) {
  GameRun enter;
  enter.display.answer("x").enter();
  enter.play(Scene::MainMenu);
  EXPECT_EQ(enter.timesEntered(Scene::MainMenu), 3);  // redrawn once more by the queued Enter

  GameRun digit;
  digit.display.answer("x").type("1");
  digit.play(Scene::MainMenu);
  EXPECT_EQ(digit.current(), Scene::MainMenu);
  // The digit appears behind the question mark but is not yet an answer, since no Enter followed
  // it.
  EXPECT_TRUE(showsAt(digit, 15, 55, "?1"));
}

// No key follows the bad answer, so the run rests on the message and its cells can be read.
TEST(MainMenu, InvalidChoiceMessage) {
  GameRun run;
  run.display.answer("5");
  run.play(Scene::MainMenu);
  EXPECT_EQ(run.current(), Scene::InvalidChoice);
  EXPECT_TRUE(showsAt(run, 2, 1, "HÖLMÖ! ÄLÄ TEE ENÄÄ NIIN! "));
  EXPECT_TRUE(showsAt(run, 3, 1, "=)"));
  EXPECT_EQ(attrAt(run, 1, 1), 0x0E);
  EXPECT_EQ(attrAt(run, 2, 1), 0x0F);
  EXPECT_EQ(attrAt(run, 3, 1), 0x04);
}

TEST(InfoScreen, LayoutBlinkingFrameAndTheKeyBack) {
  GameRun run;
  run.display.answer("4");
  run.play(Scene::MainMenu);
  ASSERT_EQ(run.current(), Scene::InfoScreen);
  EXPECT_TRUE(showsAt(run, 2, 26, "INFO-PISTE"));
  EXPECT_TRUE(showsAt(run, 8, 1, "* Pajupillipaja team:"));
  EXPECT_TRUE(showsAt(run, 9, 27, "Koodaus"));
  EXPECT_TRUE(showsAt(run, 12, 27, "Äänet"));
  EXPECT_TRUE(showsAt(run, 21, 1, "- Sinä"));
  EXPECT_TRUE(showsAt(run, 21, 30, "- Pelaaja 24h/vrk (toivottavasti)"));
  EXPECT_TRUE(showsAt(run, 7, 46, "Levitä peliä kulovalkean tavoin!"));
  for (int row : {15, 16, 17, 18, 19, 20, 21}) EXPECT_EQ(run.screen().at(row, 30).ch, '-') << row;
  EXPECT_NE(run.screen().at(17, 80).ch, ' ');  // the two 80-column lines fill their rows
  EXPECT_NE(run.screen().at(23, 80).ch, ' ');
  EXPECT_EQ(run.row(22), std::string(80, ' '));
  EXPECT_EQ(run.row(24), std::string(80, ' '));  // nothing scrolled
  // The note that the game's English is the original's is a translated game's alone.
  for (int col = 42; col <= 80; ++col) EXPECT_EQ(run.screen().at(4, col).ch, ' ') << col;
  EXPECT_EQ(attrAt(run, 6, 44), 0x8E);  // the frame blinks
  EXPECT_EQ(attrAt(run, 7, 46), 0x02);  // its text does not

  GameRun back;
  back.display.answer("4").type("4");
  back.play(Scene::MainMenu);
  EXPECT_EQ(back.current(), Scene::MainMenu);
  EXPECT_TRUE(showsAt(back, 15, 55, "?4"));
}

// Answer 4 at the beach is a death. The replies "3" and "" each bring the question back and "1"
// restarts the game, so the question is entered three times while the animation command is run
// once.
TEST(GameOver, AnimationOnceQuestionRedrawnAndTheAnswerRemembered) {
  GameRun run;
  run.display.answer("4").answer("3").answer("").answer("1");
  run.play(Scene::Beach);
  EXPECT_EQ(run.current(), Scene::Beach);
  EXPECT_EQ(run.timesEntered(Scene::GameOverQuestion), 3);
  EXPECT_EQ(run.runner.commands, std::vector<std::string>{"PLAY anima2.anm"});
  EXPECT_EQ(run.game.state.gameOverAnswer, "1");

  GameRun quit;
  quit.display.answer("4").answer(" 2");
  // Draw 8 is a farewell page that does not wait, so the run reaches its exit status without more
  // keys.
  quit.random.push(8.5 / 22);
  quit.play(Scene::Beach);
  EXPECT_TRUE(quit.entered(Scene::Farewell));
  EXPECT_EQ(quit.exitStatus, 0);
  EXPECT_EQ(quit.game.state.gameOverAnswer, "2");
}

TEST(GameOver, QuestionScreen) {
  GameRun run;
  // The space inside the line is kept, so "1 1" is not taken for 1. It is still stored as the
  // answer before the question is asked again.
  run.display.answer("4").type("1 1").enter();
  run.play(Scene::Beach);
  EXPECT_EQ(run.current(), Scene::GameOverQuestion);
  EXPECT_EQ(run.game.state.gameOverAnswer, "1 1");
  EXPECT_TRUE(showsAt(run, 1, 1, "GAME OVER !"));
  EXPECT_EQ(run.row(2), std::string(80, ' '));
  EXPECT_TRUE(showsAt(run, 3, 1, "1 = PELAA HETI UUDESTAAN"));
  EXPECT_TRUE(showsAt(run, 4, 1, "2 = PELAA UUDESTAAN MYÖHEMMIN"));
  EXPECT_TRUE(showsAt(run, 5, 1, "? "));
  EXPECT_EQ(attrAt(run, 1, 1), 0x1F);  // white on the blue the beach left
}

// One farewell page, named by the number its draw gives.
struct FarewellCase {
  int r;
  const char* firstRow;  // the start of row 1
  std::uint8_t attr;     // of row 1, column 1
};

// Covers draws 0 to 21 except 11, which waits for time or a key and has its own test below.
TEST(Farewell, EveryDrawEndsTheProgramAtOnce) {
  const FarewellCase cases[] = {
      {0, "────────", 0x4E},
      {1, "Poliisi ja Postikuski ovat ystäviämme!", 0x0A},
      {2, "Olipa jo aikakin", 0x05},
      {3, "Jorkki Rules 4ever!!!", 0x89},
      {4, "Älä jätä muaaa!! Aaarghh!! ", 0x03},
      {5, "Lähdit sitten", 0x06},
      {6, "Hastala vista, baby.", 0x04},
      {7, "Lähetä vikailmoituksia", 0x03},
      {8, "Jorkki on kiva.", 0x01},
      {9, "Lue texti-tiedostot!", 0x0F},
      {10, "Pajupillipaja  - ", 0x04},
      {12, "Se on ohi nyt!", 0x07},
      {13, "Jos pystyt lukemaan", 0x0F},
      {14, "Pajupillipaja '97  team:", 0x08},
      {15, "You can send me money.", 0x02},
      {16, "Kakka haisee.", 0x20},
      {17, "Hei! Minä olen Kalle", 0x0F},
      {18, "Vilkkuuko ?", 0x89},
      {19, "Rapusi saat", 0x0A},
      {20, "Vi ses i morgon, i morgonkväll!", 0x0F},
      {21, "────────", 0x4E},
  };
  for (const FarewellCase& c : cases) {
    GameRun run;
    // Aims at the middle of a slot, so rounding cannot tip the draw into a neighbour: for 8, 8.5 /
    // 22 times 22 is 8.5, which cuts down to 8.
    run.random.push((c.r + 0.5) / 22);
    run.play(Scene::Farewell);
    EXPECT_EQ(run.exitStatus, 0) << c.r;
    EXPECT_TRUE(showsAt(run, 1, 1, c.firstRow)) << c.r;
    EXPECT_EQ(attrAt(run, 1, 1), c.attr) << c.r;
    // The generator has to be seeded exactly once on the way to the page.
    EXPECT_EQ(run.random.seeds(), 1) << c.r;
    // The two sides are both true or both false: the virtual clock stays at 0 for each page in the
    // table but 10, which pauses between its lines.
    EXPECT_EQ(run.display.virtualClock().now() == 0, c.r != 10) << c.r;  // no waiting
  }
}

// The lines end on row 23 and leave the cursor at the start of a blank row 24, so the top line has
// not scrolled away.
TEST(Farewell, TheSloganFillsRows1To23OneByOne) {
  GameRun run;
  run.random.push(10.5 / 22);
  run.play(Scene::Farewell);
  for (int row = 1; row <= 23; ++row) EXPECT_TRUE(showsAt(run, row, 1, "Pajupillipaja  - "));
  EXPECT_EQ(run.row(24), std::string(80, ' '));
  EXPECT_EQ(run.screen().cursor, (CursorPos{24, 1}));
  EXPECT_GT(run.display.virtualClock().now(), 0);  // paused between lines
}

TEST(Farewell, TheRemarkWaitsThreeSecondsOrAKey) {
  for (bool key : {false, true}) {
    GameRun run;
    run.random.push(11.5 / 22);
    if (key) {
      run.display.modifier();
    } else {
      run.display.letTimePass();
    }
    run.play(Scene::Farewell);
    EXPECT_EQ(run.exitStatus, 0);
    // At about 18.2 timer ticks a second, 55 ticks make 3.02 seconds. With a key the wait ends
    // before the clock moves.
    EXPECT_EQ(run.display.virtualClock().now(), key ? 0 : ticksToMicros(55));
    // Shows that the page really waited: without a wait, the key case would also leave the clock
    // at 0, but its key would be left over.
    EXPECT_TRUE(run.display.scriptDone());
  }
}

TEST(Farewell, LayoutsThatMatter) {
  GameRun greeting;
  greeting.random.push(17.5 / 22);
  greeting.play(Scene::Farewell);
  // The greeting is longer than a row. It breaks with a blank in column 80 and carries on in the
  // middle of a word on row 2.
  EXPECT_EQ(greeting.row(1).back(), ' ');
  EXPECT_TRUE(showsAt(greeting, 2, 1, "laat uudestaan!"));

  GameRun green;
  green.random.push(16.5 / 22);
  green.play(Scene::Farewell);
  // The last cell of the screen shows that the green background covers more than the text.
  EXPECT_EQ(attrAt(green, 25, 80), 0x20);

  GameRun team;
  team.random.push(14.5 / 22);
  team.play(Scene::Farewell);
  EXPECT_TRUE(showsAt(team, 2, 1, "* "));
  EXPECT_EQ(attrAt(team, 2, 1), 0x08);
}

TEST(Farewell, CreditsPageLayout) {
  GameRun run;
  // A draw of 0.0 is the lowest possible value and picks page 0.
  run.random.push(0.0);
  run.play(Scene::Farewell);
  EXPECT_TRUE(showsAt(run, 2, 7, "JORKKI, a hellish text-game by Pajupillipaja."));
  EXPECT_EQ(attrAt(run, 2, 7), 0x4F);
  // Three colours share this row: the name in columns 7 to 12 is white on red, the comma in column
  // 13 is back to yellow on red, and the team's name from column 38 is yellow on blue.
  EXPECT_EQ(attrAt(run, 2, 38), 0x1E);
  EXPECT_EQ(attrAt(run, 2, 13), 0x4E);
  for (auto [row, col] : {std::pair{4, 60}, {5, 23}, {10, 26}, {11, 30}, {14, 34}, {18, 10}}) {
    EXPECT_TRUE(showsAt(run, row, col, "JORKKI")) << row;
    EXPECT_EQ(attrAt(run, row, col), 0x4F) << row;
    EXPECT_EQ(run.screen().at(row, col - 1).ch, ' ') << row;  // never run into the word before
  }
  EXPECT_TRUE(showsAt(run, 18, 17, "WAS CREATED BY Pajupillipaja:"));
  EXPECT_TRUE(showsAt(run, 19, 1, "Programming: "));
  EXPECT_TRUE(showsAt(run, 20, 7, "Art: "));
  EXPECT_TRUE(showsAt(run, 21, 2, "Design: "));
  EXPECT_TRUE(showsAt(run, 21, 27, "Tech Support: "));
  EXPECT_TRUE(showsAt(run, 22, 11, "BIZ: what is that biz, anyway?"));
  EXPECT_EQ(attrAt(run, 22, 11), 0x4B);
  EXPECT_EQ(attrAt(run, 15, 18), 0x4F);
  EXPECT_EQ(attrAt(run, 25, 1), 0x4E);  // the whole screen is red
}

}  // namespace
}  // namespace jorkki
