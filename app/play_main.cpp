// PLAY FILE: shows one animation in the terminal. The game starts it through the shell for its
// intro, its deaths and its ending; a person can run it too, to watch or to check a file.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/display.h"
#include "frontends/terminal/terminal_display.h"
#include "player/loading.h"
#include "player/playback.h"
#include "player/visible_bytes.h"

namespace {

using namespace jorkki::anim;

constexpr int kFileProblem = 1;
constexpr int kUsage = 2;

void say(const std::string& line) {
  const std::string message = "PLAY: " + line + "\n";
  std::fwrite(message.data(), 1, message.size(), stderr);
}

int usage() {
  std::fprintf(stderr,
               "usage: PLAY FILE          show the animation FILE (a key ends it)\n"
               "       PLAY --check FILE  only read FILE and say how long it plays\n");
  return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !check) return usage();
  const std::string_view name = argv[argc - 1];
  if (!check && name.starts_with("-")) return usage();

  const auto animation = loadAnimation(std::filesystem::current_path(), name, say);
  if (!animation) return kFileProblem;
  if (check) {
    std::printf("%s: plays %.1f s\n", visibleBytes(name).c_str(),
                static_cast<double>(animation->totalMs) / 1000.0);
    return 0;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    say("needs a terminal to play in (standard input and output)");
    return kUsage;
  }
  try {
    // The classic keyboard, whatever the terminal offers: Ctrl+C ends the animation and the
    // game goes on, in every terminal. Told Ctrl alone (the kitty keyboard protocol), PLAY
    // would end on it, and the C after it would reach the game waiting behind it as a Break.
    jorkki::TerminalSettings settings = jorkki::TerminalSettings::fromEnvironment();
    settings.kittyKeyboard = false;
    jorkki::TerminalDisplay terminal(STDIN_FILENO, STDOUT_FILENO, settings);
    play(*animation, terminal);
    terminal.finish();
  } catch (const jorkki::ProgramExit& exit) {  // the terminal went away
    return exit.status;
  } catch (const std::exception& error) {  // the terminal is already restored here
    say(error.what());
    return kUsage;
  }
  return 0;
}
