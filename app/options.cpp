#include "app/options.h"

#include <string_view>

namespace jorkki {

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

std::string helpText() {
  return "Usage: jorkki [--plain | --window]\n"
         "Jorkki Pölhölläinen: Aurinkorasvaretki, a text adventure in Finnish.\n"
         "Type the number of your choice and press Enter; Ctrl+C quits at once.\n"
         "\n"
         "  --plain     play line by line on standard input and output, without colours\n"
         "              or pictures (for a screen reader, a pipe or a script)\n"
         "  --window    play in a window of its own, as the PC showed the game, with sound;\n"
         "              Alt+Enter switches to the full screen and back\n"
         "  -h, --help  show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "With TERM=dumb, or a terminal that cannot place the cursor, the game plays line by\n"
         "line by itself. Settings: JORKKI_COLORS, JORKKI_CHARSET, JORKKI_GRAPHICS,\n"
         "JORKKI_REP, JORKKI_QUERY, JORKKI_KITTY_KEYS, JORKKI_MUTE, JORKKI_DATA_DIR;\n"
         "see jorkki(6).\n";
}

std::string versionText() {
  return "jorkki " JORKKI_VERSION
         "\n"
         "The PC glyphs are drawn from VileR's fonts-pc faces, under CC BY-SA 4.0.\n";
}

std::string usageError(const CommandLine& commandLine) {
  return "jorkki: " + commandLine.error + "\nTry 'jorkki --help' for more information.\n";
}

}  // namespace jorkki
