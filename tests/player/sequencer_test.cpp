/*
 * Steps through parsed animations frame by frame and checks each frame's screen, start and
 * duration without playing anything. A sequencer holds no usable frame until next() has returned
 * true, and false means the end. The tests cover how a move is spread over the wait behind it, how
 * sprites are layered, coloured and clipped, and what swapping, hiding and clearing leave on the
 * screen.
 */
#include "player/sequencer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/parser.h"

namespace jorkki::anim {
namespace {

Animation parse(const std::string& body) { return parseAnimation("jorkki-animation 1\n" + body); }

int columnOf(const TextScreen& text, int row, std::uint8_t ch) {
  for (int col = 1; col <= TextScreen::kColumns; ++col) {
    if (text.at(row, col).ch == ch) return col;
  }
  // Screen columns count from 1, so 0 is free to mean that the character is not there.
  return 0;
}

TEST(Sequencer, AGlideShowsOneFrameACellAndArrivesInTheLastOne) {
  const Animation a = parse("sprite O\n|O\nput O at 5 1\nmove O to 5 11\nwait 1000\nwait 200\n");
  Sequencer s(a);
  std::vector<int> cols;
  std::vector<Micros> starts;
  while (s.next()) {
    cols.push_back(columnOf(s.screen().text, 5, 'O'));
    starts.push_back(s.start());
  }
  // Ten cells in 1000 ms make ten frames of 100 ms. The first frame already shows column 2, so the
  // glide arrives in its last frame, and the plain wait of 200 ms then shows column 11 once more
  // from 1,000,000 microseconds on.
  EXPECT_EQ(cols, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11}));
  EXPECT_EQ(starts.front(), 0);
  EXPECT_EQ(starts[1], 100'000);
  EXPECT_EQ(starts.back(), 1'000'000);
}

TEST(Sequencer, AFastGlideSkipsCellsRatherThanDrawingTooOften) {
  const Animation a = parse("sprite O\n|O\nput O at 1 1\nmove O by 0 40\nwait 100\n");
  Sequencer s(a);
  std::vector<int> cols;
  while (s.next()) cols.push_back(columnOf(s.screen().text, 1, 'O'));
  // Cell by cell, 40 cells would need a frame every 2.5 ms; four frames move ten cells each
  // instead.
  EXPECT_EQ(cols, (std::vector<int>{11, 21, 31, 41}));  // 100 ms in frames of 25 ms
}

TEST(Sequencer, FramesFollowEachOtherWithoutGapsUntilTheStatedLength) {
  // Seven columns do not divide 333 ms evenly, so a rounding error in the frame times would show
  // up as a gap, an overlap or a wrong sum.
  const Animation a =
      parse("sprite O\n|O\nput O at 1 1\nrepeat 3\nmove O by 3 7\nwait 333\nwait 10\nend\n");
  Sequencer s(a);
  Micros expectedStart = 0;
  while (s.next()) {
    EXPECT_EQ(s.start(), expectedStart);
    EXPECT_GT(s.duration(), 0);
    expectedStart += s.duration();
  }
  EXPECT_EQ(expectedStart, a.length());
}

TEST(Sequencer, LayersInkAndTransparency) {
  const Animation a = parse(
      "sprite BOX ink 15 4 solid\n|   \n|   \n"
      "sprite MAN ink 14\n| ☺\n|/█\\\n:\n:..e\n"
      "clear 1\n"
      "put BOX at 2 2\n"
      "put MAN at 2 2\n"
      "wait 10\n"
      "paint MAN 30\n"  // blinking yellow, still over what lies beneath
      "wait 10\n");
  Sequencer s(a);
  ASSERT_TRUE(s.next());
  const TextScreen& t = s.screen().text;
  // An attribute holds the background in its high half and the foreground in its low half: 1 and 7
  // give 0x17.
  EXPECT_EQ(t.at(1, 1).attr, 0x17);  // cleared: grey on blue
  EXPECT_EQ(t.at(2, 2).attr, 0x4F);  // MAN's blank leaves BOX's cell alone
  EXPECT_EQ(t.at(2, 3).ch, 0x01);    // ☺
  EXPECT_EQ(t.at(2, 3).attr, 0x4E);  // yellow on the box's red
  EXPECT_EQ(t.at(3, 4).ch, '\\');
  EXPECT_EQ(t.at(3, 4).attr, 0x4E);  // its own colour, given as e
  EXPECT_EQ(t.at(2, 5).attr, 0x17);  // beyond both
  ASSERT_TRUE(s.next());
  // Colour 30 is 16 + 14: the 16 turns into the blink bit 0x80, which joins the red background
  // 0x40 and yellow 0x0E.
  EXPECT_EQ(s.screen().text.at(2, 3).attr, 0xCE);
  EXPECT_EQ(s.screen().text.at(3, 4).attr, 0x4E);  // a cell's own colour does not blink
  EXPECT_FALSE(s.next());
}

TEST(Sequencer, SpritesPartlyOffTheScreenAreClipped) {
  const Animation a = parse(
      "sprite W solid\n|ABCDE\n|FGHIJ\n"
      "put W at 0 78 as RIGHT\nput W at 25 -2 as LEFT\nwait 1\n");
  Sequencer s(a);
  ASSERT_TRUE(s.next());
  const TextScreen& t = s.screen().text;
  // Placed at row 0, the sprite loses its first row above the screen, and its second starts in
  // column 78, leaving F, G and H. The other copy starts at column -2, so A, B and C fall on
  // columns -2 to 0 and D is the first one seen.
  EXPECT_EQ(t.at(1, 78).ch, 'F');
  EXPECT_EQ(t.at(1, 80).ch, 'H');
  EXPECT_EQ(t.at(25, 1).ch, 'D');
  EXPECT_EQ(t.at(25, 2).ch, 'E');
  EXPECT_EQ(t.at(25, 3).ch, ' ');
}

TEST(Sequencer, SwapKeepsPlaceAndInkHideAndClearEmptyTheScreen) {
  const Animation a = parse(
      "sprite A\n|A\nsprite B\n|B\n"
      "put A at 3 3 ink 12 as X\nwait 1\nswap X B\nwait 1\nhide X\nwait 1\n"
      "put A at 3 3\nclear 2\nwait 1\n");
  Sequencer s(a);
  std::vector<std::pair<std::uint8_t, std::uint8_t>> seen;
  while (s.next()) seen.emplace_back(s.screen().text.at(3, 3).ch, s.screen().text.at(3, 3).attr);
  using P = std::pair<std::uint8_t, std::uint8_t>;
  // The last A is put and cleared with no wait between, so no frame shows it. Clearing also sets
  // the background, hence 0x27 where hiding left 0x07.
  EXPECT_EQ(seen, (std::vector<P>{{'A', 0x0C}, {'B', 0x0C}, {' ', 0x07}, {' ', 0x27}}));
}

}  // namespace
}  // namespace jorkki::anim
