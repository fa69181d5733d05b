// Saved games of earlier releases: each journal in fixtures/golden_journals/ was written by the
// page of the release it is named after, on the winning road with the real animations (the
// intro and the closing one ended by a key) to the closing screen. Played back by this build, it
// reaches the very screen that release saw (its text and colours, beside it), or this build's story
// version differs from the journal's, so that the page sets it aside rather than play it to another
// place. A change to what a journal means (which waits are entries, the key that ends an animation)
// that leaves the version as it was fails here.
//
// A release's journal is the page's own (its version, seed and entries, one a line), saved on
// the winning road in Chromium; JORKKI_WRITE_GOLDEN_JOURNAL=NAME then writes NAME.screen beside
// NAME.journal, the screen the release's own build plays it back to (once, when it is made).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "frontends/headless/headless_display.h"
#include "frontends/web/web_display.h"
#include "frontends/web/web_game.h"
#include "journal/journal.h"
#include "journal/story_version.h"
#include "player/in_process_runner.h"
#include "scenes/game.h"
#include "shell/game_loop.h"
#include "tests/web/fake_host.h"

namespace jorkki {
namespace {

namespace fs = std::filesystem;
using testing::animationsFromData;
using testing::FakeHost;
using testing::RoadEnded;

const fs::path kFolder = fs::path(JORKKI_TEST_SOURCE_DIR) / "fixtures" / "golden_journals";

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A saved game as the page keeps it: the story's version, the seed and the entries.
struct SavedGame {
  std::string version;
  std::uint32_t seed = 0;
  std::vector<std::string> entries;
};

/// "version V", "seed N", then one entry a line.
SavedGame readSaved(const fs::path& path) {
  SavedGame saved;
  std::vector<std::string> lines = linesOf(fileText(path));
  if (lines.size() < 2 || !lines[0].starts_with("version ") || !lines[1].starts_with("seed ")) {
    ADD_FAILURE() << path << ": no version and seed";
    return saved;
  }
  saved.version = lines[0].substr(8);
  saved.seed = static_cast<std::uint32_t>(std::stoul(lines[1].substr(5)));
  saved.entries.assign(lines.begin() + 2, lines.end());
  return saved;
}

/// The game in the browser as the page plays it, the real animations included, over a page
/// that gives `road`'s keys; the console at hand to read its screen.
struct BrowserRun {
  BrowserRun(const Road& road, std::uint32_t seed, const std::vector<std::string>& journal)
      : page(road),
        shown(page),
        keeper(page),
        display(shown, JournalReplay(journal), &keeper),
        random(seed, display.clock()) {}

  /// Plays until the game waits for a key the road does not have; false when the journal was
  /// refused.
  bool play() {
    try {
      playGame(game);
    } catch (const RoadEnded&) {
    } catch (const JournalRejected& rejected) {
      refusal = rejected.reason;
      return false;
    }
    return true;
  }
  /// The screen as text, then its colours.
  std::string screen() const {
    return dumpText(console.screen().text) + "\n" + dumpColors(console.screen().text);
  }

  FakeHost page;
  WebDisplay shown;
  PageJournal keeper;
  JournalingDisplay display;
  SeededRandom random;
  std::vector<std::string> storage;
  anim::InProcessRunner player{display, animationsFromData(storage), [](const std::string&) {}};
  JournaledRunner runner{display, player};
  Console console{display, random, runner};
  Game game{console, {}};
  std::string refusal;
};

TEST(GoldenJournal, WriteTheScreenOfOneWhenAsked) {
  const char* name = std::getenv("JORKKI_WRITE_GOLDEN_JOURNAL");
  if (!name) GTEST_SKIP() << "JORKKI_WRITE_GOLDEN_JOURNAL=NAME writes the screen of NAME.journal";
  const SavedGame saved = readSaved(kFolder / (std::string(name) + ".journal"));
  ASSERT_EQ(saved.version, storyVersion()) << "a journal of this build's story only";
  BrowserRun run(Road{}, saved.seed, saved.entries);
  ASSERT_TRUE(run.play()) << run.refusal;
  ASSERT_EQ(run.display.entriesLeft(), 0u);
  std::ofstream(kFolder / (std::string(name) + ".screen")) << run.screen();
}

TEST(GoldenJournal, EachPlaysBackToItsScreenOrItsVersionIsRefused) {
  int found = 0;
  for (const auto& item : fs::directory_iterator(kFolder)) {
    if (item.path().extension() != ".journal") continue;
    ++found;
    const SavedGame saved = readSaved(item.path());
    SCOPED_TRACE(item.path().filename().string() + ", version " + saved.version);
    ASSERT_FALSE(saved.entries.empty());
    BrowserRun run(Road{}, saved.seed, saved.entries);
    const bool played = run.play();
    fs::path screenFile = item.path();
    screenFile.replace_extension(".screen");
    if (played && run.display.entriesLeft() == 0 && run.screen() == fileText(screenFile)) {
      continue;  // the same place: the saved game means what it meant
    }
    EXPECT_NE(saved.version, storyVersion())
        << "the journal plays back to another place (" << run.refusal
        << "), yet its version is this build's:\n"
        << run.screen();
  }
  EXPECT_GT(found, 0) << kFolder;
}

}  // namespace
}  // namespace jorkki
