#include "console/draw_macro.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace jorkki {
namespace {

// One command run from (20, 20), with the place where it must leave the pen.
struct MoveCase {
  std::string commands;
  Point end;
  Point drawn;  // a pixel the move paints in colour 4 (or, for a blind move, leaves black)
  bool draws = true;
};

class DrawMacroMoves : public ::testing::TestWithParam<MoveCase> {};

// The start pixel is checked too: a drawing move paints it, a blind one leaves it black.
TEST_P(DrawMacroMoves, MoveThePenAndDrawFromWhereItStood) {
  const MoveCase& c = GetParam();
  Framebuffer pixels(64, 64);
  DrawPen pen{{20, 20}, 4};
  ASSERT_TRUE(runDrawMacro(c.commands, pixels, pen));
  EXPECT_EQ(pen.at, c.end);
  EXPECT_EQ(pixels.at(c.drawn.x, c.drawn.y), c.draws ? 4 : 0);
  EXPECT_EQ(pixels.at(20, 20), c.draws ? 4 : 0) << "the line starts at the pen";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DrawMacroMoves,
    ::testing::Values(MoveCase{"U5", {20, 15}, {20, 15}}, MoveCase{"D5", {20, 25}, {20, 24}},
                      MoveCase{"L", {19, 20}, {19, 20}}, MoveCase{"R3", {23, 20}, {22, 20}},
                      MoveCase{"E2", {22, 18}, {21, 19}}, MoveCase{"F2", {22, 22}, {21, 21}},
                      MoveCase{"G2", {18, 22}, {19, 21}}, MoveCase{"H2", {18, 18}, {19, 19}},
                      MoveCase{"u5", {20, 15}, {20, 16}}, MoveCase{"h2", {18, 18}, {18, 18}},
                      MoveCase{" r 1 ", {21, 20}, {21, 20}}, MoveCase{"R 12", {32, 20}, {32, 20}},
                      MoveCase{"R0", {20, 20}, {20, 20}},
                      MoveCase{"BR5", {25, 20}, {25, 20}, false},
                      MoveCase{"bd5", {20, 25}, {20, 22}, false}),
    [](const ::testing::TestParamInfo<MoveCase>& test) {
      return testing::caseName(test.param.commands);
    });

// The blind move goes from x 20 to 25. The second R5 then draws x 25 to 30 in colour 2, so x 24
// stays black.
TEST(DrawMacro, BlindMoveCountsForTheNextMoveOnly) {
  Framebuffer pixels(64, 64);
  DrawPen pen{{20, 20}, 4};
  ASSERT_TRUE(runDrawMacro("BR5C2R5", pixels, pen));
  EXPECT_EQ(pixels.at(24, 20), 0);
  EXPECT_EQ(pixels.at(25, 20), 2);
  EXPECT_EQ(pixels.at(30, 20), 2);
}

TEST(DrawMacro, LowerCaseDrawsExactlyAsUpperCase) {
  Framebuffer upper(640, 350);
  Framebuffer lower(640, 350);
  DrawPen a{{320, 175}, 15};
  DrawPen b{{320, 175}, 15};
  ASSERT_TRUE(runDrawMacro("C4L50U30R20E30R50D30R30D30L90BU10P4,4", upper, a));
  ASSERT_TRUE(runDrawMacro("c4l50u30r20e30r50d30r30d30l90bu10p4,4", lower, b));
  EXPECT_EQ(a.at, b.at);
  EXPECT_EQ(upper.pixels(), lower.pixels());
}

// The corners of the diamond are (10, 10), (20, 0), (30, 10) and (20, 20), and BR10 puts the pen
// in its middle. A fill that also stepped diagonally would slip out between the pixels of the
// sides.
TEST(DrawMacro, PaintFillsUpToTheBorderColourOnly) {
  Framebuffer pixels(64, 64);
  DrawPen pen{{10, 10}, 15};
  // A red diamond: its sides touch only at corners, which must still hold the paint.
  ASSERT_TRUE(runDrawMacro("C4E10F10G10H10 BR10 P1,4", pixels, pen));
  EXPECT_EQ(pixels.at(20, 10), 1);
  EXPECT_EQ(pixels.at(15, 10), 1);
  EXPECT_EQ(pixels.at(15, 5), 4) << "the outline keeps its colour";
  EXPECT_EQ(pixels.at(12, 4), 0);
  EXPECT_EQ(pixels.at(31, 10), 0);
  EXPECT_EQ(pixels.at(20, 21), 0);
}

// The yellow box spans (5, 5) to (15, 15). Inside lie a stroke in the paint's own colour 2 and a
// red one from (12, 9) to (14, 9), and paint starts at (13, 10). Only border colour 14 stops it,
// so it reaches the far corner at (6, 14).
TEST(DrawMacro, PaintGoesThroughItsOwnColourAndOtherColours) {
  Framebuffer pixels(32, 32);
  DrawPen pen{{5, 5}, 14};
  ASSERT_TRUE(runDrawMacro("R10D10L10U10 C2BF2R3 C4BF2R2 BG1 P2,14", pixels, pen));
  EXPECT_EQ(pixels.at(6, 14), 2);
  EXPECT_EQ(pixels.at(12, 9), 2) << "a red stroke inside is painted over";
  EXPECT_EQ(pixels.at(4, 5), 0);
}

// The first macro leaves the pen at x 8 - 50 = -42, and the second brings it back to 5. Both count
// as successful although neither paints anything.
TEST(DrawMacro, PaintOffTheScreenOrOnTheBorderPaintsNothing) {
  Framebuffer pixels(32, 32);
  DrawPen pen{{5, 5}, 4};
  ASSERT_TRUE(runDrawMacro("R3 BL50 P2,4", pixels, pen));
  ASSERT_TRUE(runDrawMacro("BR47 P2,4", pixels, pen));  // back on (5, 5), a red pixel
  EXPECT_EQ(pixels.at(20, 20), 0);
  EXPECT_EQ(pixels.at(5, 5), 4);
}

// The part outside the picture is cut off, but the pen is not held at the edge: -10 + 100 = 90.
TEST(DrawMacro, LinesMayRunPastTheEdges) {
  Framebuffer pixels(32, 32);
  DrawPen pen{{-10, 16}, 3};
  ASSERT_TRUE(runDrawMacro("R100", pixels, pen));
  EXPECT_EQ(pixels.at(0, 16), 3);
  EXPECT_EQ(pixels.at(31, 16), 3);
  EXPECT_EQ(pen.at, (Point{90, 16}));
}

class DrawMacroRefuses : public ::testing::TestWithParam<std::string> {};

TEST_P(DrawMacroRefuses, WhatTheLanguageLacks) {
  Framebuffer pixels(64, 64);
  DrawPen pen{{20, 20}, 4};
  EXPECT_FALSE(runDrawMacro(GetParam(), pixels, pen));
}

INSTANTIATE_TEST_SUITE_P(Commands, DrawMacroRefuses,
                         ::testing::Values("X", "R5X", "P4", "P4 4", "P4,", "P,4", "C", "C16",
                                           "P16,4", "M10,10", "R-5", "R5;U5", "TA90", "S8", "N",
                                           "5", "U99999", "L32767L32767", "Ä"),
                         [](const ::testing::TestParamInfo<std::string>& test) {
                           return testing::caseName(test.param);
                         });

// The macro runs as it is read, with no check beforehand and no undoing. The first R5 stands, and
// the pen at x 25 shows that the second did not run.
TEST(DrawMacro, WhatCameBeforeABadLetterStaysDrawn) {
  Framebuffer pixels(64, 64);
  DrawPen pen{{20, 20}, 4};
  EXPECT_FALSE(runDrawMacro("R5 Q R5", pixels, pen));
  EXPECT_EQ(pixels.at(25, 20), 4);
  EXPECT_EQ(pen.at, (Point{25, 20}));
}

}  // namespace
}  // namespace jorkki
