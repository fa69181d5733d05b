#include "app/saved_game.h"

#include <algorithm>
#include <optional>
#include <random>

#include "console/console.h"
#include "journal/journaling_display.h"
#include "journal/resume_question.h"
#include "journal/story_version.h"
#include "os/posix/journal_store.h"
#include "shell/game_loop.h"

namespace jorkki {
namespace {

/// Hands each entry to the store. Nothing is kept before the game's first answer: a start that
/// only looks at the title and leaves leaves nothing behind.
class StoreKeeper final : public JournalKeeper {
 public:
  StoreKeeper(JournalStore& store, SavedGame game, bool goingOn, const Note& note)
      : store_(store), game_(std::move(game)), begun_(goingOn), note_(note) {
    for (const std::string& entry : game_.entries) bytes_ += entry.size() + 1;
  }

  void keep(const JournalEntry& given) override {
    if (failed_) return;
    // Ctrl+C ends the game at the question it reaches: played back, the game is to stop at that
    // question, not end again. Kept as a key that only ends a wait, it does just that.
    JournalEntry entry = given;
    for (Key& key : entry.keys) {
      if (key.code == KeyCode::Break) key = Key::of(KeyCode::ModifierOnly);
    }
    std::string text = encodeEntry(entry);
    bytes_ += text.size() + 1;
    std::string why;
    if (bytes_ >= kJournalMaxBytes) {
      fail("the game grew too long to keep: the rest of it is not kept");
    } else if (begun_) {
      if (!store_.append(text, why)) fail(why + ": the rest of the game is not kept");
    } else {
      game_.entries.push_back(std::move(text));
      const bool answered = std::any_of(entry.keys.begin(), entry.keys.end(),
                                        [](Key key) { return key.code == KeyCode::Enter; });
      if (!answered) return;
      begun_ = true;
      if (!store_.begin(game_, false, why)) fail(why + ": the game is not kept");
      game_.entries.clear();
    }
  }

 private:
  void fail(const std::string& why) {
    failed_ = true;
    note_(why);
  }

  JournalStore& store_;
  SavedGame game_;  // its header, and the entries before its first answer
  bool begun_;
  bool failed_ = false;
  std::size_t bytes_ = 0;
  const Note& note_;
};

/// The question's console runs no outside program.
class NoPrograms final : public CommandRunner {
 public:
  LaunchResult run(const std::string&) override { return LaunchResult::Failed; }
};

std::uint32_t freshSeed() {
  std::random_device device;
  return device();
}

/// Why `game` cannot go on in this build; empty: it can.
std::string unfit(const SavedGame& game) {
  if (game.version != storyVersion()) return "it was played on another version of the game";
  if (!isKnownLanguage(game.language)) return "it is in a language this game does not have";
  return {};
}

int playOnce(Display& shown, CommandRunner& live, const SavedGame& game, JournalKeeper* keeper,
             const std::function<void(const Catalog*)>& useLanguage) {
  const Catalog* catalog = findCatalog(game.language);
  useLanguage(catalog);
  JournalingDisplay display(shown, JournalReplay(game.entries), keeper);
  SeededRandom random(game.seed, display.clock());
  JournaledRunner runner(display, live);
  const int status = play(display, random, runner, catalog);
  if (const std::size_t left = display.entriesLeft(); left > 0) {
    throw JournalRejected{"the game ended with " + std::to_string(left) + " of its " +
                          std::to_string(game.entries.size()) + " entries not played back"};
  }
  display.showReached();
  return status;
}

}  // namespace

Keeping keepingFor(bool inputIsTerminal, bool startAnew, const char* stateDirSetting,
                   const char* xdgStateHome, const char* home) {
  const bool named = stateDirSetting && *stateDirSetting;
  return Keeping{.keep = inputIsTerminal || named,
                 .startAnew = startAnew,
                 .folder = journalFolder(stateDirSetting, xdgStateHome, home)};
}

int playKept(Display& shown, CommandRunner& live, const std::string& language,
             const Keeping& keeping, const std::function<void(const Catalog*)>& useLanguage,
             const Note& note) {
  const SavedGame fresh{std::string(storyVersion()), freshSeed(), language, {}};
  if (!keeping.keep) return playOnce(shown, live, fresh, nullptr, useLanguage);

  JournalStore store;
  std::string why;
  switch (store.open(keeping.folder, why)) {
    case JournalStore::Opened::Busy:
      note("another game of yours is being played: this one is not kept");
      return playOnce(shown, live, fresh, nullptr, useLanguage);
    case JournalStore::Opened::Unusable:
      note("the game is not kept: " + why);
      return playOnce(shown, live, fresh, nullptr, useLanguage);
    case JournalStore::Opened::Ready:
      break;
  }
  std::string unreadable;
  std::optional<SavedGame> saved = store.saved(unreadable);
  if (!unreadable.empty()) note(unreadable);
  if (saved && !keeping.startAnew && !unfit(*saved).empty()) {
    note("the saved game cannot go on: " + unfit(*saved) + "; it was set aside");
    if (!store.setAside(why)) note(why);
    saved.reset();
  }
  if (saved) {
    bool goOn = false;
    if (!keeping.startAnew) {
      ClockSeededRandom random;
      NoPrograms none;
      Console question(shown, random, none);
      shown.setCatalog(findCatalog(language));
      question.setCatalog(findCatalog(language));
      try {
        goOn = askToGoOn(question);
      } catch (const ProgramExit& exit) {  // Ctrl+C, the terminal gone: the game stays kept
        return exit.status;
      }
    }
    if (!goOn) {
      if (!store.setAside(why)) note(why);
      saved.reset();
    }
  }

  for (;;) {
    const bool goingOn = saved.has_value();
    const SavedGame& game = goingOn ? *saved : fresh;
    StoreKeeper keeper(store,
                       goingOn ? SavedGame{game.version, game.seed, game.language, {}} : game,
                       goingOn, note);
    if (goingOn && !store.begin(game, true, why)) note(why + ": the game is not kept");
    try {
      const int status = playOnce(shown, live, game, &keeper, useLanguage);
      if (status == 0) store.finish();  // the game's own end: nothing is left to go on with
      return status;
    } catch (const JournalRejected& rejected) {
      if (!goingOn) throw;
      note("the saved game could not be played back (" + rejected.reason +
           "): it was set aside and a new game began");
      if (!store.setAside(why)) note(why);
      saved.reset();
    }
  }
}

}  // namespace jorkki
