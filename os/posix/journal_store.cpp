#include "os/posix/journal_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "journal/journal.h"

namespace jorkki {
namespace {

constexpr const char* kJournalName = "game.journal";
constexpr const char* kLockName = "lock";
constexpr std::string_view kMagic = "jorkki-journal";
constexpr std::size_t kHeaderMaxBytes = 256;

std::string failure(std::string_view what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

bool absolute(const char* path) { return path && path[0] == '/'; }

/// Makes each missing folder of `path`, private to the player.
bool makeFolders(const std::string& path, std::string& why) {
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string part = path.substr(0, end);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      why = failure("cannot make " + part, errno);
      return false;
    }
    if (end == std::string::npos) return true;
  }
}

bool ownedByMe(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && st.st_uid == geteuid();
}

std::string asideName() {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("set-aside-") + stamp + "-" + std::to_string(getpid());
}

}  // namespace

std::string journalFolder(const char* stateDir, const char* xdgStateHome, const char* home) {
  if (stateDir && *stateDir) return stateDir;
  if (absolute(xdgStateHome)) return std::string(xdgStateHome) + "/jorkki";
  if (home && *home) return std::string(home) + "/.local/state/jorkki";
  return {};
}

std::size_t journalFileMaxBytes() { return kJournalMaxBytes + kHeaderMaxBytes; }

std::string headerLine(const SavedGame& game) {
  return std::string(kMagic) + " " + game.version + " " + std::to_string(game.seed) + " " +
         game.language + "\n";
}

std::optional<SavedGame> readSavedGame(std::string_view text, std::string& why) {
  // A power cut may leave the last line half written: only whole lines count.
  text = text.substr(0, text.rfind('\n') == std::string_view::npos ? 0 : text.rfind('\n') + 1);
  const std::size_t headerEnd = text.find('\n');
  if (headerEnd == std::string_view::npos || headerEnd > kHeaderMaxBytes) {
    why = "it has no journal's first line";
    return std::nullopt;
  }
  std::vector<std::string> fields;
  std::string_view header = text.substr(0, headerEnd);
  while (!header.empty()) {
    const std::size_t space = std::min(header.find(' '), header.size());
    fields.emplace_back(header.substr(0, space));
    header.remove_prefix(std::min(space + 1, header.size()));
  }
  SavedGame game;
  const auto seedEnd = fields.size() == 4 ? fields[2].data() + fields[2].size() : nullptr;
  if (fields.size() != 4 || fields[0] != kMagic ||
      std::from_chars(fields[2].data(), seedEnd, game.seed).ptr != seedEnd || fields[2].empty()) {
    why = "its first line is not a journal's";
    return std::nullopt;
  }
  game.version = fields[1];
  game.language = fields[3];
  game.entries = linesOf(text.substr(headerEnd + 1));
  return game;
}

JournalStore::~JournalStore() {
  closeFile();
  if (lock_ >= 0) close(lock_);  // the lock goes with it
  if (folder_ >= 0) close(folder_);
}

void JournalStore::closeFile() {
  if (file_ >= 0) close(file_);
  file_ = -1;
}

JournalStore::Opened JournalStore::open(const std::string& folder, std::string& why) {
  if (folder.empty()) {
    why = "there is no home folder to keep it in";
    return Opened::Unusable;
  }
  if (!makeFolders(folder, why)) return Opened::Unusable;
  folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    why = failure("cannot open " + folder, errno);
    return Opened::Unusable;
  }
  if (!ownedByMe(folder_)) {
    why = folder + " belongs to another user";
    return Opened::Unusable;
  }
  lock_ = openat(folder_, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock_ < 0) {
    why = failure("cannot keep a game in " + folder, errno);
    return Opened::Unusable;
  }
  if (!ownedByMe(lock_)) {
    why = folder + "/" + kLockName + " belongs to another user";
    return Opened::Unusable;
  }
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Opened::Busy;
    why = failure("cannot lock " + folder, errno);
    return Opened::Unusable;
  }
  return Opened::Ready;
}

std::optional<SavedGame> JournalStore::saved(std::string& note) {
  const int fd = openat(folder_, kJournalName, O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    note = errno == ELOOP ? "the saved game is a symbolic link"
                          : failure("cannot read the saved game", errno);
  } else {
    file_ = fd;
    struct stat st {};
    std::string text;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      note = "the saved game is not a file";
    } else if (st.st_uid != geteuid()) {
      note = "the saved game belongs to another user";
    } else if (static_cast<std::uintmax_t>(st.st_size) > journalFileMaxBytes()) {
      note = "the saved game is larger than " + std::to_string(journalFileMaxBytes()) + " bytes";
    } else {
      text.resize(static_cast<std::size_t>(st.st_size));
      std::size_t got = 0;
      while (got < text.size()) {
        const ssize_t n = pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
      }
      text.resize(got);
      std::string why;
      if (std::optional<SavedGame> game = readSavedGame(text, why)) {
        keptBytes_ = text.rfind('\n') + 1;
        return game;
      }
      note = "the saved game cannot be read: " + why;
    }
  }
  std::string why;
  if (setAside(why)) {
    note += "; it was set aside";
  } else {
    note += "; " + why;
  }
  return std::nullopt;
}

bool JournalStore::setAside(std::string& why) {
  closeFile();
  const std::string base = asideName();
  for (int n = 0; n < 100; ++n) {
    const std::string name = base + (n ? "-" + std::to_string(n) : "") + ".journal";
    if (renameat2(folder_, kJournalName, folder_, name.c_str(), RENAME_NOREPLACE) == 0) {
      return true;
    }
    if (errno == ENOENT) return true;  // nothing to set aside
    if (errno != EEXIST) break;
  }
  why = failure("the saved game could not be set aside", errno);
  return false;
}

bool JournalStore::begin(const SavedGame& game, bool goingOn, std::string& why) {
  if (goingOn && file_ >= 0) {
    // A line cut short is cut off, so that the next entry starts on a line of its own.
    if (ftruncate(file_, static_cast<off_t>(keptBytes_)) != 0) {
      why = failure("cannot write the saved game", errno);
      return false;
    }
    return true;
  }
  closeFile();
  file_ = openat(folder_, kJournalName,
                 O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file_ < 0) {
    why = failure("cannot write the saved game", errno);
    return false;
  }
  std::string text = headerLine(game);
  for (const std::string& entry : game.entries) text += entry + "\n";
  if (!writeAll(text, why)) return false;
  // The new file's name is on the disk too, not only its bytes.
  fsync(folder_);
  return true;
}

bool JournalStore::append(std::string_view entry, std::string& why) {
  return writeAll(std::string(entry) + "\n", why);
}

bool JournalStore::writeAll(std::string_view bytes, std::string& why) {
  if (file_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = write(file_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = failure("cannot write the saved game", n < 0 ? errno : ENOSPC);
      closeFile();
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (fdatasync(file_) != 0) {
    why = failure("cannot write the saved game", errno);
    closeFile();
    return false;
  }
  return true;
}

void JournalStore::finish() {
  closeFile();
  if (folder_ >= 0) unlinkat(folder_, kJournalName, 0);
}

}  // namespace jorkki
