// The game: the terminal front end over the core.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "app/paths.h"
#include "console/console.h"
#include "console/external.h"
#include "console/random.h"
#include "frontends/audio/speaker.h"
#include "frontends/pictures/graphics_painter.h"
#include "frontends/terminal/terminal_display.h"
#include "scenes/game.h"
#include "shell/game_loop.h"

int main() {
  using namespace jorkki;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "jorkki: needs a terminal to play in (standard input and output)\n");
    return 2;
  }
  try {
    // The speaker and the painter outlive the display, which uses them to its very end.
    Speaker speaker;
    GraphicsPainter pictures;
    TerminalDisplay display(STDIN_FILENO, STDOUT_FILENO, TerminalSettings::fromEnvironment());
    display.setToneOutput(&speaker);
    pictures.configure(pictureOptionsFor(display.capabilities(), display.renderer().options()),
                       &display.renderer());
    display.renderer().setPicturePainter(&pictures);
    ClockSeededRandom random;
    ShellCommandRunner runner(programDirectory(), animationDirectory());
    Console console(display, random, runner);
    Game game{console, {}};
    const int status = playGame(game);
    display.finish();
    return status;
  } catch (const ProgramExit& exit) {  // the terminal went away while starting
    return exit.status;
  } catch (const std::exception& error) {  // the terminal is already restored here
    std::fprintf(stderr, "jorkki: %s\n", error.what());
    return 1;
  }
}
