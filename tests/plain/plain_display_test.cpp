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
  void script(const std::string& lines) { in.str(lines); }

  std::istringstream in;
  std::ostringstream out;
  PlainDisplay display{in, out, PlainOptions{.realTime = false, .echoAnswers = true}};
  ScriptedRandom random;
  AnnouncingCommandRunner runner{display};
  Console console{display, random, runner};
};

TEST_F(PlainDisplayTest, OnlyTheCellsOfPicturesAreLeftOutAndThePromptComesLast) {
  script("1\n2\n");
  console.setColor(14, 1);
  console.clearScreen();
  printAt(console, 3, 1, "3 = ---------∩∩ ∩∩-------------, JA MENETKIN USA:AN");
  printAt(console, 1, 10, "EKA");
  printAt(console, 2, 1, "░░▒▒▓▓");  // a picture alone: nothing to read
  printAt(console, 2, 20, "   ∩   ");
  printAt(console, 3, 60, "└───┘");  // beside the label, but no part of it
  console.locate(4, 1);
  EXPECT_EQ(console.inputLine("MIKÄ ON VALINTASI? "), "1");
  // Nothing else changed: only the new prompt comes.
  EXPECT_EQ(console.inputLine("? "), "2");
  EXPECT_EQ(out.str(),
            "EKA\n\n3 = ---------∩∩ ∩∩-------------, JA MENETKIN USA:AN\n"
            "MIKÄ ON VALINTASI? 1\n? 2\n");
}

// The sub-scenes of Russia that show a screen again: the same lines, cleared and drawn anew.
TEST_F(PlainDisplayTest, AScreenClearedAndDrawnAgainIsToldAgainWhateverItHeld) {
  script("\n\n2\n1\n");
  const auto walkingScreen = [&] {
    console.clearScreen();
    console.printLine("KÄVELET KADULLA");
    console.waitKeyOrSeconds(0);
  };
  walkingScreen();
  walkingScreen();
  const auto signScreen = [&] {
    console.clearScreen();
    printLines(console, {"MENETKÖ MOSKOVAAN?", "1 = JUU", "2 = EI"});
    return console.inputLine("?");
  };
  EXPECT_EQ(signScreen(), "2");
  EXPECT_EQ(signScreen(), "1");
  EXPECT_EQ(out.str(),
            "KÄVELET KADULLA\nPaina Enteriä.\nKÄVELET KADULLA\nPaina Enteriä.\n"
            "MENETKÖ MOSKOVAAN?\n1 = JUU\n2 = EI\n?2\n"
            "MENETKÖ MOSKOVAAN?\n1 = JUU\n2 = EI\n?1\n");
}

TEST_F(PlainDisplayTest, BlankRowsBetweenTextAreOneEmptyLine) {
  script("x\n");
  console.locate(3, 1);  // blank rows above the first text are no gap between texts
  printLines(console, {"ENSIMMÄINEN", "", "TOINEN", "", "", "", "KOLMAS", "NELJÄS"});
  console.printLine("");
  EXPECT_EQ(console.inputLine("?"), "x");
  EXPECT_EQ(out.str(), "ENSIMMÄINEN\n\nTOINEN\n\nKOLMAS\nNELJÄS\n\n?x\n");
}

TEST_F(PlainDisplayTest, TextThatRanOnFromColumn80IsOneLine) {
  script("\n");
  const std::string longLine = "SE OLI NIIN KIIRE" + std::string(63, '.') + "INEN, ETTÄ";
  console.printLine(longLine);
  console.printLine(std::string(80, '-'));  // a full row, then a line break: two lines
  console.printLine("SEURAAVA");
  console.locate(5, 75);
  console.printLine("EI MAHDU RIVILLE");  // the fit rule's line break comes before the text
  console.waitKeyOrSeconds(0);
  EXPECT_EQ(out.str(), longLine + "\n" + std::string(80, '-') +
                           "\nSEURAAVA\n\nEI MAHDU RIVILLE\nPaina Enteriä.\n");
}

// The title screen's layout in small: boxes parted by a frame of blocks, their texts beside
// each other row by row, with the prompt in the last box.
TEST_F(PlainDisplayTest, BlocksSideBySideAreReadABlockAtATimeInReadingOrder) {
  script("1\n");
  console.printLine(repeated("█", 40));
  for (int row = 2; row <= 6; ++row) printAt(console, row, 1, "█" + repeated(" ", 38) + "█");
  console.printLine(repeated("█", 40));
  for (int row = 2; row <= 7; ++row) printAt(console, row, 20, "█");
  printAt(console, 2, 3, "VASEN YLHÄÄLLÄ");
  printAt(console, 3, 3, "JATKUU VIELÄ");
  printAt(console, 4, 3, repeated("─", 10));  // a rule: a gap in the text, not the box's end
  printAt(console, 5, 3, "VASEN ALHAALLA");
  printAt(console, 2, 22, "OIKEA 1");
  printAt(console, 3, 22, "OIKEA 2");
  printAt(console, 7, 8, " TEKIJÄT ");  // set into the bottom border
  console.locate(6, 22);
  EXPECT_EQ(console.inputLine("?"), "1");
  EXPECT_EQ(
      out.str(),
      "VASEN YLHÄÄLLÄ\nJATKUU VIELÄ\n\nVASEN ALHAALLA\n\nOIKEA 1\nOIKEA 2\n\nTEKIJÄT\n\n?1\n");
}

TEST_F(PlainDisplayTest, AWaitAsksForEnterAndTypesNothingIntoTheNextAnswer) {
  script("\nx\n");
  console.printLine("VIESTI");
  console.waitKeyOrSeconds(0);
  EXPECT_EQ(console.inputLine("?"), "x");
  EXPECT_EQ(out.str(), "VIESTI\nPaina Enteriä.\n?x\n");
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

TEST_F(PlainDisplayTest, TextThatScrollsUpIsNotToldAgainNorAnswersAndRedoFromStart) {
  std::string expected;
  for (int i = 1; i <= 30; ++i) {
    const std::string line = "RIVI " + std::to_string(i % 3);  // the same lines over again
    console.printLine(line);
    console.sleepFor(1000);
    expected += line + "\n";
  }
  script("a,b\n1\n2\n");
  EXPECT_EQ(console.inputLine("?"), "1");
  console.printLine("VIELÄ");
  EXPECT_EQ(console.inputLine("?"), "2");
  EXPECT_EQ(out.str(), expected + "?a,b\n\nRedo from start\n?1\nVIELÄ\n?2\n");
}

TEST_F(PlainDisplayTest, ALineThatGrowsTellsWhatIsNew) {
  console.printText("LASKEUDUTAAN");
  console.sleepFor(1000);
  console.printText(" . . .");
  console.sleepFor(1000);
  display.finish();
  EXPECT_EQ(out.str(), "LASKEUDUTAAN\n. . .\n");
}

TEST_F(PlainDisplayTest, PicturesAndAnimationsAreToldByName) {
  script("\n");
  console.runExternal("PLAY anima1.anm");
  drawPoliceCar(console);
  console.waitKeyOrSeconds(0);
  console.setScreenMode(0);
  console.runExternal("PLAY ANIMA3.ANM");
  EXPECT_EQ(out.str(), "Animaatio: alku.\nKuva: poliisiauto.\nPaina Enteriä.\nAnimaatio: loppu.\n");
}

TEST_F(PlainDisplayTest, TextAloneInAGraphicsModeIsNoPicture) {
  script("\n");
  console.setScreenMode(12);  // the farewell's remark is text in the 640 x 480 mode
  console.printLine("PELKKÄÄ TEKSTIÄ");
  console.waitKeyOrSeconds(0);
  EXPECT_EQ(out.str(), "PELKKÄÄ TEKSTIÄ\nPaina Enteriä.\n");
}

// The input ends where the game waits: the prompt's line is ended, and nothing comes after it,
// not even what the last screen would still have told.
TEST(PlainInput, EndingWhereTheGameWaitsEndsTheProgramWithNothingHalfDone) {
  const struct {
    const char* wait;
    void (*play)(Console&);
    const char* told;
  } cases[] = {
      {"a question", [](Console& c) { c.inputLine("?"); }, "KYSYMYS\n?\n"},
      {"a key", [](Console& c) { c.waitKeyOrSeconds(0); }, "KYSYMYS\nPaina Enteriä.\n"},
  };
  for (const auto& c : cases) {
    std::istringstream in;
    std::ostringstream out;
    PlainDisplay display(in, out, PlainOptions{.realTime = false});
    ScriptedRandom random;
    RecordingCommandRunner runner;
    Console console(display, random, runner);
    console.printLine("KYSYMYS");
    try {
      c.play(console);
      ADD_FAILURE() << "the game went on without input at " << c.wait;
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, PlainDisplay::kInputEnded) << c.wait;
    }
    console.printLine("EI ENÄÄ");
    display.finish();
    EXPECT_EQ(out.str(), c.told) << c.wait;
    EXPECT_TRUE(display.inputEnded()) << c.wait;
  }
}

/// A stream that takes `room` characters and then fails, as a full disk does.
class FullDisk : public std::streambuf {
 public:
  explicit FullDisk(std::size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type ch) override {
    if (room_ == 0) return traits_type::eof();
    --room_;
    return ch;
  }

 private:
  std::size_t room_;
};

TEST(PlainOutput, AWriteThatFailsEndsTheProgramAndIsReportedOnce) {
  for (const std::size_t room : {std::size_t{0}, std::size_t{30}}) {
    FullDisk disk(room);
    std::ostream full(&disk);
    std::istringstream in("\n\n\n");
    PlainDisplay display(in, full, PlainOptions{.realTime = false});
    ScriptedRandom random;
    AnnouncingCommandRunner runner(display);
    Console console(display, random, runner);
    try {
      console.runExternal("PLAY anima1.anm");
      for (int i = 0; i < 3; ++i) {
        console.printLine("RIVI, JOKA EI MAHDU LEVYLLE");
        console.waitKeyOrSeconds(0);
      }
      FAIL() << "the game went on without its output";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, PlainDisplay::kOutputFailed);
    }
    EXPECT_TRUE(display.writeError().has_value());
    EXPECT_NO_THROW(display.finish());
  }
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
