// The environment's settings and the terminal's answers, as tables.
#include "frontends/terminal/capabilities.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace jorkki {
namespace {

// Turns small hand-made tables of environment variables and terminal replies into settings and
// capabilities, and checks the outcome of each row. The environment is looked up through a
// callable, so the process's real variables play no part. Replies are folded one by one into a
// TerminalCapabilities by takeReply, and applySettings comes after them, because a setting
// overrides what the terminal said. The questions sent to the terminal are compared as text, since
// their order decides how the answers can be read.
TerminalSettings settingsFrom(const std::map<std::string, std::string>& env) {
  return TerminalSettings::from([&env](const char* name) -> const char* {
    const auto it = env.find(name);
    // The pointer goes into the map's own string, so it holds while `env` lives, which covers the
    // whole call. A name that is not in the map gives nullptr, as std::getenv does.
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

TEST(TerminalSettings, EachSettingForcesOnlyWithAWordItKnows) {
  EXPECT_EQ(settingsFrom({}).depth, std::nullopt);
  EXPECT_TRUE(settingsFrom({}).ask);
  EXPECT_EQ(settingsFrom({{"JORKKI_COLORS", "256"}}).depth, ColorDepth::Palette256);
  EXPECT_EQ(settingsFrom({{"JORKKI_COLORS", "16"}}).depth, ColorDepth::Ansi16);
  EXPECT_EQ(settingsFrom({{"JORKKI_COLORS", "lots"}}).depth, std::nullopt);
  // Compared with EXPECT_EQ because this is an optional: EXPECT_FALSE would ask whether it is
  // empty, and "forced off" and "not set" must stay apart.
  EXPECT_EQ(settingsFrom({{"JORKKI_CHARSET", "ascii"}}).utf8, false);
  EXPECT_EQ(settingsFrom({{"JORKKI_CHARSET", "utf8"}}).utf8, true);
  EXPECT_FALSE(settingsFrom({{"JORKKI_QUERY", "0"}}).ask);
  EXPECT_FALSE(settingsFrom({{"JORKKI_KITTY_KEYS", "0"}}).kittyKeyboard);
  EXPECT_EQ(settingsFrom({{"JORKKI_GRAPHICS", "kitty"}}).pictures, "kitty");
  EXPECT_EQ(settingsFrom({{"JORKKI_GRAPHICS", "png"}}).pictures, std::nullopt);
  EXPECT_EQ(settingsFrom({}).repeat, std::nullopt);
  EXPECT_EQ(settingsFrom({{"JORKKI_REP", "1"}}).repeat, true);
  EXPECT_EQ(settingsFrom({{"JORKKI_REP", "0"}}).repeat, false);
  EXPECT_EQ(settingsFrom({{"JORKKI_REP", "yes"}}).repeat, std::nullopt);
}

TEST(TerminalSettings, TheLocaleDecidesUtf8ByLcAllThenLcCtypeThenLang) {
  struct Row {
    std::map<std::string, std::string> env;
    bool utf8;
  };
  // An earlier name settles it against a later one: LC_ALL=C beats LANG=fi_FI.UTF-8, so that row
  // is false, and LC_CTYPE=C.UTF-8 beats LANG=C, so that one is true. Both spellings, UTF-8 and
  // utf8, count.
  const Row rows[] = {
      {{{"LANG", "fi_FI.UTF-8"}}, true},
      {{{"LANG", "en_US.utf8"}}, true},
      {{{"LANG", "fi_FI.ISO-8859-1"}}, false},
      {{{"LANG", "fi_FI.UTF-8"}, {"LC_ALL", "C"}}, false},
      {{{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}, true},
      {{{"LC_ALL", ""}, {"LANG", "C.UTF-8"}}, true},
      {{}, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(utf8Locale([&r](const char* name) -> const char* {
                const auto it = r.env.find(name);
                return it == r.env.end() ? nullptr : it->second.c_str();
              }),
              r.utf8);
  }
}

TEST(Capabilities, TheLinuxConsoleIsAskedOnlyWhatItUnderstands) {
  EXPECT_EQ(capabilityQuestions("linux"), "\x1b[c");
  // The second argument is the glyph for the repeat probe. It is printed in column 1, CSI 2 b asks
  // for two more, and CSI 6 n asks where the cursor ended up. Without a glyph the probe is left
  // out, as the line above shows.
  EXPECT_EQ(capabilityQuestions("linux-16color", "#"), "\r#\x1b[2b\x1b[6n\x1b[c\r\x1b[K");
  const std::string xterm = capabilityQuestions("xterm-256color");
  EXPECT_TRUE(xterm.ends_with("\x1b[c"));  // last: its answer means all answers are in
  EXPECT_NE(xterm.find("\x1b_G"), std::string::npos);
}

TEST(Capabilities, TheRepeatProbeComesFirstAndItsRowIsErasedLast) {
  const std::string q = capabilityQuestions("xterm-256color", "█");
  EXPECT_TRUE(q.starts_with("\r█\x1b[2b\x1b[6n"));
  EXPECT_TRUE(q.ends_with("\x1b[c\r\x1b[K"));
  EXPECT_EQ(capabilityQuestions("xterm-256color").find("\x1b[6n"), std::string::npos);
}

TEST(Capabilities, OnlyACursorMovedThreeColumnsByTheProbeRepeats) {
  using Kind = TerminalReply::Kind;
  struct Row {
    std::vector<TerminalReply> replies;
    std::optional<bool> setting;
    bool repeats;
  };
  const TerminalReply attributes{Kind::DeviceAttributes, {62, 22}, false};
  // The probe starts in column 1, so three narrow glyphs leave the cursor in column 4. Column 2
  // means that just the first was drawn, and column 7 that each of the three took two columns. The
  // last two rows show the setting winning over the answer in both directions.
  const Row rows[] = {
      {{{Kind::CursorPosition, {12, 4}, false}, attributes}, {}, true},
      {{{Kind::CursorPosition, {12, 2}, false}, attributes}, {}, false},  // REP ignored
      {{{Kind::CursorPosition, {12, 7}, false}, attributes}, {}, false},  // a wide block
      {{attributes}, {}, false},                                          // no answer
      {{}, {}, false},                                                    // nothing at all
      {{{Kind::CursorPosition, {12, 4}, false}}, false, false},
      {{}, true, true},
  };
  for (const Row& r : rows) {
    TerminalCapabilities caps;
    for (const TerminalReply& reply : r.replies) takeReply(reply, caps);
    TerminalSettings settings;
    settings.repeat = r.setting;
    applySettings(settings, caps);
    // The pointer difference is the row's index in the table, printed if the check fails.
    EXPECT_EQ(caps.repeatsCharacters, r.repeats) << &r - rows;
  }
}

TEST(Capabilities, ADirectColourReadBackAsSetMeans24BitColour) {
  using Kind = TerminalReply::Kind;
  struct Row {
    std::vector<TerminalReply> replies;
    std::optional<bool> direct;
  };
  const Row rows[] = {
      {{{Kind::SgrReport, {0, 38, 2, -1, 1, 2, 3}, true}}, true},  // xterm
      {{{Kind::SgrReport, {0, 38, 2, 1, 2, 3}, true}}, true},
      {{{Kind::SgrReport, {0, 38, 5, 16}, true}}, false},  // mapped to the palette
      {{{Kind::SgrReport, {0}, true}}, false},             // dropped
      {{{Kind::SgrReport, {0, 38, 2, 1, 2}, true}}, false},
      {{{Kind::SgrReport, {}, false}}, std::nullopt},  // not understood: no answer
      {{}, std::nullopt},
  };
  for (const Row& r : rows) {
    TerminalCapabilities caps;
    for (const TerminalReply& reply : r.replies) takeReply(reply, caps);
    EXPECT_EQ(caps.directColor, r.direct) << &r - rows;
  }
  // Asked before the device attributes, and the probe's colour reset at once.
  const std::string q = capabilityQuestions("xterm-256color");
  const std::size_t asked = q.find("\x1b[0;38;2;1;2;3m\x1bP$qm\x1b\\\x1b[0m");
  EXPECT_LT(asked, q.find("\x1b[c"));
  EXPECT_LT(q.find("\x1b]12;?\x1b\\"), q.find("\x1b[c"));
  // In the same round: the cursor's style (DECRQSS) and the sixel display mode (DECRQM).
  EXPECT_LT(q.find("\x1bP$q q\x1b\\"), q.find("\x1b[c"));
  EXPECT_LT(q.find("\x1b[?80$p"), q.find("\x1b[c"));
}

TEST(Capabilities, AnswersAndSettingsMakeTheCapabilities) {
  TerminalCapabilities caps;
  takeReply({TerminalReply::Kind::DeviceAttributes, {62, 22}, false}, caps);
  EXPECT_TRUE(caps.answered);
  EXPECT_FALSE(caps.sixel);
  // The 4 in this list is what announces sixel; the list before had none, so the flag stayed off.
  takeReply({TerminalReply::Kind::DeviceAttributes, {64, 1, 4, 6}, false}, caps);
  EXPECT_TRUE(caps.sixel);
  takeReply({TerminalReply::Kind::KittyGraphics, {}, false}, caps);
  EXPECT_FALSE(caps.kittyGraphics);
  takeReply({TerminalReply::Kind::CellSize, {0, 0}, false}, caps);  // unknown: nothing learnt
  EXPECT_EQ(caps.cellWidth, 0);
  EXPECT_FALSE(caps.cursorColor);
  takeReply({TerminalReply::Kind::CursorColor, {}, true}, caps);
  EXPECT_TRUE(caps.cursorColor);

  TerminalSettings settings;
  // Applied after the replies, so "text" takes back the sixel support learnt above.
  settings.pictures = "text";
  applySettings(settings, caps);
  EXPECT_FALSE(caps.sixel);
  EXPECT_FALSE(caps.kittyGraphics);
}

TEST(Capabilities, TheCellSizeFromThePixelsLeavesOutABorderTheSameOnEverySide) {
  struct Row {
    const char* terminal;
    int widthPixels, heightPixels, columns, rows;
    CellSize cell;
  };
  const Row rows[] = {
      {"xterm's 6 x 13, its border of 2", 484, 329, 80, 25, {6, 13}},
      {"xterm -b 20", 520, 365, 80, 25, {6, 13}},
      {"xterm -b 40", 560, 405, 80, 25, {6, 13}},
      {"xterm -b 20 at 24 rows", 520, 352, 80, 24, {6, 13}},
      {"xterm -b 20, a 10 x 20 font", 840, 540, 80, 25, {10, 20}},
      {"no border", 640, 400, 80, 25, {8, 16}},
      {"uneven margins: rounded down", 646, 434, 80, 25, {8, 17}},
      {"no pixels told", 0, 0, 80, 25, {}},
      {"fewer pixels than cells", 60, 20, 80, 25, {}},
      {"no cells", 640, 400, 0, 0, {}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(cellSizeFromPixels(r.widthPixels, r.heightPixels, r.columns, r.rows), r.cell)
        << r.terminal;
  }
}

}  // namespace
}  // namespace jorkki
