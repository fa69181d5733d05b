#include <gtest/gtest.h>
#include <sixel.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/palette.h"
#include "frontends/pictures/braille_picture.h"
#include "frontends/pictures/graphics_painter.h"
#include "frontends/pictures/kitty_picture.h"
#include "frontends/pictures/sixel_picture.h"
#include "frontends/terminal/renderer.h"
#include "graphics/graphics_fixture.h"
#include "scenes/line_pictures.h"
#include "terminal/screen_checks.h"

namespace jorkki {
namespace {

using testing::GraphicsConsole;

// Returned by value, so the screen outlives the console it was drawn on.
Screen policeCar() {
  GraphicsConsole g;
  drawPoliceCar(g.console);
  return g.console.screen();
}

Screen rocket() {
  GraphicsConsole g;
  drawRocket(g.console);
  return g.console.screen();
}

/// A sixel image as a terminal gets it back: colour indices and their RGB.
struct DecodedSixel {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> indices;
  std::vector<unsigned char> palette;  // 3 bytes an entry
  // No bounds are checked: x and y must lie inside the image. At width 640, pixel (2, 1) is index
  // 642; if that holds colour 4, its RGB starts at palette byte 12.
  const unsigned char* rgbAt(int x, int y) const {
    return palette.data() + 3 * indices[static_cast<std::size_t>(y * width + x)];
  }
};

// Takes a copy of the text because the decoder wants a pointer to non-const bytes. EXPECT, not
// ASSERT, since a function that returns a value cannot use ASSERT; after a failure the caller may
// get empty vectors.
DecodedSixel decodeSixel(std::string sixel) {
  unsigned char* indices = nullptr;
  unsigned char* palette = nullptr;
  int colours = 0;
  DecodedSixel out;
  EXPECT_TRUE(SIXEL_SUCCEEDED(sixel_decode_raw(reinterpret_cast<unsigned char*>(sixel.data()),
                                               static_cast<int>(sixel.size()), &indices, &out.width,
                                               &out.height, &palette, &colours, nullptr)));
  if (indices != nullptr) {
    out.indices.assign(indices, indices + static_cast<std::size_t>(out.width * out.height));
    out.palette.assign(palette, palette + 3 * static_cast<std::size_t>(colours));
  }
  // The decoder allocated both buffers with its default allocator, so they are released with free,
  // which also accepts null.
  std::free(indices);
  std::free(palette);
  return out;
}

TEST(SixelPicture, DecodesToTheSamePixelsInThePcColours) {
  const Screen screen = policeCar();
  const std::string sixel = SixelEncoder().encode(screen.pixels);
  ASSERT_TRUE(sixel.starts_with("\x1bP"));
  ASSERT_TRUE(sixel.ends_with("\x1b\\"));
  const DecodedSixel image = decodeSixel(sixel);
  EXPECT_EQ(image.width, 640);
  // 350 rows need 59 bands, which make 354 rows, so the decoded image may be taller than the
  // screen.
  ASSERT_GE(image.height, 350);  // sixel rows come in bands of six pixels
  // Sixel colours are percentages: each channel lands within 1.5 of the PC's value.
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const Rgb want = kPcPalette[screen.pixels.at(x, y)];
      const unsigned char* got = image.rgbAt(x, y);
      // A channel of 170 is 66.7 percent, sent as 67 and read back as about 170.85. ASSERT stops
      // at the first wrong pixel instead of reporting up to 224,000 of them.
      ASSERT_NEAR(got[0], want.r, 1.5) << x << "," << y;
      ASSERT_NEAR(got[1], want.g, 1.5) << x << "," << y;
      ASSERT_NEAR(got[2], want.b, 1.5) << x << "," << y;
    }
  }
  EXPECT_TRUE(SixelEncoder().encode(Framebuffer{}).empty());
}

TEST(SixelPicture, ScaledOntoTheCellsThinLinesStayWhole) {
  const Screen screen = policeCar();
  const DecodedSixel image =
      decodeSixel(SixelEncoder().encode(screen.pixels, 480, 325));  // 6 x 13 cells
  EXPECT_EQ(image.width, 480);
  ASSERT_GE(image.height, 325);
  // The road runs from x 200 to 500 of 640: every column of it keeps a green pixel.
  for (int x = 150; x <= 375; ++x) {
    bool green = false;
    for (int y = 0; y < 325 && !green; ++y) {
      const unsigned char* c = image.rgbAt(x, y);
      // The PC's green is 170, which passes after rounding to percent; a line blended half with
      // black would come out near 85 and fail.
      green = c[0] < 2 && c[1] > 160 && c[2] < 2;
    }
    EXPECT_TRUE(green) << "column " << x;
  }
}

/// A sixel terminal as xterm, mlterm and Konsole were seen to behave: an image stands at the
/// cursor and leaves it on the row below its last row, its height rounded up to whole bands of
/// six pixels, and the screen scrolls where that row is below the last; in the sixel display
/// mode (DECSDM set) the image stands at the top left and nothing scrolls. The cell size is
/// what each told or its pixels gave, the mode's state what it answered (0: no answer).
struct SixelTerminal {
  const char* name;
  int cellWidth, cellHeight, displayModeAnswer;
};

struct ShownSixel {
  int width = 0, height = 0;
  int rowsScrolled = 0;
};

bool paintedBlack(const testing::EmulatedTerminal& terminal, int row, ColorDepth depth) {
  for (int col = 1; col <= terminal.cols(); ++col) {
    if (!testing::colorIs(terminal.cell(row, col).bg, depth, 0)) return false;
  }
  return true;
}

/// The text rows the image leaves wholly or in part that are not black: a row it covers in part
/// must be black before the image stands on it, as a terminal that erases a cell erases the
/// image's pixels in it too.
std::vector<int> rowsLeftInTheTerminalsBackground(const SixelTerminal& terminal,
                                                  const std::string& bytes,
                                                  const RenderOptions& render, int imageHeight) {
  const int rows = render.rows;
  testing::EmulatedTerminal before(rows, 80), after(rows, 80);
  before.feed(bytes.substr(0, bytes.find("\x1bP")));
  after.feed(bytes);
  std::vector<int> wrong;
  for (int row = imageHeight / terminal.cellHeight + 1; row <= rows; ++row) {
    const bool inPart = (row - 1) * terminal.cellHeight < imageHeight;
    if (!paintedBlack(inPart ? before : after, row, render.depth)) wrong.push_back(row);
  }
  return wrong;
}

ShownSixel showOn(const SixelTerminal& terminal, const std::string& bytes, int rows) {
  const std::size_t start = bytes.find("\x1bP");
  const std::size_t end = bytes.find("\x1b\\", start);
  EXPECT_NE(end, std::string::npos) << terminal.name;
  if (end == std::string::npos) return {};
  const std::size_t set = bytes.rfind("\x1b[?80h", start), reset = bytes.rfind("\x1b[?80l", start);
  const bool displayMode = set != std::string::npos && (reset == std::string::npos || reset < set);
  EXPECT_LT(bytes.rfind("\x1b[H", start), start) << "from the top left";
  const DecodedSixel image = decodeSixel(bytes.substr(start, end + 2 - start));
  ShownSixel shown{image.width, image.height, 0};
  if (!displayMode) {
    const int bands = (image.height + 5) / 6 * 6;
    const int cursorRow = (bands + terminal.cellHeight - 1) / terminal.cellHeight + 1;
    shown.rowsScrolled = std::max(0, cursorRow - rows);
  }
  return shown;
}

TEST(SixelPicture, FitsTheTextAreaAndScrollsNothingInEachTerminal) {
  const SixelTerminal terminals[] = {
      {"mlterm", 10, 19, 2},
      {"Konsole", 8, 17, 0},
      {"xterm -ti vt340", 6, 13, 2},
      {"no display mode, 20-pixel cells", 10, 20, 0}};  // 4 pixels over at 24 rows
  for (const SixelTerminal& terminal : terminals) {
    for (const int rows : {25, 24}) {
      TerminalCapabilities caps;
      caps.sixel = true;
      caps.cellWidth = terminal.cellWidth;
      caps.cellHeight = terminal.cellHeight;
      caps.sixelDisplayMode = terminal.displayModeAnswer;
      RenderOptions render;
      render.rows = rows;
      GraphicsPainter painter(pictureOptionsFor(caps, render));
      for (const Screen& screen : {policeCar(), rocket()}) {
        const std::string bytes = painter.paint(screen, true);
        const ShownSixel shown = showOn(terminal, bytes, rows);
        SCOPED_TRACE(std::string(terminal.name) + ", mode " + std::to_string(screen.mode) + ", " +
                     std::to_string(rows) + " rows");
        EXPECT_EQ(shown.width, 80 * terminal.cellWidth);
        EXPECT_LE(shown.height, rows * terminal.cellHeight);
        EXPECT_GT(shown.height, (rows - 2) * terminal.cellHeight) << "nearly all of it";
        EXPECT_EQ(shown.rowsScrolled, 0);
        if (shown.rowsScrolled == 0) {
          EXPECT_EQ(rowsLeftInTheTerminalsBackground(terminal, bytes, render, shown.height),
                    std::vector<int>{})
              << "what the image leaves of the text area is black";
        }
        // The mode is put back as the terminal had it.
        EXPECT_EQ(bytes.find("\x1b[?80h") != std::string::npos, terminal.displayModeAnswer == 2);
        EXPECT_EQ(bytes.ends_with("\x1b[?80l"), terminal.displayModeAnswer == 2);
      }
    }
  }
  // Without the size of a cell the picture could be larger than the text area: Braille dots.
  TerminalCapabilities unsized;
  unsized.sixel = true;
  EXPECT_EQ(pictureOptionsFor(unsized, RenderOptions{}).protocol, PictureProtocol::Braille);
}

TEST(KittyPicture, Base64) {
  EXPECT_EQ(base64("Man"), "TWFu");
  EXPECT_EQ(base64("Ma"), "TWE=");
  EXPECT_EQ(base64("M"), "TQ==");
  EXPECT_EQ(base64(""), "");
  // The explicit length keeps the zero byte in the view. The six-bit groups are 63, 63, 56 and 0.
  EXPECT_EQ(base64(std::string_view("\xff\xfe\x00", 3)), "//4A");
}

// Gathers six bits a digit and gives out a byte once eight are there. For "TWE=", T and W make
// 1238, and 1238 >> 4 is 77, 'M'; E then completes 'a'. The '=' is skipped and the two bits left
// over are dropped.
std::string fromBase64(const std::string& text) {
  std::string out;
  int bits = 0, value = 0;
  for (char c : text) {
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto pos = digits.find(c);
    if (pos == std::string::npos) continue;
    value = (value << 6) | static_cast<int>(pos);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // Bits already given out remain above the new byte in value, so the mask is needed.
      out += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return out;
}

struct KittyPieces {
  std::vector<std::string> controls;
  std::string data;  // the base64 of all pieces
};

KittyPieces splitKitty(const std::string& image) {
  // Each piece: ESC _ G <control> ; <base64> ESC backslash.
  KittyPieces pieces;
  for (std::size_t at = 0; at < image.size();) {
    EXPECT_EQ(image.compare(at, 3, "\x1b_G"), 0);
    const auto semicolon = image.find(';', at);
    const auto end = image.find("\x1b\\", at);
    // Without this break, the npos results would go into the substr lengths and the next position.
    if (semicolon == std::string::npos || end == std::string::npos) {
      ADD_FAILURE() << "an unfinished piece";
      break;
    }
    // The 3 skips ESC _ G. In a piece starting at 0 with control "m=1", the semicolon is at 6, so
    // three characters are taken.
    pieces.controls.push_back(image.substr(at + 3, semicolon - at - 3));
    const std::string piece = image.substr(semicolon + 1, end - semicolon - 1);
    EXPECT_LE(piece.size(), 4096u);
    pieces.data += piece;
    at = end + 2;
  }
  return pieces;
}

/// The pixels as the terminal gets them back.
std::vector<Bytef> unpackKitty(const std::string& base64Data, std::size_t pixels) {
  const std::string packed = fromBase64(base64Data);
  std::vector<Bytef> rgb(pixels * 3);
  // Holds the buffer's room before the call and the unpacked length after it, so data that is too
  // short is caught below.
  uLongf size = rgb.size();
  EXPECT_EQ(uncompress(rgb.data(), &size, reinterpret_cast<const Bytef*>(packed.data()),
                       static_cast<uLong>(packed.size())),
            Z_OK);
  EXPECT_EQ(size, rgb.size());
  return rgb;
}

// Needs three bytes in rgb for each pixel. A failed ASSERT leaves only this helper, not the test
// that called it.
void expectSameColours(const Framebuffer& pixels, const std::vector<Bytef>& rgb) {
  for (std::size_t i = 0; i < pixels.pixels().size(); ++i) {
    const Rgb want = kPcPalette[pixels.pixels()[i]];
    ASSERT_EQ((Rgb{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]}), want) << i;
  }
}

TEST(KittyPicture, CompressedRgbOfTheExactColoursOnTheGivenCells) {
  const Screen screen = rocket();
  const std::string image = encodeKitty(screen.pixels, 7, 80, 25);
  EXPECT_TRUE(image.starts_with("\x1b_Ga=T,f=24,o=z,q=2,C=1,z=-1,i=7,s=640,v=480,c=80,r=25"));
  const KittyPieces pieces = splitKitty(image);
  expectSameColours(screen.pixels, unpackKitty(pieces.data, 640 * 480));
  EXPECT_LT(image.size(), 40'000u) << "compressed, not 1.2 MB of RGBA";
  EXPECT_EQ(deleteKittyImage(7), "\x1b_Ga=d,d=I,i=7,q=2\x1b\\");
}

TEST(KittyPicture, ALargeImageGoesInPiecesThatSayWhetherMoreFollow) {
  Framebuffer noise(640, 350);
  // A fixed seed gives the same noise on each run. Sixteen random colours hardly compress below
  // four bits a pixel, about 112,000 bytes here, which is far more than one piece holds.
  std::uint32_t state = 12345;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      state = state * 1103515245u + 12345u;
      // Takes bits 16 to 19, because the lowest bits of such a generator repeat in short cycles.
      noise.set(x, y, static_cast<std::uint8_t>((state >> 16) & 15));
    }
  }
  const KittyPieces pieces = splitKitty(encodeKitty(noise, 1, 80, 25));
  ASSERT_GT(pieces.controls.size(), 2u);
  EXPECT_TRUE(pieces.controls.front().ends_with(",m=1"));
  // Only the first piece carries the image's keys; those between it and the last say just that
  // more follows.
  for (std::size_t i = 1; i + 1 < pieces.controls.size(); ++i) {
    EXPECT_EQ(pieces.controls[i], "m=1");
  }
  EXPECT_EQ(pieces.controls.back(), "m=0");
  expectSameColours(noise, unpackKitty(pieces.data, 640 * 350));
}

TEST(BraillePicture, DotsInTheCellsMostCommonColourAndTheTextReadable) {
  const Screen car = policeCar();
  const CellPicture cells = braillePicture(car, 25);
  // Mode 9 has 8 x 14 cells: cell (r, c) covers x 8(c-1).., y 14(r-1)..
  EXPECT_EQ(cells.at(12, 42), (PictureCell{0x28FF, 4})) << "inside the body: every dot, red";
  // An empty cell is a plain space, not the braille character without dots, 0x2800.
  EXPECT_EQ(cells.at(1, 1), (PictureCell{U' ', 0}));
  // The road: a thin green line lights some dots of its cells, never all.
  const PictureCell road = cells.at(14, 51);  // x 400..407, y 182..195
  EXPECT_EQ(road.colour, 2);
  EXPECT_GT(road.ch, 0x2800u);
  EXPECT_LT(road.ch, 0x28FFu);

  const Screen launch = rocket();
  // Row 13 starts at y 12 * 16 = 192. A cell is 480 / 25 = 19.2 pixels high, so ten cells lie
  // above it and it lands on row 11.
  const CellPicture shown = braillePicture(launch, 25);
  // Mode 12's text rows land on the cell rows they fall in: row 13 on row 11.
  EXPECT_EQ(shown.at(11, 43), (PictureCell{U'N', 15}));
  EXPECT_EQ(shown.at(11, 46), (PictureCell{U'a', 15}));
  EXPECT_EQ(shown.at(1, 2), (PictureCell{U'Ä', 14}));
  EXPECT_EQ(shown.at(16, 40), (PictureCell{U'V', 2}));
  // With 30 rows a cell is 16 pixels high, like a text row, so row 13 stays where it was.
  const CellPicture tall = braillePicture(launch, 30);
  EXPECT_EQ(tall.at(13, 43), (PictureCell{U'N', 15}));
}

TEST(BraillePicture, ThinLightLinesStayAndTheLabelsRowsBelowStayClean) {
  // The wheels' white lower arcs, under the red body's bottom edge (y 175), meet the body in one
  // cell row and the green road in the next (25 rows), or both in one (24): every cell an arc
  // crosses shows the wheel.
  const Screen car = policeCar();
  for (const int rows : {25, 24}) {
    const CellPicture cells = braillePicture(car, rows);
    for (int y = 176; y < 200; ++y) {
      for (int x = 280; x < 390; ++x) {
        if (car.pixels.at(x, y) != 15) continue;
        const PictureCell wheel = cells.at(y * rows / car.pixels.height() + 1, x / 8 + 1);
        EXPECT_EQ(wheel.colour, 15) << rows << " rows, pixel " << x << "," << y;
        EXPECT_NE(wheel.ch, U' ');
      }
    }
  }
  // Mode 12's text rows straddle two cell rows: the rest of the glyphs lights no dots.
  const CellPicture launch = braillePicture(rocket(), 25);
  for (int col = 1; col <= 80; ++col) {
    EXPECT_EQ(launch.at(2, col), PictureCell{}) << "under the heading, column " << col;
  }
  for (int col = 40; col < 40 + 6; ++col) {
    EXPECT_EQ(launch.at(17, col), PictureCell{}) << "under VIuuHh, column " << col;
  }
  EXPECT_EQ(launch.at(8, 44), (PictureCell{0x28FF, 11})) << "a fill stays filled";
}

TEST(BraillePicture, PaintsEveryRowFromTheLeftInTheGivenColours) {
  CellPicture picture(2);
  picture.at(1, 3) = {0x2801, 4};
  picture.at(2, 80) = {U'A', 15};
  std::array<std::string, 16> colours;
  for (int i = 0; i < 16; ++i) colours[i] = std::to_string(30 + i % 8);
  const std::string bytes = paintCellPicture(picture, colours, "40");
  // The blank after the dots gets no colour code of its own: a space shows only the background,
  // which stays 40.
  EXPECT_TRUE(bytes.starts_with("\x1b[1;1H\x1b[30;40m  \x1b[34;40m\u2801 "));
  EXPECT_NE(bytes.find("\x1b[2;1H\x1b[30;40m"), std::string::npos);
  EXPECT_NE(bytes.find("\x1b[37;40mA\x1b[0m"), std::string::npos);
}

TEST(GraphicsPainter, SendsAPictureOnceUntilItChangesAndTakesItOffAgain) {
  for (auto protocol : {PictureProtocol::Sixel, PictureProtocol::Kitty, PictureProtocol::Braille}) {
    GraphicsConsole g;
    GraphicsPainter painter(PictureOptions{protocol, 25, 0, 0, {}, "40"});
    EXPECT_EQ(painter.leave(), "") << "nothing shown yet";
    g.console.setScreenMode(9);
    g.console.drawMacro("C4R50");
    const std::string first = painter.paint(g.console.screen(), false);
    EXPECT_TRUE(first.starts_with("\x1b[0m\x1b[2J"));
    EXPECT_EQ(painter.paint(g.console.screen(), false), "") << "unchanged";
    // The second argument forces a full send even though the screen is the same.
    EXPECT_NE(painter.paint(g.console.screen(), true), "") << "the terminal showed something else";
    g.console.printText("x");
    const std::string update = painter.paint(g.console.screen(), false);
    EXPECT_FALSE(update.empty());
    EXPECT_FALSE(update.starts_with("\x1b[0m\x1b[2J")) << "an update paints over the picture";
    const std::string off = painter.leave();
    EXPECT_TRUE(off.ends_with("\x1b[0m\x1b[2J"));
    // Only kitty has an image to delete by its id before the screen is cleared.
    EXPECT_EQ(off.starts_with("\x1b_Ga=d"), protocol == PictureProtocol::Kitty);
  }
}

TEST(GraphicsPainter, TheTerminalRendererShowsThePictureAndRepaintsTheTextAfterIt) {
  GraphicsConsole g;
  TerminalRenderer renderer(RenderOptions{});
  TerminalCapabilities caps;
  caps.kittyGraphics = true;
  GraphicsPainter painter(pictureOptionsFor(caps, renderer.options()), &renderer);
  renderer.setPicturePainter(&painter);
  g.console.setColor(15, 1);
  g.console.printLine("ENNEN");
  // Puts text on the terminal first, so the renderer has an earlier text screen behind it when the
  // picture comes and goes.
  renderer.render(g.console.screen(), true);

  drawPoliceCar(g.console);
  const std::string picture = renderer.render(g.console.screen(), true);
  EXPECT_NE(picture.find("\x1b_Ga=T"), std::string::npos);
  EXPECT_EQ(renderer.render(g.console.screen(), true), "") << "nothing new to show";

  g.console.setScreenMode(0);
  g.console.printLine("JÄLKEEN");
  const std::string text = renderer.render(g.console.screen(), true);
  // The image must go and the screen be cleared before the new text is written, or the clearing
  // would wipe that text.
  EXPECT_TRUE(text.starts_with(deleteKittyImage(1) + "\x1b[0m\x1b[2J"));
  EXPECT_NE(text.find("J\u00c4LKEEN"), std::string::npos);
}

}  // namespace
}  // namespace jorkki
