#include "app/saved_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "frontends/headless/game_run.h"
#include "os/posix/journal_store.h"
#include "support/scratch_directory.h"

namespace jorkki {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int setAsideCount(const fs::path& folder) {
  int n = 0;
  for (const auto& item : fs::directory_iterator(folder)) {
    n += item.path().filename().string().starts_with("set-aside-");
  }
  return n;
}

/// One start of the game, played headless until its script runs out.
struct Start {
  Start(const fs::path& folder, std::string language = "fi", bool startAnew = false)
      : keeping{true, startAnew, folder.string()}, language_(std::move(language)) {}

  void play() {
    try {
      status = playKept(
          shown, recorder, language_, keeping,
          [this](const Catalog* c) { played = c ? std::string(c->language) : "fi"; },
          [this](const std::string& n) { notes.push_back(n); });
    } catch (const ScriptFinished&) {
    }
  }
  std::string screen() const { return dumpText(shown.lastScreen().text); }

  Keeping keeping;
  HeadlessDisplay shown;
  RecordingCommandRunner recorder;
  std::vector<std::string> notes;
  std::optional<int> status;
  std::string played;

 private:
  std::string language_;
};

TEST(SavedGame, AGameLeftAtTheBeachGoesOnThereAfterTheQuestion) {
  testing::ScratchDirectory scratch;
  const fs::path folder = scratch.path() / "jorkki";
  Start first(folder);
  first.shown.modifier().answer("1");  // past the intro, and the menu's "1 = Peli"
  first.play();
  EXPECT_TRUE(first.notes.empty());
  const std::string journal = contents(folder / "game.journal");
  EXPECT_TRUE(journal.starts_with("jorkki-journal ")) << journal;
  EXPECT_NE(journal.find("\nw0:49\nw0:Enter\n"), std::string::npos) << journal;

  Start again(folder);
  again.play();
  EXPECT_NE(again.screen().find("Edellinen peli jäi kesken."), std::string::npos) << again.screen();
  EXPECT_NE(again.screen().find("1 = Jatka"), std::string::npos);
  EXPECT_NE(again.screen().find("2 = Uusi peli"), std::string::npos);
  EXPECT_TRUE(again.recorder.commands.empty());

  Start goingOn(folder);
  goingOn.shown.answer("7").answer("1");  // a wrong answer is asked again
  goingOn.play();
  EXPECT_EQ(goingOn.screen(), first.screen());
  EXPECT_TRUE(goingOn.recorder.commands.empty());  // the intro is not played again
  EXPECT_EQ(setAsideCount(folder), 0);
}

TEST(SavedGame, AGameLeftByCtrlCAtAQuestionGoesOnAtThatQuestion) {
  testing::ScratchDirectory scratch;
  Start first(scratch.path());
  first.shown.modifier().answer("1").type("2").press(KeyCode::Break);
  first.play();
  EXPECT_EQ(first.status, 130);         // "*Break*", the end, as on the PC
  testing::ScratchDirectory elsewhere;  // the same game, never left
  Start atTheBeach(elsewhere.path());
  atTheBeach.shown.modifier().answer("1").type("2");
  atTheBeach.play();

  Start goingOn(scratch.path());
  goingOn.shown.answer("1");
  goingOn.play();
  EXPECT_EQ(goingOn.screen(), atTheBeach.screen());  // the question, "2" typed, no "*Break*"
  EXPECT_EQ(goingOn.screen().find("*Break*"), std::string::npos);
}

TEST(SavedGame, ANewGameOrNewSetsTheOldAsideAndTheGamesOwnEndRemovesItsJournal) {
  testing::ScratchDirectory scratch;
  const fs::path folder = scratch.path();
  {
    Start first(folder);
    first.shown.modifier().answer("1");
    first.play();
  }
  Start anew(folder);
  anew.shown.answer("2").modifier();
  anew.play();
  EXPECT_EQ(setAsideCount(folder), 1);
  EXPECT_EQ(anew.recorder.commands.size(), 1u);       // the intro, played anew
  EXPECT_FALSE(fs::exists(folder / "game.journal"));  // nothing kept before the first answer

  {
    Start first(folder);
    first.shown.modifier().answer("1");
    first.play();
  }
  Start skipping(folder, "fi", true);     // --new
  skipping.shown.modifier().answer("3");  // the menu's "3 = Pois": the farewell
  skipping.shown.respondWith([](HeadlessDisplay& d, const Wait& wait) {
    if (wait.deadline) {
      d.letTimePass();
    } else {
      d.modifier();
    }
  });
  skipping.play();
  EXPECT_EQ(skipping.status, 0);
  EXPECT_EQ(setAsideCount(folder), 2);
  EXPECT_FALSE(fs::exists(folder / "game.journal"));
}

TEST(SavedGame, TheQuestionIsInTheStartsLanguageAndTheGameGoesOnInItsOwn) {
  testing::ScratchDirectory scratch;
  {
    Start first(scratch.path(), "sv");
    first.shown.modifier().answer("1");
    first.play();
  }
  Start again(scratch.path(), "en");
  again.play();
  EXPECT_NE(again.screen().find("Your last game was left unfinished."), std::string::npos)
      << again.screen();
  EXPECT_NE(again.screen().find("1 = Continue"), std::string::npos);
  EXPECT_NE(again.screen().find("2 = New game"), std::string::npos);
  Start goingOn(scratch.path(), "en");
  goingOn.shown.answer("1");
  goingOn.play();
  EXPECT_EQ(goingOn.played, "sv");
}

TEST(SavedGame, AJournalThatCannotGoOnIsSetAsideWithANoteAndANewGameStartsUnasked) {
  struct Case {
    const char* name;
    std::string journal;
    const char* note;
  };
  const SavedGame header{"0000000000000000", 1, "fi", {}};
  const Case cases[] = {
      {"another story version", headerLine(header) + "p0\nw0:49\n", "another version"},
      {"garbage", "\x01\x02 not a journal\n", "cannot be read"},
      {"entries that do not fit", "", "could not be played back"},
  };
  for (const Case& c : cases) {
    testing::ScratchDirectory scratch;
    std::string journal = c.journal;
    if (journal.empty()) {
      // This build's own journal, with an entry the game cannot take where it stands.
      Start first(scratch.path());
      first.shown.modifier().answer("1");
      first.play();
      journal = contents(scratch.path() / "game.journal") + "p1\n";
    }
    std::ofstream(scratch.path() / "game.journal", std::ios::binary) << journal;
    Start start(scratch.path());
    if (std::string(c.name) == "entries that do not fit") start.shown.answer("1");
    start.shown.modifier();
    start.play();
    ASSERT_FALSE(start.notes.empty()) << c.name;
    EXPECT_NE(start.notes.front().find(c.note), std::string::npos) << start.notes.front();
    EXPECT_EQ(setAsideCount(scratch.path()), 1) << c.name;
    EXPECT_EQ(start.recorder.commands.size(), 1u) << c.name;  // a new game's intro
  }
}

TEST(SavedGame, ASecondGameAtOnceAsksNothingAndIsNotKept) {
  testing::ScratchDirectory scratch;
  {
    Start first(scratch.path());
    first.shown.modifier().answer("1");
    first.play();
  }
  JournalStore firstGame;  // the first game, still being played
  std::string why;
  ASSERT_EQ(firstGame.open(scratch.path(), why), JournalStore::Opened::Ready);
  const std::string before = contents(scratch.path() / "game.journal");
  Start second(scratch.path());
  second.shown.modifier().answer("1");
  second.play();
  ASSERT_EQ(second.notes.size(), 1u);
  EXPECT_NE(second.notes[0].find("not kept"), std::string::npos);
  EXPECT_EQ(second.screen().find("Edellinen"), std::string::npos);
  EXPECT_EQ(contents(scratch.path() / "game.journal"), before);
}

TEST(SavedGame, OnlyAPersonsGameOrANamedFolderIsKept) {
  EXPECT_TRUE(keepingFor(true, false, nullptr, nullptr, "/home/a").keep);
  EXPECT_FALSE(keepingFor(false, false, nullptr, nullptr, "/home/a").keep);  // a script's
  EXPECT_TRUE(keepingFor(false, false, "/srv/p1", nullptr, "/home/a").keep);
  EXPECT_EQ(keepingFor(false, true, "/srv/p1", nullptr, nullptr).folder, "/srv/p1");
  EXPECT_TRUE(keepingFor(true, true, nullptr, nullptr, nullptr).startAnew);
}

}  // namespace
}  // namespace jorkki
