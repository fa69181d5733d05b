// The command line: the game takes no arguments to play; a few options for the rest.
#pragma once

#include <string>

namespace jorkki {

struct CommandLine {
  enum class Action { Play, Help, Version, Error } action = Action::Play;
  bool plain = false;      // line by line on standard input and output
  bool window = false;     // in a window of its own (the jorkki-window program)
  bool startAnew = false;  // --new: a new game without asking, one left unfinished set aside
  std::string language;    // --lang: a language code, or empty where the line names none
  std::string error;       // for Action::Error: what was wrong, for the message
};

CommandLine parseCommandLine(int argc, const char* const* argv);

/// The game's language: --lang, else JORKKI_LANG (`setting`, may be null) where it names a
/// language the game has, else Finnish. The computer's locale never decides: this is a
/// Finnish game, and most computers say English whoever sits at them.
std::string chooseLanguage(const CommandLine& commandLine, const char* setting);

std::string helpText();
std::string versionText();
/// The short message for a command line that is wrong (exit status 2).
std::string usageError(const CommandLine& commandLine);

}  // namespace jorkki
