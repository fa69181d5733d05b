// The saved game's one mechanism, between the console and whatever shows the game: each return
// of a wait is handed on as a journal entry while the game is played, and a journal given at
// the start is played back first.
//
// The game's clock stands still between two returns of a wait, so that everything the game
// does between them depends only on the moment the wait returned: that moment, with the keys,
// is the entry. Played back, the entries bring the game to the same place at once: nothing is
// drawn, sounded or waited for, outside programs are not run; then the screen reached is shown
// once and the game goes on live, its clock going on from where the journal left it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/display.h"
#include "console/external.h"
#include "console/random.h"
#include "journal/journal.h"

namespace jorkki {

/// Where the entries go as the game makes them (the page's storage, a file).
class JournalKeeper {
 public:
  virtual ~JournalKeeper() = default;
  virtual void keep(const JournalEntry& entry) = 0;
};

class JournalingDisplay final : public Display {
 public:
  /// Shows the game on `shown`, plays `journal` back first and hands each new entry to `keeper`
  /// (none: the game is not kept).
  JournalingDisplay(Display& shown, JournalReplay journal, JournalKeeper* keeper);

  const Clock& clock() const override { return clock_; }
  void present(const Screen& screen) override;
  void waitForInput(const Wait& wait, std::vector<Key>& keys) override;
  void beep() override;
  void suspend() override;
  std::optional<CursorPos> resume() override;
  void sound(int frequencyHz, Micros duration) override;
  void setCatalog(const Catalog* catalog) override { shown_.setCatalog(catalog); }

  /// Whether the journal is still being played back. Once it is used up the game goes live
  /// here: the screen reached is shown.
  bool replaying();
  /// The entries of the journal not played back (the game ended before them).
  std::size_t entriesLeft() const { return replay_.size() - replay_.position(); }
  /// In place of an outside program while replaying: its end, as the journal has it.
  void skipOutsideProgram();
  /// Shows the screen reached, where the game ended before its journal was used up: a front
  /// end whose last screen stays.
  void showReached();

 private:
  class StillClock final : public Clock {
   public:
    Micros now() const override { return now_; }
    Micros now_ = 0;
  };

  Micros shownNow() const { return std::clamp<Micros>(shown_.clock().now(), 0, kLatestTime); }
  void keep(const JournalEntry& entry) {
    if (keeper_) keeper_->keep(entry);
  }
  [[noreturn]] void reject(const std::string& why) const;

  Display& shown_;
  JournalReplay replay_;
  JournalKeeper* keeper_;
  StillClock clock_;
  bool live_ = false;
  Micros offset_ = 0;  // the game's clock minus the shown display's, once live
  Screen latest_;
  bool outside_ = false;             // an outside program runs, live
  bool outsideSkipped_ = false;      // the outside program was skipped, replaying
  std::optional<CursorPos> leftAt_;  // ... and where the journal says it left the cursor
};

/// Outside programs while the journal plays back are not run: their end is in the journal.
class JournaledRunner final : public CommandRunner {
 public:
  JournaledRunner(JournalingDisplay& display, CommandRunner& live)
      : display_(display), live_(live) {}
  LaunchResult run(const std::string& commandLine) override;

 private:
  JournalingDisplay& display_;
  CommandRunner& live_;
};

/// The random numbers of one kept game: its seed mixed with the game's clock at each seeding in
/// place of the time of day, so that a journal played back draws the same numbers.
class SeededRandom final : public RandomSource {
 public:
  SeededRandom(std::uint32_t seed, const Clock& clock) : seed_(seed), clock_(clock) {}
  void seedFromTimeOfDay() override;
  double nextUnit() override { return generator_.next(); }

 private:
  std::uint32_t seed_;
  const Clock& clock_;
  PcGenerator generator_;
};

}  // namespace jorkki
