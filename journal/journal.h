// The saved game's journal: the game is deterministic given its keys, the moments its waits
// returned and its random seed, so each return of a wait is one entry, and playing the entries
// back brings the game to the same place. Entries are short strings, kept as they come (by the
// page in its storage, natively one a line in a file):
//   "w<time>"                a wait returned at <time> (microseconds of the game's clock)
//                            with no key: its time had run out
//   "w<time>:<key>,<key>"    a wait returned with these keys (a CP437 code in decimal, or a
//                            name such as "Enter" or "Mod" for Shift, Ctrl or Alt alone)
//   "p<time>"                an animation played to its end, or a key ended it, at <time>
//   "p<time>@<row>,<col>"    ... and left the cursor there (a terminal's or window's outside
//                            program, whose cursor the game takes over; the page's never does)
//
// A saved game comes from outside the program (the page's storage, a file), so it is bounded
// where it is read: its size, its entries (no empty one, no NUL) and their times.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/clock.h"
#include "console/keys.h"
#include "console/screen.h"

namespace jorkki {

/// The latest time an entry may name: about 31 years of the game's clock, far past any game, and
/// far enough from the clock's largest value that no pause added to it comes near it.
inline constexpr Micros kLatestTime = 1'000'000'000'000'000;

/// The most a saved game may hold: its entries' bytes, each with one more for its place. A long
/// game is a few thousand entries of ten to fifteen bytes; this is about 70,000 of them. Read
/// into memory they take a little more than this, well below the few MB the program has to spare
/// beside the game (16 MB at most), and they play back in well under a second.
inline constexpr std::size_t kJournalMaxBytes = 1 << 20;

struct JournalEntry {
  enum class Kind { Wait, Animation } kind = Kind::Wait;
  Micros time = 0;
  std::vector<Key> keys;
  std::optional<CursorPos> cursor = std::nullopt;  // an animation's: where it left the cursor
  friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

/// The lines of `text`, split at each line break; a last line break ends the last line.
std::vector<std::string> linesOf(std::string_view text);

std::string encodeEntry(const JournalEntry& entry);
/// Nothing when `text` is no entry this build writes.
std::optional<JournalEntry> decodeEntry(std::string_view text);

/// Thrown from the wait that finds the journal does not fit the game: the replay ends and the
/// game starts afresh.
struct JournalRejected {
  std::string reason;
};

/// The entries still to be played back, in order, kept in one block of text.
class JournalReplay {
 public:
  JournalReplay() = default;
  /// Throws JournalRejected as add() does.
  JournalReplay(const std::vector<std::string>& entries);  // NOLINT: a list of entries is one

  /// Throws JournalRejected when an entry of `bytes` more would not fit in the bound.
  void checkRoomFor(std::size_t bytes) const;
  /// Adds the next entry as given; throws JournalRejected when it is empty, holds a NUL or
  /// makes the journal too large.
  void add(std::string_view entry);

  bool done() const { return next_ >= size(); }
  std::size_t size() const { return starts_.size(); }
  /// The next entry, which must be of `kind`; throws JournalRejected when it is not.
  JournalEntry take(JournalEntry::Kind kind);
  std::size_t position() const { return next_; }

 private:
  std::string text_;                   // the entries one after the other
  std::vector<std::uint32_t> starts_;  // where each begins in text_
  std::size_t next_ = 0;
};

}  // namespace jorkki
