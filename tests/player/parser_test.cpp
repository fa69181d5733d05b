#include "player/parser.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace jorkki::anim {
namespace {

const std::string kHeader = "jorkki-animation 1\n";

Animation parse(const std::string& body) { return parseAnimation(kHeader + body); }

TEST(AnimationParser, ReadsSpritesWithColourRowsAndTransparency) {
  const Animation a = parse(
      "# a sun over the sea\n"
      "sprite SUN ink 14 1\n"
      "  |▄█▄\n"
      "  | █ \n"
      "  :c.c\n"
      "  ;..4\n"
      "put SUN at 2 70\n"
      "wait 100\n");
  // Colour rows follow the picture rows, and those beginning with ':' and with ';' are counted
  // separately: here the first of each colours picture row 0, one the foreground and the other the
  // background. Each character is a hexadecimal colour, so c is 12, and a dot leaves the cell to
  // the sprite's ink.
  ASSERT_EQ(a.sprites.size(), 1u);
  const Sprite& sun = a.sprites[0];
  EXPECT_EQ(sun.width, 3);
  EXPECT_EQ(sun.height, 2);
  EXPECT_EQ(sun.ink, (Ink{14, 1}));
  EXPECT_EQ(sun.at(0, 0).ch, 0xDC);  // ▄ in code page 437
  EXPECT_EQ(sun.at(0, 0).fg, 12);
  EXPECT_EQ(sun.at(0, 1).fg, kInkColour);
  EXPECT_EQ(sun.at(0, 2).bg, 4);
  EXPECT_FALSE(sun.at(1, 0).opaque);  // a blank is see-through
  EXPECT_TRUE(sun.at(1, 1).opaque);
  EXPECT_EQ(a.totalMs, 100);
}

TEST(AnimationParser, ColouredBlanksAndSolidSpritesCoverWhatIsBeneath) {
  const Animation a = parse(
      "sprite A\n|a b\n;.3\n"
      "sprite B solid\n|a b\n"
      "put A at 1 1\nput B at 2 1\nwait 1\n");
  EXPECT_TRUE(a.sprites[0].at(0, 1).opaque);  // a blank with a background colour
  EXPECT_TRUE(a.sprites[1].at(0, 1).opaque);  // a blank of a solid sprite
  EXPECT_EQ(a.sprites[1].at(0, 2).ch, 'b');
}

TEST(AnimationParser, RepeatsUnrollAndAddUpTheirTime) {
  const Animation a = parse(
      "sprite D\n|*\n"
      "put D at 1 1\n"
      "repeat 3\n  move D by 0 2\n  repeat 2\n    wait 50\n  end\nend\n");
  // put, then three times (move, wait, wait)
  ASSERT_EQ(a.steps.size(), 1u + 3 * 3);
  // The inner loop waits 2 x 50 ms and the outer one runs it three times: 300 ms.
  EXPECT_EQ(a.totalMs, 300);
  EXPECT_EQ(a.steps.back().line, 8);  // the steps keep the lines they came from
}

TEST(AnimationParser, TextsBecomeSolidOneRowSprites) {
  const Animation a =
      parse("put \"HÄÄT ▓\" at 3 4 ink 14 1 as TITLE\nwait 10\nhide TITLE\nwait 1\n");
  ASSERT_EQ(a.sprites.size(), 1u);
  // Width counts characters, not bytes: the six characters take ten bytes in UTF-8.
  EXPECT_EQ(a.sprites[0].width, 6);
  EXPECT_EQ(a.sprites[0].at(0, 1).ch, 0x8E);  // Ä
  EXPECT_TRUE(a.sprites[0].at(0, 4).opaque);
  EXPECT_EQ(a.steps[0].ink, (Ink{14, 1}));
}

TEST(AnimationParser, AcceptsWindowsLineEndsAndAByteOrderMark) {
  const Animation a = parseAnimation(
      "\xEF\xBB\xBFjorkki-animation 1\r\nsprite S\r\n|x\r\nput S at 1 1\r\nwait 5\r\n");
  // A carriage return taken for a part of the picture row would make the width 2.
  EXPECT_EQ(a.sprites[0].width, 1);
  EXPECT_EQ(a.totalMs, 5);
}

struct BadFile {
  const char* text;
  // Counted from 1, with the header line included.
  int line;
  const char* message;  // a part of what the parser says
};

// Passes only if a FormatError is thrown with exactly this line and a message containing the given
// part. An exception of another type is not caught here and fails the calling test by itself.
void expectRefused(const std::string& text, int line, const std::string& message) {
  try {
    parseAnimation(text);
    ADD_FAILURE() << "accepted a file meant to be refused with: " << message;
  } catch (const FormatError& error) {
    EXPECT_EQ(error.line(), line) << error.what();
    EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
  }
}

class AnimationParserRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(AnimationParserRefuses, NamingTheLineAndTheFault) {
  expectRefused(GetParam().text, GetParam().line, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimationParserRefuses,
    ::testing::Values(
        BadFile{"", 1, "starts with the line"},
        BadFile{"# only a comment\nsprite S\n", 2, "starts with the line"},
        BadFile{"jorkki-animation 2\n", 1, "version 2"},
        BadFile{"jorkki-animation 1\nwiggle 3\n", 2, "unknown command \"wiggle\""},
        BadFile{"jorkki-animation 1\n|xx\n", 2, "outside a sprite"},
        BadFile{"jorkki-animation 1\nsprite S\n:1\n", 3, "without a picture row"},
        BadFile{"jorkki-animation 1\nsprite S\n|x\n:1g\n", 4, "column 2"},
        BadFile{"jorkki-animation 1\nsprite S\nwait 1\n", 2, "no picture rows"},
        BadFile{"jorkki-animation 1\nsprite S\n|x\nsprite S\n|y\n", 4, "already defined on line 2"},
        BadFile{"jorkki-animation 1\nsprite S\n|\tx\n", 3, "tab"},
        BadFile{"jorkki-animation 1\nsprite S\n|☃\n", 3, "U+2603"},
        BadFile{"jorkki-animation 1\nsprite S\n|\xC3\n", 3, "not valid UTF-8"},
        BadFile{"jorkki-animation 1\nsprite S ink 32\n|x\n", 2, "foreground 32 is out of range"},
        BadFile{"jorkki-animation 1\nsprite S ink 1 16\n|x\n", 2, "background 16"},
        BadFile{"jorkki-animation 1\nsprite S!\n|x\n", 2, "may hold only"},
        BadFile{"jorkki-animation 1\nput S at 1 1\n", 2, "no sprite called \"S\""},
        BadFile{"jorkki-animation 1\nsprite S\n|x\nput S at 1\n", 4, "expected \"put"},
        BadFile{"jorkki-animation 1\nsprite S\n|x\nput S at 1 x\n", 4, "whole number, not \"x\""},
        BadFile{"jorkki-animation 1\nsprite S\n|x\nput S at 1 99999999999\n", 4, "out of range"},
        BadFile{"jorkki-animation 1\nsprite S\n|x\nput S at 1 1 as\n", 4, "needs a name"},
        BadFile{"jorkki-animation 1\nput \"open at 1 1\n", 2, "no closing"},
        BadFile{"jorkki-animation 1\nput \"\" at 1 1\n", 2, "empty"},
        BadFile{"jorkki-animation 1\nmove X to 1 1\n", 2, "nothing called \"X\""},
        BadFile{"jorkki-animation 1\nsprite S\n|x\nput S at 1 1\nmove S up 1 1\n", 5, "move NAME"},
        BadFile{"jorkki-animation 1\nsprite S\n|x\nput S at 1 1\nhide S\nwait 1\nhide S\nwait 1\n",
                7, "not on the screen"},
        BadFile{"jorkki-animation 1\nsprite S\n|x\nput S at 1 1\nclear\nswap S S\nwait 1\n", 6,
                "not on the screen"},
        BadFile{"jorkki-animation 1\nsprite S\n|x\nput S at 1 1\nrepeat 20\nmove S by 0 100\nwait "
                "1\nend\n",
                6, "too far off"},
        BadFile{"jorkki-animation 1\nwait 0\n", 2, "the wait 0 is out of range"},
        BadFile{"jorkki-animation 1\nwait 60001\n", 2, "60001 is out of range"},
        BadFile{"jorkki-animation 1\nrepeat 2\nwait 1\n", 2, "without its \"end\""},
        BadFile{"jorkki-animation 1\nwait 1\nend\n", 3, "without a \"repeat\""},
        BadFile{"jorkki-animation 1\nrepeat 1001\n", 2, "1001 is out of range"},
        BadFile{"jorkki-animation 1\nsprite S\n|x\n", 3, "never waits"},
        BadFile{"jorkki-animation 1\nclear 3 4\n", 2, "clear [BACKGROUND]"},
        BadFile{"jorkki-animation 1\npaint\n", 2, "paint NAME FG"}),
    [](const ::testing::TestParamInfo<BadFile>& test) {
      return "Line" + std::to_string(test.param.line) + "_" + testing::caseName(test.param.message);
    });

std::string repeatedLine(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

struct Runaway {
  // Owns its text, unlike BadFile, because these texts are put together at run time.
  std::string text;
  int line;
  const char* message;
};

// Files that would make the player work without end or hold the machine's memory are refused
// early, before the work is done.
TEST(AnimationParser, StaysWithinItsLimits) {
  const std::vector<Runaway> cases = {
      {kHeader + "repeat 1000\nrepeat 1000\nrepeat 1000\nwait 1\nend\nend\nend\n", 7,
       "longer than 100000 steps"},
      {kHeader + "repeat 1000\nrepeat 1000\nwait 60000\nend\nend\n", 5, "longer than 10 minutes"},
      {kHeader + repeatedLine("repeat 2\n", 9), 10, "nest at most 8"},
      {kHeader + "sprite S\n" + repeatedLine("|x\n", 76), 78, "at most 75 rows"},
      {kHeader + "sprite S\n|" + std::string(241, 'x') + "\n", 3, "at most 240 columns"},
      {kHeader + "# " + std::string(2000, 'x') + "\n", 2, "longer than 1024 bytes"},
      {kHeader + repeatedLine("put \"x\" at 1 1\n", 257), 258, "more than 256 sprites"},
  };
  for (const auto& c : cases) expectRefused(c.text, c.line, c.message);
  EXPECT_THROW(parseAnimation(std::string(Limits::kMaxFileBytes + 1, '#')), FormatError);
}

}  // namespace
}  // namespace jorkki::anim
