#include "scenes/line_pictures.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <string>

#include "console/palette.h"
#include "console/pc_font.h"
#include "frontends/headless/png_image.h"
#include "graphics/graphics_fixture.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

using testing::GraphicsConsole;

constexpr int kBlack = 0, kGreen = 2, kCyan = 3, kRed = 4, kGrey = 7, kLightCyan = 11, kYellow = 14,
              kWhite = 15;

// One pixel to check; the text names the part of the picture in a failure message.
struct Expected {
  Point at;
  int colour;
  const char* what;
};

// Uses EXPECT, so one wrong pixel does not hide the others in the list.
void expectPixels(const Framebuffer& pixels, std::initializer_list<Expected> expected) {
  for (const Expected& e : expected) {
    EXPECT_EQ(pixels.at(e.at.x, e.at.y), e.colour)
        << e.what << " at (" << e.at.x << ", " << e.at.y << ")";
  }
}

/// A person can look at the pictures: JORKKI_PICTURE_DIR=folder graphics_tests.
void keepPicture(const Framebuffer& pixels, const std::string& name) {
  // Without the variable nothing is written. When it is set, a picture that cannot be saved fails
  // the test.
  if (const char* dir = std::getenv("JORKKI_PICTURE_DIR")) {
    EXPECT_TRUE(writePng(pixels, std::string(dir) + "/" + name + ".png"));
  }
}

TEST(PoliceCar, BodyWheelsLightRaysAndRoad) {
  GraphicsConsole g;
  drawPoliceCar(g.console);
  const Framebuffer& p = g.pixels();
  keepPicture(p, "police_car");
  ASSERT_EQ(g.console.screen().mode, 9);
  // The wheels are arcs in mode 9, where radius 10 reaches 7 pixels down, so their bottoms lie at
  // 175 + 7 = 182. The black points stand close outside the outlines and catch paint that leaks.
  expectPixels(p, {
                      {{270, 175}, kRed, "body corner"},
                      {{270, 145}, kRed, "body corner"},
                      {{290, 145}, kRed, "body corner"},
                      {{320, 115}, kRed, "body corner"},
                      {{370, 115}, kRed, "body corner"},
                      {{370, 145}, kRed, "body corner"},
                      {{400, 145}, kRed, "body corner"},
                      {{400, 175}, kRed, "body corner"},
                      {{305, 130}, kRed, "the slanted windscreen"},
                      {{330, 150}, kRed, "inside the body"},
                      {{280, 170}, kRed, "inside the body"},
                      {{390, 150}, kRed, "inside the bonnet"},
                      {{310, 174}, kRed, "inside, right of the rear wheel's top"},
                      {{265, 160}, kBlack, "behind the car"},
                      {{285, 140}, kBlack, "above the boot"},
                      {{380, 130}, kBlack, "before the windscreen"},
                      {{405, 160}, kBlack, "in front of the car"},
                      {{330, 180}, kBlack, "under the body"},
                      {{300, 182}, kWhite, "rear wheel, bottom"},
                      {{370, 182}, kWhite, "front wheel, bottom"},
                      {{290, 175}, kWhite, "rear wheel, left end"},
                      {{310, 175}, kWhite, "rear wheel, right end"},
                      {{290, 174}, kWhite, "rear wheel, a little above the centre on the left"},
                      {{300, 168}, kRed, "no upper half of the wheel"},
                      {{345, 105}, kRed, "roof light, left side"},
                      {{355, 110}, kRed, "roof light, right side"},
                      {{350, 100}, kRed, "roof light, its point"},
                      {{350, 108}, kRed, "roof light, painted"},
                      {{347, 112}, kRed, "roof light, where the paint starts"},
                      {{343, 108}, kBlack, "left of the roof light"},
                      {{357, 108}, kBlack, "right of the roof light"},
                      {{350, 99}, kBlack, "above the roof light"},
                      {{335, 87}, kRed, "left ray"},
                      {{340, 92}, kRed, "left ray"},
                      {{350, 92}, kRed, "middle ray"},
                      {{360, 92}, kRed, "right ray"},
                      {{365, 87}, kRed, "right ray"},
                      {{345, 92}, kBlack, "between the rays"},
                      {{200, 180}, kGreen, "road, start"},
                      {{350, 190}, kGreen, "road, middle"},
                      {{500, 200}, kGreen, "road, end"},
                      {{350, 191}, kBlack, "under the road"},
                  });
  // The road is the last thing drawn, and a line leaves the pen at its end.
  EXPECT_EQ(g.console.pen().at, (Point{500, 200}));
}

TEST(PoliceCar, TheLightStartsFromTheFrontWheelsCentre) {
  GraphicsConsole g;
  g.console.setScreenMode(9);
  // From the centre (320, 175) the outline runs through (270, 175), (270, 145), (290, 145), (320,
  // 115), (370, 115), (370, 145), (400, 145) and (400, 175), then back to (310, 175). BU10 lifts
  // the pen into the body at (310, 165), and the paint starts there.
  g.console.drawMacro("C4L50U30R20E30R50D30R30D30L90BU10P4,4");
  // The start angle 3.0 is a little less than pi, so the arc begins about one pixel above the
  // wheel's left end and runs through the bottom to the right.
  g.console.drawCircle(300, 175, 10, 3.0);
  g.console.drawCircle(370, 175, 10, 3.0);
  // Macros draw relative to the pen, so another order of the two wheels would shift whatever is
  // drawn next.
  EXPECT_EQ(g.console.pen().at, (Point{370, 175}));
}

// A tone waits for the one before it and then returns while it sounds. The clock therefore stops
// at 3 * 35 ticks, about 5.77 seconds, although the sound lasts a fourth tone longer.
TEST(PoliceCar, FourSirenTonesTakeAboutSixSecondsBeforeTheLastReturns) {
  GraphicsConsole g;
  drawPoliceCar(g.console);
  ASSERT_EQ(g.display.tones.size(), 4u);
  const Micros tone = ticksToMicros(35);
  EXPECT_NEAR(tone, 1'923'000, 1'000);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.display.tones[i].frequencyHz, 100 + i);
    EXPECT_EQ(g.display.tones[i].start, i * tone);
    EXPECT_EQ(g.display.tones[i].duration, tone);
  }
  EXPECT_NEAR(g.display.clock().now(), 5'767'000, 1'000) << "the fourth returns while it sounds";
  // The whole picture was on show while the siren sounded.
  EXPECT_EQ(g.display.lastScreen().mode, 9);
  EXPECT_EQ(g.display.lastScreen().pixels.at(500, 200), kGreen);
}

TEST(Rocket, BodyFlameNoseStreaksAndTexts) {
  GraphicsConsole g;
  // Starts from a blue background, so the black points also show that the scene clears what was
  // there.
  g.console.setColor(15, 1);
  g.console.clearScreen();
  drawRocket(g.console);
  const Framebuffer& p = g.pixels();
  keepPicture(p, "rocket");
  ASSERT_EQ(g.console.screen().mode, 12);
  // Where shapes overlap, the later one wins: the flame's yellow edge must cover the grey bottom
  // of the body at y 240.
  expectPixels(p, {
                      {{320, 200}, kGrey, "body, left side"},
                      {{380, 200}, kGrey, "body, right side"},
                      {{350, 220}, kBlack, "inside the body"},
                      {{320, 240}, kYellow, "the flame's top edge over the body's bottom"},
                      {{330, 250}, kYellow, "flame outline"},
                      {{360, 270}, kYellow, "flame, its tip"},
                      {{385, 245}, kYellow, "flame outline"},
                      {{330, 245}, kRed, "flame, painted"},
                      {{350, 252}, kRed, "flame, painted"},
                      {{378, 246}, kRed, "flame, painted"},
                      {{350, 255}, kYellow, "first stroke"},
                      {{365, 255}, kYellow, "second stroke"},
                      {{370, 245}, kYellow, "third stroke"},
                      {{325, 250}, kBlack, "beside the flame"},
                      {{350, 130}, kCyan, "nose cone, top"},
                      {{320, 160}, kCyan, "nose cone, base"},
                      {{380, 160}, kCyan, "nose cone, base"},
                      {{350, 145}, kLightCyan, "nose cone, painted"},
                      {{370, 155}, kLightCyan, "nose cone, where the paint starts"},
                      {{350, 125}, kBlack, "above the nose"},
                      {{370, 300}, kRed, "streak"},
                      {{370, 325}, kRed, "streak"},
                      {{390, 230}, kRed, "streak"},
                      {{310, 280}, kRed, "streak"},
                      {{370, 326}, kBlack, "below the streak"},
                  });
  const Screen& screen = g.console.screen();
  // "NaSa" in white, drawn from pixel (336, 192): row 13, column 43 in 8 x 16 cells.
  const std::string nasa = "NaSa";
  // Compares the whole 8 x 16 cells, black pixels included, because the letters must stand out
  // clean against the body.
  for (int i = 0; i < 4; ++i) {
    const auto glyph = glyphRows(16, static_cast<std::uint8_t>(nasa[i]));
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const int want = (glyph[y] & (0x80 >> x)) ? kWhite : kBlack;
        ASSERT_EQ(p.at(336 + 8 * i + x, 192 + y), want) << nasa[i] << " " << x << "," << y;
      }
    }
  }
  // The offset counts from 0 and in bytes, so 42 means column 43 as long as nothing before it in
  // the row takes more than one byte.
  EXPECT_EQ(rowText(screen.text, 13).substr(42, 4), "NaSa");
  EXPECT_EQ(rowText(screen.text, 20).substr(39, 8), "VIuuHh .");
  EXPECT_EQ(rowText(screen.text, 18).substr(39, 11), "  :   .   .");
  EXPECT_TRUE(rowText(screen.text, 2).starts_with("TÄSSÄ SITÄ MENNÄÄN AVARUUTEEN!"));
  // The eight characters fill columns 40 to 47, and the two ends differ in colour: the "V" is
  // green and the last full stop yellow.
  EXPECT_EQ(foregroundOf(screen.text.at(20, 40).attr), kGreen);
  EXPECT_EQ(foregroundOf(screen.text.at(20, 47).attr), kYellow);
}

// The tones go from 100 to 150 Hz in steps of 1, and each lasts 1.1 ticks, or 60,418 microseconds.
// The 51 of them take about 3.08 seconds, but the scene returns when the last one starts.
TEST(Rocket, TheSweepRisesThroughFiftyOneTonesInAboutThreeSeconds) {
  GraphicsConsole g;
  drawRocket(g.console);
  ASSERT_EQ(g.display.tones.size(), 51u);
  const Micros tone = ticksToMicros(1.1f);
  for (int i = 0; i < 51; ++i) {
    EXPECT_EQ(g.display.tones[i].frequencyHz, 100 + i);
    EXPECT_EQ(g.display.tones[i].start, i * tone);
  }
  const auto& last = g.display.tones.back();
  EXPECT_NEAR(last.start + last.duration, 3'080'000, 10'000);
  EXPECT_EQ(g.display.clock().now(), last.start);
}

/// Decodes a PNG back into colour numbers, through libpng's palette expansion.
std::vector<int> decodeIndices(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
  // libpng wants the structure zeroed and its version set before reading begins.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  // Asks for plain RGB, which makes libpng expand the palette. It must be set before the buffer is
  // sized, as PNG_IMAGE_SIZE depends on it: 640 x 350 pixels take 672,000 bytes.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without gaps, which the loop below relies on.
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  std::vector<int> indices;
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    const Rgb colour{rgb[i], rgb[i + 1], rgb[i + 2]};
    // A colour outside the palette stays -1, which matches no colour number and so fails the
    // comparison.
    int index = -1;
    for (int c = 0; c < 16; ++c) {
      if (kPcPalette[c] == colour) index = c;
    }
    indices.push_back(index);
  }
  return indices;
}

TEST(PngImage, KeepsEveryPixelsExactColour) {
  GraphicsConsole g;
  drawPoliceCar(g.console);
  int width = 0, height = 0;
  const auto indices = decodeIndices(encodePng(g.pixels()), width, height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 350);
  // The sizes must agree before the loop indexes both by the same number.
  ASSERT_EQ(indices.size(), g.pixels().pixels().size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    ASSERT_EQ(indices[i], g.pixels().pixels()[i]) << i;
  }
  // A picture without pixels encodes to no bytes, and a missing folder makes writePng return
  // false.
  EXPECT_TRUE(encodePng(Framebuffer{}).empty());
  EXPECT_FALSE(writePng(g.pixels(), "no-such-folder/x/police.png"));
}

/// Keeps every screen presented; time passes by itself at each wait.
class FilmingDisplay final : public Display {
 public:
  const Clock& clock() const override { return clock_; }
  void present(const Screen& screen) override { screens.push_back(screen); }
  void waitForInput(const Wait& wait, std::vector<Key>&) override {
    ASSERT_TRUE(wait.deadline.has_value());
    clock_.advanceTo(*wait.deadline);
  }
  void beep() override {}
  void suspend() override {}
  std::optional<CursorPos> resume() override { return std::nullopt; }

  std::vector<Screen> screens;

 private:
  VirtualClock clock_;
};

TEST(FarewellRemark, ShowsItsGreyLineThreeSecondsAndEndsInThe640By480Mode) {
  FilmingDisplay display;
  ScriptedRandom random;
  RecordingCommandRunner runner;
  Console console(display, random, runner);
  // White is set first, and white is also the default of mode 12, so the grey line must get its
  // colour from the remark itself.
  console.setColor(15, 0);
  try {
    showFarewell(console, 11);
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  ASSERT_EQ(display.screens.size(), 2u);  // the wait, then the end
  const Screen& remark = display.screens[0];
  EXPECT_EQ(remark.mode, 12);
  EXPECT_TRUE(rowText(remark.text, 1).starts_with("Otanpa"));
  EXPECT_EQ(foregroundOf(remark.text.at(1, 1).attr), kGrey);
  bool lit = false;
  // Row 1 covers y 0 to 15 in this mode, so a scan along y 8 crosses the middle of the letters.
  for (int x = 0; x < 640 && !lit; ++x) lit = remark.pixels.at(x, 8) == kGrey;
  EXPECT_TRUE(lit) << "the line is drawn into the picture";
  // Three seconds are 54.6 ticks, rounded to 55.
  EXPECT_EQ(display.clock().now(), ticksToMicros(55));

  const Screen& last = display.screens[1];
  EXPECT_EQ(last.mode, 12);
  EXPECT_EQ(last.pixels.height(), 480);
  for (auto pixel : last.pixels.pixels()) ASSERT_EQ(pixel, 0) << "cleared before the end";
}

}  // namespace
}  // namespace jorkki
