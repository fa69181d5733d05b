// The game: the terminal front end over the core, or the plain one, line by line, or the
// window program in its place.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frontend_choice.h"
#include "app/options.h"
#include "app/paths.h"
#include "app/saved_game.h"
#include "frontends/audio/speaker.h"
#include "frontends/pictures/graphics_painter.h"
#include "frontends/plain/plain_display.h"
#include "frontends/plain/typed_break.h"
#include "frontends/terminal/terminal_display.h"
#include "os/posix/complaint_keeping_runner.h"
#include "os/posix/shell_runner.h"

namespace {

using namespace jorkki;

/// Room for the most text a wait of the line-by-line game tells, many times over.
constexpr std::size_t kScreenfuls = 64 * 1024;

Keeping keepingOf(const CommandLine& commandLine, bool inputIsTerminal) {
  return keepingFor(inputIsTerminal, commandLine.startAnew, std::getenv("JORKKI_STATE_DIR"),
                    std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

void sayNotes(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) std::fprintf(stderr, "jorkki: %s\n", note.c_str());
}

int playInTerminal(const std::string& language, const Keeping& keeping) {
  // What could not be kept is said once the terminal is the shell's again.
  std::vector<std::string> notes;
  try {
    // The speaker and the painter outlive the display, which uses them to its very end.
    Speaker speaker;
    GraphicsPainter pictures;
    TerminalDisplay display(STDIN_FILENO, STDOUT_FILENO, TerminalSettings::fromEnvironment());
    display.setToneOutput(&speaker);
    pictures.configure(pictureOptionsFor(display.capabilities(), display.renderer().options()),
                       &display.renderer());
    display.renderer().setPicturePainter(&pictures);
    RunnerPerLanguage shell([](const std::string& code) {
      return std::make_unique<ShellCommandRunner>(playerDirectory(), animationDirectoryFor(code));
    });
    ComplaintKeepingRunner runner(shell);
    const int status = playKept(
        display, runner, language, keeping,
        [&shell](const Catalog* catalog) { shell.use(catalog ? catalog->language : kFinnish); },
        [&notes](const std::string& note) { notes.push_back(note); });
    display.finish();
    runner.sayComplaints(stderr);
    sayNotes(notes);
    return status;
  } catch (const ProgramExit& exit) {  // the terminal went away while starting
    sayNotes(notes);
    return exit.status;
  } catch (const std::exception& error) {  // the terminal is already restored here
    sayNotes(notes);
    std::fprintf(stderr, "jorkki: %s\n", error.what());
    return 1;
  }
}

int playLineByLine(const std::string& language, const Keeping& keeping) {
  // Each screen reaches a terminal in one write, as the display hands it over, not a line at a
  // time: a screen reader speaks a write as it comes, and the lines of one screen written one
  // by one were partly left unspoken.
  std::setvbuf(stdout, nullptr, _IOFBF, kScreenfuls);
  // Ctrl+C typed at the terminal the answers come from is the Break key, as in the terminal.
  std::optional<TypedBreak> typedBreak;
  try {
    if (isatty(STDIN_FILENO)) typedBreak.emplace(STDIN_FILENO);
  } catch (const std::exception&) {
    // No pipe to note it in: Ctrl+C ends the game by its signal, as any program.
  }
  // Without a terminal that echoes them, the answers are printed behind their prompts.
  PlainDisplay display(std::cin, std::cout,
                       PlainOptions{.realTime = true,
                                    .echoAnswers = !isatty(STDIN_FILENO),
                                    .typedBreak = typedBreak ? &*typedBreak : nullptr});
  AnnouncingCommandRunner runner(display);
  // Line by line, what could not be kept is said as it happens: at the start, as a rule.
  int status = playKept(
      display, runner, language, keeping, [](const Catalog*) {},
      [](const std::string& note) { std::fprintf(stderr, "jorkki: %s\n", note.c_str()); });
  try {
    display.finish();
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  if (const std::optional<int> error = display.writeError()) {
    std::fprintf(stderr, "jorkki: cannot write the output: %s\n", std::strerror(*error));
  } else if (display.inputEnded()) {
    std::fputs("jorkki: the input ended before the game did\n", stderr);
  }
  return status;
}

/// The window is a program of its own, so that SDL is never mapped into a game in a terminal.
int playInWindow(const std::string& language, bool startAnew) {
  const std::string program = windowProgram();
  if (program.empty()) {
    std::fprintf(stderr, "jorkki: the window is not installed (jorkki-window is missing)\n");
    return 2;
  }
  // The language goes to the window program as the setting; --new as its one option.
  setenv("JORKKI_LANG", language.c_str(), 1);
  char newOption[] = "--new";
  char* windowArgv[] = {const_cast<char*>(program.c_str()), startAnew ? newOption : nullptr,
                        nullptr};
  execv(program.c_str(), windowArgv);
  std::fprintf(stderr, "jorkki: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine commandLine = parseCommandLine(argc, argv);
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      std::fputs(helpText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(versionText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Error:
      std::fputs(usageError(commandLine).c_str(), stderr);
      return 2;
    case CommandLine::Action::Play:
      break;
  }
  const std::string language = chooseLanguage(commandLine, std::getenv("JORKKI_LANG"));
  if (commandLine.window) return playInWindow(language, commandLine.startAnew);
  const Surroundings around{
      .inputIsTerminal = isatty(STDIN_FILENO) != 0,
      .outputIsTerminal = isatty(STDOUT_FILENO) != 0,
      .terminalPlacesCursor = terminalPlacesCursor(std::getenv("TERM"), STDOUT_FILENO)};
  switch (chooseFrontEnd(commandLine.plain, around)) {
    case FrontEnd::NoTerminal:
      std::fprintf(stderr,
                   "jorkki: needs a terminal to play in (standard input and output); "
                   "'jorkki --plain' plays line by line\n");
      return 2;
    case FrontEnd::Plain:
      if (!commandLine.plain) {
        std::fprintf(stderr,
                     "jorkki: this terminal cannot place the cursor (TERM=%s); "
                     "playing line by line\n",
                     std::getenv("TERM") ? std::getenv("TERM") : "");
      }
      return playLineByLine(language, keepingOf(commandLine, around.inputIsTerminal));
    case FrontEnd::Terminal:
      break;
  }
  return playInTerminal(language, keepingOf(commandLine, true));
}
