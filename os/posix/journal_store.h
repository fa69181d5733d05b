// The saved game on this computer: one journal in a folder of the player's own, so that any way
// out of the game (a closed terminal, a dropped connection, a power cut) keeps it up to its last
// answer. The folder is made private (0700), the file too (0600); the file is never reached
// through a symbolic link, and one that another user owns is refused: on a shared machine
// nobody may read or plant another's game. A lock (flock) keeps two games of one player from
// writing one journal. A journal that cannot go on is set aside under a name of its own, never
// deleted; only a game that ended of itself removes its journal.
//
// The file is the journal's header line, "jorkki-journal <story version> <seed> <language>",
// then one entry a line (journal/journal.h), each appended and flushed to the disk as its wait
// returns. A last line without its line break was cut short while written and is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jorkki {

/// The folder of the saved games: `stateDir` (JORKKI_STATE_DIR) where set, else
/// `xdgStateHome`/jorkki where that is an absolute path, else `home`/.local/state/jorkki; empty
/// where there is none of them. Any of the three may be null.
std::string journalFolder(const char* stateDir, const char* xdgStateHome, const char* home);

/// What a journal file holds.
struct SavedGame {
  std::string version;  // the story's version it was played on
  std::uint32_t seed = 0;
  std::string language;  // "fi", "en"...
  std::vector<std::string> entries;
};

std::string headerLine(const SavedGame& game);
/// The journal file `text` as read; nothing when it is no journal (`why` says how). A last line
/// without its line break is dropped.
std::optional<SavedGame> readSavedGame(std::string_view text, std::string& why);

/// The most a journal file may hold: the journal's own bound and room for its header.
std::size_t journalFileMaxBytes();

class JournalStore {
 public:
  enum class Opened { Ready, Busy, Unusable };

  JournalStore() = default;
  JournalStore(const JournalStore&) = delete;
  JournalStore& operator=(const JournalStore&) = delete;
  ~JournalStore();

  /// Makes `folder` where it is missing (0700, with its missing parents) and takes its lock.
  /// Busy: another game of this player holds it; Unusable: the folder cannot be used (`why`).
  Opened open(const std::string& folder, std::string& why);

  /// The journal kept in the folder, read; nothing where there is none. A file that is no
  /// journal, a symbolic link or another user's is set aside and `note` says so.
  std::optional<SavedGame> saved(std::string& note);

  /// Sets the kept journal aside (a new game, or one that does not fit): it keeps its bytes
  /// under a name of its own. False (with `why`) where it could not be moved.
  bool setAside(std::string& why);

  /// Starts the journal of a new game with `game`'s header and entries, or goes on with the one
  /// read by saved() (the header is then not written again). False (with `why`) where the disk
  /// refused.
  bool begin(const SavedGame& game, bool goingOn, std::string& why);
  /// Appends one entry and flushes it to the disk. False (with `why`) where the disk refused.
  bool append(std::string_view entry, std::string& why);
  /// The game ended of itself: its journal is removed.
  void finish();

 private:
  bool writeAll(std::string_view bytes, std::string& why);
  void closeFile();

  int folder_ = -1;
  int lock_ = -1;
  int file_ = -1;
  std::size_t keptBytes_ = 0;  // the journal's bytes up to its last whole line
};

}  // namespace jorkki
