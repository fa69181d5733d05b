#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/catalog.h"

namespace jorkki {
namespace {

// Callers list just the arguments and the program name is put in front here. No null pointer
// follows the last argument, so the count alone marks the end.
CommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "jorkki");
  return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ActionsAndTheirOptions) {
  using Action = CommandLine::Action;
  const struct {
    std::vector<const char*> args;
    Action action;
    bool plain;
    bool window = false;
    bool startAnew = false;
  } cases[] = {
      {{}, Action::Play, false},
      {{"--plain"}, Action::Play, true},
      {{"--window"}, Action::Play, false, true},
      {{"--plain", "--window"}, Action::Error, true, true},
      {{"--help"}, Action::Help, false},
      {{"-h"}, Action::Help, false},
      {{"--version"}, Action::Version, false},
      {{"--plain", "--help"}, Action::Help, true},
      {{"--colour"}, Action::Error, false},
      {{"-x"}, Action::Error, false},
      {{"anima1.anm"}, Action::Error, false},
      {{"--plain", "--nope"}, Action::Error, true},
      {{"--new"}, Action::Play, false, false, true},
      {{"--window", "--new"}, Action::Play, false, true, true},
  };
  for (const auto& c : cases) {
    const CommandLine line = parse(c.args);
    EXPECT_EQ(line.action, c.action) << (c.args.empty() ? "(none)" : c.args.back());
    EXPECT_EQ(line.plain, c.plain) << (c.args.empty() ? "(none)" : c.args.back());
    EXPECT_EQ(line.window, c.window) << (c.args.empty() ? "(none)" : c.args.back());
    EXPECT_EQ(line.startAnew, c.startAnew) << (c.args.empty() ? "(none)" : c.args.back());
  }
}

TEST(CommandLineTest, AWrongLineIsNamedAndPointsToTheHelp) {
  // A leading dash decides the wording: --colour is an unknown option, x an unexpected argument.
  EXPECT_EQ(usageError(parse({"--colour"})),
            "jorkki: unknown option '--colour'\nTry 'jorkki --help' for more information.\n");
  EXPECT_EQ(usageError(parse({"x"})),
            "jorkki: unexpected argument 'x'\nTry 'jorkki --help' for more information.\n");
  EXPECT_TRUE(versionText().starts_with("jorkki " JORKKI_TEST_VERSION "\n"));
  // The message names the two options in a fixed order, although --window came first on this line.
  EXPECT_EQ(usageError(parse({"--window", "--plain"})),
            "jorkki: --plain and --window cannot be used together\n"
            "Try 'jorkki --help' for more information.\n");
  EXPECT_TRUE(helpText().starts_with("Usage: jorkki [--plain | --window] [--lang fi"));
}

TEST(CommandLineTest, TheLanguageComesFromTheLineThenTheSettingNeverTheLocale) {
  // A null setting stands for one that is not set. Null, empty and unknown settings all lead to
  // fi.
  const struct {
    std::vector<const char*> args;
    const char* setting;
    const char* language;
  } cases[] = {
      {{}, nullptr, "fi"},
      {{}, "", "fi"},
      {{}, "xx", "fi"},  // a setting the game does not know is passed over
      {{}, "fi", "fi"},
      {{"--lang", "fi"}, "xx", "fi"},
      {{"--lang=fi", "--plain"}, nullptr, "fi"},
  };
  for (const auto& c : cases) {
    const CommandLine line = parse(c.args);
    ASSERT_EQ(line.action, CommandLine::Action::Play);
    EXPECT_EQ(chooseLanguage(line, c.setting), c.language) << (c.setting ? c.setting : "-");
  }
  // For each built-in catalog, the line's language is chosen over the setting, and the setting
  // counts when the line names none.
  for (const auto& c : builtInCatalogs()) {
    const std::string code(c.language);
    EXPECT_EQ(chooseLanguage(parse({"--lang", code.c_str()}), "fi"), code);
    EXPECT_EQ(chooseLanguage(parse({}), code.c_str()), code);
  }
}

TEST(CommandLineTest, TheHelpNamesEveryLanguageByItsPoFilesNameAndItsCode) {
  const std::string help = helpText();
  EXPECT_NE(help.find("Finnish (fi)"), std::string::npos) << help;
  for (const auto& c : builtInCatalogs()) {
    EXPECT_FALSE(c.name.empty()) << c.language;
    const std::string named = std::string(c.name) + " (" + std::string(c.language) + ")";
    EXPECT_NE(help.find(named), std::string::npos) << help;
  }
}

TEST(CommandLineTest, EveryLineOfTheHelpEndsByColumn79) {
  // Read in the 80-column terminal the game itself needs, a longer line wraps.
  const std::string help = helpText();
  std::size_t start = 0;
  while (start < help.size()) {
    const std::size_t end = help.find('\n', start);
    const std::string line = help.substr(start, end - start);
    std::size_t columns = 0;
    for (unsigned char ch : line) columns += (ch & 0xc0) != 0x80;  // UTF-8: one per character
    EXPECT_LE(columns, 79u) << line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

TEST(CommandLineTest, ALanguageTheGameLacksIsAnError) {
  EXPECT_EQ(parse({"--lang", "xx"}).action, CommandLine::Action::Error);
  EXPECT_TRUE(
      usageError(parse({"--lang", "xx"})).starts_with("jorkki: no language 'xx' in this game: fi"));
  EXPECT_TRUE(usageError(parse({"--lang"})).starts_with("jorkki: --lang needs a language: fi"));
}

}  // namespace
}  // namespace jorkki
