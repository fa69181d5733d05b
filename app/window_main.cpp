// jorkki-window: the game in a window of its own, started by `jorkki --window`.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/paths.h"
#include "console/random.h"
#include "frontends/audio/speaker.h"
#include "frontends/window/pty_command_runner.h"
#include "frontends/window/window_display.h"
#include "os/posix/complaint_keeping_runner.h"
#include "shell/game_loop.h"

int main(int argc, char**) {
  using namespace jorkki;
  if (argc > 1) {
    std::fputs("usage: jorkki-window (started by 'jorkki --window')\n", stderr);
    return 2;
  }
  // What the animations' shell or player said is told once the window is gone.
  std::vector<std::string> complaints;
  int status = 2;
  try {
    // The speaker outlives the display, which uses it to its very end.
    Speaker speaker;
    WindowDisplay display;
    display.setToneOutput(&speaker);
    ClockSeededRandom random;
    // jorkki --window passes the language on as the setting.
    const std::string language = chooseLanguage(CommandLine{}, std::getenv("JORKKI_LANG"));
    PtyCommandRunner pty(display, playerDirectory(), animationDirectoryFor(language));
    ComplaintKeepingRunner runner(pty);
    status = play(display, random, runner, findCatalog(language));
    if (status == 0) display.holdLastScreen();
    complaints = runner.complaints();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "jorkki: %s\n", error.what());
  }
  ComplaintKeepingRunner::sayComplaints(complaints, stderr);
  return status;
}
