#include "frontends/window/letterbox.h"

#include <gtest/gtest.h>

namespace jorkki {
namespace {

TEST(LetterboxTest, TheLargestCentredFourByThreeArea) {
  const struct {
    int w, h;
    Rect area;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},        // the window's first size: the whole of it
      {1280, 960, {0, 0, 1280, 960}},      // twice as large
      {1920, 1080, {240, 0, 1440, 1080}},  // a wide screen: bars left and right
      {640, 1000, {0, 260, 640, 480}},     // a tall window: bars above and below
      {641, 480, {0, 0, 640, 480}},        // one column left over goes to the right side
      {3, 2, {0, 0, 2, 2}},
      {0, 480, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(letterbox(c.w, c.h), c.area) << c.w << " x " << c.h;
  }
}

// Each picture pixel's stretched span starts where the one before it ends, and every pixel of
// the span shows it: redrawing one cell gives what redrawing the whole picture gives.
TEST(LetterboxTest, StretchedSpansTileTheSideAndShowTheirOwnPixel) {
  const Stretch cases[] = {{640, 640}, {640, 1280}, {400, 480}, {400, 1080}, {350, 480},
                           {480, 853}, {640, 320},  {400, 240}, {640, 641}};
  for (const Stretch& s : cases) {
    EXPECT_EQ(s.at(0), 0);
    EXPECT_EQ(s.at(s.size), s.to) << s.size << " over " << s.to;
    for (int p = 0; p < s.size; ++p) {
      for (int d = s.at(p); d < s.at(p + 1); ++d) {
        ASSERT_EQ(s.source(d), p) << s.size << " over " << s.to << ", pixel " << d;
      }
    }
  }
}

}  // namespace
}  // namespace jorkki
