#include "journal/journaling_display.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "frontends/headless/game_run.h"
#include "frontends/headless/winning_road.h"
#include "scenes/game.h"
#include "shell/game_loop.h"
#include "tests/support/misfit_journals.h"

namespace jorkki {
namespace {

struct Entries final : JournalKeeper {
  void keep(const JournalEntry& entry) override { kept.push_back(encodeEntry(entry)); }
  std::vector<std::string> kept;
};

/// The headless game through the journal's layer, kept as native front ends keep it.
struct KeptRun {
  explicit KeptRun(std::vector<std::string> journal = {}) : layer(shown, journal, &entries) {}

  void play() {
    try {
      status = playGame(game);
    } catch (const ScriptFinished&) {
    }
  }
  std::string cells() const { return dumpText(shown.lastScreen().text); }
  std::string colours() const { return dumpColors(shown.lastScreen().text); }

  HeadlessDisplay shown;
  Entries entries;
  JournalingDisplay layer;
  SeededRandom random{1234, layer.clock()};
  RecordingCommandRunner recorder;
  JournaledRunner runner{layer, recorder};
  Console console{layer, random, runner};
  Game game{console, {}};
  std::optional<int> status;
};

void expectSameScreen(const KeptRun& resumed, const KeptRun& before, const std::string& what) {
  EXPECT_EQ(resumed.cells(), before.cells()) << what;
  EXPECT_EQ(resumed.colours(), before.colours()) << what;
  const TextScreen& a = resumed.shown.lastScreen().text;
  const TextScreen& b = before.shown.lastScreen().text;
  EXPECT_EQ(a.cursor, b.cursor) << what;
  EXPECT_EQ(a.cursorVisible, b.cursorVisible) << what;
}

TEST(JournalingDisplay, EveryWayOutGoesOnAtTheSameScreenAndThenAsIfNeverLeft) {
  const Road road = winningRoad();
  KeptRun whole;
  road.feedAll(whole.shown);
  whole.play();
  ASSERT_EQ(whole.status, 0);

  // The game ended at several moments: after an answer (the process killed, the connection
  // dropped, the window closed), and in the middle of a typed answer.
  struct Way {
    const char* name;
    std::size_t steps;
  };
  std::vector<std::size_t> enters;
  for (std::size_t i = 0; i < road.steps.size(); ++i) {
    if (!road.steps[i].timePasses && road.steps[i].key.code == KeyCode::Enter) enters.push_back(i);
  }
  ASSERT_GT(enters.size(), 8u);
  const Way ways[] = {
      {"after the first answer", enters[0] + 1},
      {"after an answer a third of the way", enters[enters.size() / 3] + 1},
      {"after the last answer", enters.back() + 1},
      {"in the middle of an answer", enters[enters.size() / 2] + 2},
  };
  for (const Way& way : ways) {
    KeptRun before;
    for (std::size_t i = 0; i < way.steps; ++i) road.feed(before.shown, i);
    before.play();
    const std::vector<std::string>& journal = before.entries.kept;

    KeptRun resumed(journal);
    resumed.shown.virtualClock().advanceBy(5'000'000);  // a later start: its clock elsewhere
    resumed.play();
    EXPECT_EQ(resumed.shown.presents, 1) << way.name;  // the screen reached, once
    EXPECT_EQ(resumed.shown.suspensions, 0) << way.name;
    EXPECT_TRUE(resumed.recorder.commands.empty()) << way.name;
    EXPECT_TRUE(resumed.shown.tones.empty()) << way.name;
    expectSameScreen(resumed, before, way.name);

    // Going on, it plays to the same end with the same entries as a game never left.
    KeptRun goingOn(journal);
    goingOn.shown.virtualClock().advanceBy(5'000'000);
    for (std::size_t i = way.steps; i < road.steps.size(); ++i) road.feed(goingOn.shown, i);
    goingOn.play();
    EXPECT_EQ(goingOn.status, 0) << way.name;
    expectSameScreen(goingOn, whole, way.name);
    std::vector<std::string> all = journal;
    all.insert(all.end(), goingOn.entries.kept.begin(), goingOn.entries.kept.end());
    EXPECT_EQ(all, whole.entries.kept) << way.name;
  }
}

TEST(JournalingDisplay, AJournalThatDoesNotFitTheGameIsRefusedWhereItStopsFitting) {
  for (const testing::MisfitJournal& c : testing::misfitJournals()) {
    KeptRun run(c.journal);
    try {
      run.play();
      ADD_FAILURE() << c.reason << ": played";
    } catch (const JournalRejected& rejected) {
      EXPECT_EQ(rejected.reason, c.reason);
    }
    EXPECT_EQ(run.shown.presents, 0) << c.reason;
  }
}

TEST(JournalingDisplay, WhereAnOutsideProgramLeftTheCursorIsKeptAndPlayedBack) {
  KeptRun live;
  live.shown.cursorAfterChild = CursorPos{7, 12};
  live.shown.modifier();
  live.play();
  ASSERT_FALSE(live.entries.kept.empty());
  EXPECT_TRUE(live.entries.kept[0].ends_with("@7,12")) << live.entries.kept[0];
  KeptRun resumed(live.entries.kept);
  resumed.play();
  expectSameScreen(resumed, live, "after the intro");
}

TEST(JournalingDisplay, OnlyAnAnimationsEntryTellsWhereTheCursorWasLeft) {
  const JournalEntry left{JournalEntry::Kind::Animation, 5, {}, CursorPos{25, 80}};
  EXPECT_EQ(encodeEntry(left), "p5@25,80");
  EXPECT_EQ(decodeEntry("p5@25,80"), left);
  for (const char* text :
       {"w5@1,1", "p5@0,1", "p5@1", "p5@1,", "p5@-1,2", "p5@1,2:Enter", "p5@99999,1", "p@1,1"}) {
    EXPECT_EQ(decodeEntry(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace jorkki
