// The saved game's journal: the game is deterministic given its keys, the moments its waits
// returned and its random seed, so each return of a wait is one entry, and playing the entries
// back brings the game to the same place. Entries are short strings the page keeps as they
// come:
//   "w<time>"                a wait returned at <time> (microseconds of the game's clock)
//                            with no key: its time had run out
//   "w<time>:<key>,<key>"    a wait returned with these keys (a CP437 code in decimal, or a
//                            name such as "Enter" or "Mod" for Shift, Ctrl or Alt alone)
//   "p<time>"                an animation played to its end, or a key ended it, at <time>
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/clock.h"
#include "console/keys.h"

namespace jorkki {

struct JournalEntry {
  enum class Kind { Wait, Animation } kind = Kind::Wait;
  Micros time = 0;
  std::vector<Key> keys;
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

/// The entries still to be played back, in order.
class JournalReplay {
 public:
  JournalReplay() = default;
  explicit JournalReplay(std::vector<std::string> entries) : entries_(std::move(entries)) {}

  bool done() const { return next_ >= entries_.size(); }
  /// The next entry, which must be of `kind`; throws JournalRejected when it is not.
  JournalEntry take(JournalEntry::Kind kind);
  std::size_t position() const { return next_; }

 private:
  std::vector<std::string> entries_;
  std::size_t next_ = 0;
};

}  // namespace jorkki
