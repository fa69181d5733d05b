#include "app/options.h"

#include <string_view>
#include <vector>

#include "console/catalog.h"

namespace jorkki {
namespace {

/// The codes --lang takes, the game's own Finnish first: "fi|en".
std::string languageCodes(std::string_view separator) {
  // Each separator goes in front of a catalog's code, so none trails: the one catalog "en" with ",
  // " gives "fi, en".
  std::string codes(kFinnish);
  for (const Catalog& catalog : builtInCatalogs()) {
    codes += separator;
    codes += catalog.language;
  }
  return codes;
}

/// Each language by its name and code, as its po file names it ("Finnish (fi), English (en)"),
/// in lines of the help's second column that end by column 79, however many there are.
std::string languageNames() {
  const std::string indent(14, ' ');
  std::vector<std::string> names = {"Finnish (" + std::string(kFinnish) + ")"};
  for (const Catalog& catalog : builtInCatalogs()) {
    names.push_back(std::string(catalog.name) + " (" + std::string(catalog.language) + ")");
  }
  std::string lines = indent;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string piece = names[i] + (i + 1 < names.size() ? "," : "\n");
    if (lines.size() > lineStart + indent.size() &&
        lines.size() - lineStart + 1 + piece.size() > 79) {
      lines += "\n";
      lineStart = lines.size();
      lines += indent;
    } else if (lines.size() > lineStart + indent.size()) {
      lines += ' ';
    }
    lines += piece;
  }
  return lines;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine result;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      result.action = CommandLine::Action::Help;
      return result;
    }
    if (arg == "--version") {
      result.action = CommandLine::Action::Version;
      return result;
    }
    if (arg == "--plain") {
      result.plain = true;
      continue;
    }
    if (arg == "--window") {
      result.window = true;
      continue;
    }
    if (arg == "--new") {
      result.startAnew = true;
      continue;
    }
    if (arg == "--lang" || arg.starts_with("--lang=")) {
      std::string_view code = arg.substr(std::string_view("--lang").size());
      if (code.empty() && i + 1 < argc) code = argv[++i];
      if (code.starts_with('=')) code.remove_prefix(1);
      if (!isKnownLanguage(code)) {
        result.action = CommandLine::Action::Error;
        result.error = code.empty() ? "--lang needs a language: " + languageCodes(", ")
                                    : "no language '" + std::string(code) +
                                          "' in this game: " + languageCodes(", ");
        return result;
      }
      result.language = code;
      continue;
    }
    result.action = CommandLine::Action::Error;
    result.error = arg.starts_with('-') ? "unknown option '" + std::string(arg) + "'"
                                        : "unexpected argument '" + std::string(arg) + "'";
    return result;
  }
  if (result.plain && result.window) {
    result.action = CommandLine::Action::Error;
    result.error = "--plain and --window cannot be used together";
  }
  return result;
}

// An unknown setting is passed over without a message, where an unknown --lang is an error. The
// null test has to come first, since getenv gives null for an unset variable.
std::string chooseLanguage(const CommandLine& commandLine, const char* setting) {
  if (!commandLine.language.empty()) return commandLine.language;
  if (setting && isKnownLanguage(setting)) return setting;
  return std::string(kFinnish);
}

std::string helpText() {
  return "Usage: jorkki [--plain | --window] [--lang " + languageCodes("|") +
         "] [--new]\n"
         "Jorkki Pölhölläinen: Aurinkorasvaretki, a Finnish text adventure.\n"
         "Type the number of your choice and press Enter; Ctrl+C at a question quits.\n"
         "\n"
         "  --plain     play line by line on standard input and output, without colours\n"
         "              or pictures (for a screen reader, a pipe or a script)\n"
         "  --window    play in a window of its own, as the PC showed the game, with\n"
         "              sound; Alt+Enter switches to the full screen and back\n"
         "  --lang CODE play in the language CODE; Finnish is the game's own and its\n"
         "              default, whatever the locale says. The languages:\n" +
         languageNames() +
         "  --new       start a new game without asking, the one left unfinished set\n"
         "              aside\n"
         "  -h, --help  show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "With TERM=dumb, or a terminal that cannot place the cursor, the game plays\n"
         "line by line by itself.\n"
         "\n"
         "A game is kept as it is played, answer by answer, in $XDG_STATE_HOME/jorkki\n"
         "(~/.local/state/jorkki, or JORKKI_STATE_DIR): closed or cut off, it goes on\n"
         "at the next start, which asks first. Line by line from a pipe or a file,\n"
         "a game is kept only where JORKKI_STATE_DIR is set.\n"
         "\n"
         "Settings: JORKKI_COLORS, JORKKI_CHARSET, JORKKI_GRAPHICS, JORKKI_REP,\n"
         "JORKKI_QUERY, JORKKI_KITTY_KEYS, JORKKI_MUTE, JORKKI_DATA_DIR, JORKKI_LANG\n"
         "(the language when --lang is not given), JORKKI_STATE_DIR; see jorkki(6).\n";
}

std::string versionText() {
  // JORKKI_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
  return "jorkki " JORKKI_VERSION
         "\n"
         "The PC glyphs are drawn from VileR's fonts-pc faces, under CC BY-SA 4.0.\n";
}

std::string usageError(const CommandLine& commandLine) {
  return "jorkki: " + commandLine.error + "\nTry 'jorkki --help' for more information.\n";
}

}  // namespace jorkki
