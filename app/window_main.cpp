// jorkki-window: the game in a window of its own, started by `jorkki --window`.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/paths.h"
#include "app/saved_game.h"
#include "frontends/audio/speaker.h"
#include "frontends/window/pty_command_runner.h"
#include "frontends/window/window_display.h"
#include "os/posix/complaint_keeping_runner.h"

int main(int argc, char** argv) {
  using namespace jorkki;
  const bool startAnew = argc == 2 && std::string_view(argv[1]) == "--new";
  if (argc > 2 || (argc == 2 && !startAnew)) {
    std::fputs("usage: jorkki-window [--new] (started by 'jorkki --window')\n", stderr);
    return 2;
  }
  // What the animations' shell or player said, and what could not be kept, is told once the
  // window is gone.
  std::vector<std::string> complaints, notes;
  int status = 2;
  try {
    // The speaker outlives the display, which uses it to its very end.
    Speaker speaker;
    WindowDisplay display;
    display.setToneOutput(&speaker);
    // jorkki --window passes the language on as the setting.
    const std::string language = chooseLanguage(CommandLine{}, std::getenv("JORKKI_LANG"));
    RunnerPerLanguage pty([&display](const std::string& code) {
      return std::make_unique<PtyCommandRunner>(display, playerDirectory(),
                                                animationDirectoryFor(code));
    });
    ComplaintKeepingRunner runner(pty);
    // A person plays in a window: the game is always kept.
    const Keeping keeping = keepingFor(true, startAnew, std::getenv("JORKKI_STATE_DIR"),
                                       std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    status = playKept(
        display, runner, language, keeping,
        [&pty](const Catalog* catalog) { pty.use(catalog ? catalog->language : kFinnish); },
        [&notes](const std::string& note) { notes.push_back(note); });
    if (status == 0) display.holdLastScreen();
    complaints = runner.complaints();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "jorkki: %s\n", error.what());
  }
  ComplaintKeepingRunner::sayComplaints(complaints, stderr);
  for (const std::string& note : notes) std::fprintf(stderr, "jorkki: %s\n", note.c_str());
  return status;
}
