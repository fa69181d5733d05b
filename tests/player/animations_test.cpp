// The three animations the game plays: each loads, plays to its end within its length, and a
// key cuts it short.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "frontends/headless/headless_display.h"
#include "player/parser.h"
#include "player/playback.h"
#include "player/sequencer.h"

namespace jorkki::anim {
namespace {

// Binary mode hands the parser the file's bytes unchanged. A file that does not open is recorded
// as a failure without stopping here: the text is then empty, and the parser refuses that with a
// FormatError.
Animation load(const std::string& name) {
  std::ifstream in(std::string(JORKKI_DATA_SOURCE_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::stringstream text;
  text << in.rdbuf();
  return parseAnimation(text.str());
}

struct Expected {
  const char* file;
  double shortestSeconds, longestSeconds;
  const char* somewhereOnScreen;  // a text the player must get to see
};

class GameAnimation : public ::testing::TestWithParam<Expected> {};

TEST_P(GameAnimation, PlaysToItsEndWithinItsLength) {
  const Animation animation = load(GetParam().file);
  // The bounds are in seconds and the length in microseconds, so a shortest of 6 becomes
  // 6,000,000.
  EXPECT_GE(animation.length(), static_cast<Micros>(GetParam().shortestSeconds * 1e6));
  EXPECT_LE(animation.length(), static_cast<Micros>(GetParam().longestSeconds * 1e6));

  HeadlessDisplay display;  // no keys: every wait runs out
  EXPECT_EQ(play(animation, display), PlayEnd::Finished);
  EXPECT_EQ(display.clock().now(), animation.length());
  EXPECT_GT(display.presents, 20);  // an animation, not a picture

  bool seen = false;
  // The frames are composed a second time, without a display, so that the text may stand in
  // whichever of them shows it.
  Sequencer frames(animation);
  while (frames.next() && !seen) {
    seen = dumpText(frames.screen().text).find(GetParam().somewhereOnScreen) != std::string::npos;
  }
  EXPECT_TRUE(seen) << GetParam().somewhereOnScreen;
}

TEST_P(GameAnimation, AKeyEndsItAtOnce) {
  const Animation animation = load(GetParam().file);
  HeadlessDisplay display;
  // Three waits run out before the key, so it comes while the animation is under way, and the
  // clock must then stand below half the length.
  display.letTimePass().letTimePass().letTimePass().press(Key::character('x'));
  EXPECT_EQ(play(animation, display), PlayEnd::Skipped);
  EXPECT_TRUE(display.scriptDone());
  EXPECT_LT(display.clock().now(), animation.length() / 2);
}

INSTANTIATE_TEST_SUITE_P(Data, GameAnimation,
                         ::testing::Values(Expected{"anima1.anm", 6, 10, "AURINKORASVARETKI"},
                                           Expected{"anima2.anm", 3, 5, "JORKKI"},
                                           Expected{"ANIMA3.ANM", 6, 10, "RASVAAT ITSESI"}),
                         [](const auto& test) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and no name twice. Six characters drop the dot and the ending:
                           // "anima1.anm" gives "anima1".
                           return std::string(test.param.file).substr(0, 6);
                         });

}  // namespace
}  // namespace jorkki::anim
