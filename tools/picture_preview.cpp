// Shows the game's line pictures outside the game, for a person checking how they look:
//   picture_preview police|rocket sixel|kitty [CELLWIDTHxCELLHEIGHT]
//   picture_preview police|rocket braille [ROWS]
//   picture_preview police|rocket png FILE
//   picture_preview title png FILE
//   picture_preview screen png FILE [STEP...]
// The picture is drawn headless (its tones are skipped) and written to standard output in the
// chosen form, or to FILE as a PNG. "title" is the game's title screen, the text screen drawn
// with the VGA's 8 x 16 glyphs. "screen" plays the game headless from the intro, one STEP at
// each wait that a key can end ("." a key, "~" letting the time pass, anything else a typed
// answer and Enter; tones and pauses pass by themselves, as they do for a player), and draws the
// screen it stands at when the steps run out: any screen of the game, as the PC showed it.
// A step "!" stops at the wait it comes to instead, to draw what a tone or a pause shows.
// "--lang CODE" first plays the game in that language ("title" and "screen").
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "console/palette.h"
#include "frontends/headless/game_run.h"
#include "frontends/headless/headless_display.h"
#include "frontends/headless/png_image.h"
#include "frontends/pictures/braille_picture.h"
#include "frontends/pictures/kitty_picture.h"
#include "frontends/pictures/sixel_picture.h"
#include "frontends/vga/screen_pixels.h"
#include "scenes/line_pictures.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: picture_preview police|rocket sixel|kitty [CELLWIDTHxCELLHEIGHT]\n"
               "       picture_preview police|rocket braille [ROWS]   (ROWS: 25 or 24)\n"
               "       picture_preview police|rocket png FILE\n"
               "       picture_preview [--lang CODE] title png FILE\n"
               "       picture_preview [--lang CODE] screen png FILE [STEP...]   (STEP: . key, ~ "
               "time, ! stop, else an answer)\n");
  return 2;
}

std::string braille(const jorkki::Screen& screen, int rows) {
  std::array<std::string, 16> colours;
  for (int i = 0; i < 16; ++i) {
    const jorkki::Rgb& c = jorkki::kPcPalette[i];
    colours[i] =
        "38;2;" + std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b);
  }
  return "\x1b[2J" + jorkki::paintCellPicture(jorkki::braillePicture(screen, rows), colours, "40") +
         "\x1b[" + std::to_string(rows + 1) + ";1H";
}

int gameScreen(int argc, char** argv, const jorkki::Catalog* catalog) {
  if (argc < 4 || std::string_view(argv[2]) != "png") return usage();
  jorkki::GameRun run;  // with no steps it stops at the main menu's question
  run.console.setCatalog(catalog);
  run.playFromStartFollowing(std::vector<std::string>(argv + 4, argv + argc));
  const jorkki::Screen& shown = run.display.lastScreen();
  const jorkki::Framebuffer pixels =
      shown.mode == 0 ? jorkki::textScreenPixels(shown.text) : shown.pixels;
  if (!jorkki::writePng(pixels, argv[3])) {
    std::fprintf(stderr, "picture_preview: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const jorkki::Catalog* catalog = nullptr;
  if (argc >= 3 && std::string_view(argv[1]) == "--lang") {
    if (!jorkki::isKnownLanguage(argv[2])) return usage();
    catalog = jorkki::findCatalog(argv[2]);
    argc -= 2;
    argv += 2;
  }
  if (argc < 3) return usage();
  const std::string_view picture = argv[1];
  const std::string_view form = argv[2];
  if (picture == "title") return argc == 4 ? gameScreen(argc, argv, catalog) : usage();
  if (picture == "screen") return gameScreen(argc, argv, catalog);
  if (catalog) return usage();  // the line pictures have no words
  if (picture != "police" && picture != "rocket") return usage();

  jorkki::HeadlessDisplay display;
  jorkki::ScriptedRandom random;
  jorkki::RecordingCommandRunner runner;
  jorkki::Console console(display, random, runner);
  if (picture == "police") {
    jorkki::drawPoliceCar(console);
  } else {
    jorkki::drawRocket(console);
  }
  const jorkki::Screen& screen = console.screen();

  std::string out;
  if (form == "png") {
    if (argc != 4) return usage();
    if (!jorkki::writePng(screen.pixels, argv[3])) {
      std::fprintf(stderr, "picture_preview: cannot write %s\n", argv[3]);
      return 1;
    }
    return 0;
  }
  if (form == "sixel") {
    // Given the terminal's cell size, the image covers 80 x 25 cells exactly.
    int cellWidth = 0, cellHeight = 0;
    if (argc == 4 && std::sscanf(argv[3], "%dx%d", &cellWidth, &cellHeight) != 2) return usage();
    out = "\x1b[2J\x1b[H" +
          jorkki::SixelEncoder().encode(screen.pixels, 80 * cellWidth, 25 * cellHeight);
  } else if (form == "kitty") {
    out = "\x1b[2J\x1b[H" + jorkki::encodeKitty(screen.pixels, 1, 80, 25) + "\x1b[26;1H";
  } else if (form == "braille") {
    // At 24 rows the cells are taller and lines meet in them that 25 rows keep apart.
    const std::string_view rows = argc == 4 ? argv[3] : "25";
    if (rows != "25" && rows != "24") return usage();
    out = braille(screen, rows == "24" ? 24 : 25);
  } else {
    return usage();
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
