// The plain front end over a console: what it prints when the game waits, and what it types.
#include "frontends/plain/plain_display.h"

#include <gtest/gtest.h>

#include <sstream>

#include "console/console.h"
#include "scenes/line_pictures.h"
#include "scenes/scene_kit.h"

namespace jorkki {
namespace {

class PlainDisplayTest : public ::testing::Test {
 protected:
  explicit PlainDisplayTest(std::string script = "") : in(std::move(script)) {}
  void script(const std::string& lines) { in.str(lines); }

  std::istringstream in;
  std::ostringstream out;
  PlainDisplay display{in, out, PlainOptions{.realTime = false, .echoAnswers = true}};
  ScriptedRandom random;
  AnnouncingCommandRunner runner{display};
  Console console{display, random, runner};
};

TEST_F(PlainDisplayTest, ChangedRowsInOrderWithoutPicturesThenThePromptOnItsOwnLine) {
  script("1\n2\n");
  console.setColor(14, 1);
  console.clearScreen();
  printAt(console, 3, 1, "█▀▀ KOLMAS ▀▀█");
  printAt(console, 1, 10, "EKA");
  printAt(console, 2, 1, "░░▒▒▓▓");  // a picture alone: nothing to read
  console.locate(5, 1);
  EXPECT_EQ(console.inputLine("MIKÄ ON VALINTASI? "), "1");
  // Nothing else changed: only the new prompt comes.
  EXPECT_EQ(console.inputLine("? "), "2");
  EXPECT_EQ(out.str(), "EKA\nKOLMAS\nMIKÄ ON VALINTASI? 1\n? 2\n");
}

TEST_F(PlainDisplayTest, AWaitAsksForEnterAndTypesNothingIntoTheNextAnswer) {
  script("\nx\n");
  console.printLine("VIESTI");
  console.waitKeyOrSeconds(0);
  EXPECT_EQ(console.inputLine("?"), "x");
  EXPECT_EQ(out.str(), "VIESTI\n[Paina Enteriä]\n?x\n");
}

TEST_F(PlainDisplayTest, TimedPausesReadNothingAndPassOnTheVirtualClock) {
  script("ok\n");
  console.printLine("A");
  console.waitKeyOrSeconds(2);
  console.printLine("B");
  console.sleepFor(1'000'000);
  EXPECT_EQ(console.inputLine("?"), "ok");
  EXPECT_EQ(out.str(), "A\nB\n?ok\n");
  EXPECT_GE(display.clock().now(), ticksToMicros(secondsToTicks(2)) + 1'000'000);
}

TEST_F(PlainDisplayTest, TextThatScrollsUpIsNotPrintedAgain) {
  std::string expected;
  for (int i = 1; i <= 30; ++i) {
    const std::string line = "RIVI " + std::to_string(i);
    console.printLine(line);
    console.sleepFor(1000);
    expected += line + "\n";
  }
  EXPECT_EQ(out.str(), expected);
}

TEST_F(PlainDisplayTest, PicturesAndAnimationsAreToldByName) {
  script("\n");
  console.runExternal("PLAY anima1.anm");
  drawPoliceCar(console);
  console.waitKeyOrSeconds(0);
  console.setScreenMode(0);
  console.runExternal("PLAY ANIMA3.ANM");
  EXPECT_EQ(out.str(),
            "[Animaatio: alku]\n[Kuva: poliisiauto]\n[Paina Enteriä]\n[Animaatio: loppu]\n");
}

TEST_F(PlainDisplayTest, TextAloneInAGraphicsModeIsNoPicture) {
  script("\n");
  console.setScreenMode(12);  // the farewell's remark is text in the 640 x 480 mode
  console.printLine("PELKKÄÄ TEKSTIÄ");
  console.waitKeyOrSeconds(0);
  EXPECT_EQ(out.str(), "PELKKÄÄ TEKSTIÄ\n[Paina Enteriä]\n");
}

TEST_F(PlainDisplayTest, TheEndOfTheInputEndsTheProgram) {
  try {
    console.inputLine("?");
    FAIL() << "the game went on without input";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, PlainDisplay::kInputEnded);
  }
  EXPECT_EQ(out.str(), "?\n");
}

// The line read is typed into the PC's line editor key by key, so the answers are exactly
// those of the other front ends: blanks at the ends removed, case and letters kept.
TEST(PlainAnswers, AreTheLinesTypedAsTheConsoleReadsThem) {
  const struct {
    std::string typed, answer;
  } cases[] = {
      {"  JA  ", "JA"}, {"ja", "ja"}, {"NEIN", "NEIN"}, {"Ääliö", "Ääliö"},
      {"", ""},         {"1\r", "1"}, {"a\tb", "ab"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.typed + "\n");
    std::ostringstream out;
    PlainDisplay display(in, out, PlainOptions{.realTime = false});
    ScriptedRandom random;
    RecordingCommandRunner runner;
    Console console(display, random, runner);
    EXPECT_EQ(console.inputLine("-"), c.answer) << "typed: " << c.typed;
  }
}

}  // namespace
}  // namespace jorkki
