#include "os/posix/journal_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/scratch_directory.h"

namespace jorkki {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

int permissions(const fs::path& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return static_cast<int>(st.st_mode & 07777);
}

std::vector<fs::path> setAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.path().filename().string().starts_with("set-aside-")) found.push_back(item.path());
  }
  return found;
}

const SavedGame kGame{"0123456789abcdef", 4242, "en", {"p1000", "w2000:49,Enter"}};

TEST(JournalStore, TheFolderIsFoundInTheSettingThenXdgStateHomeThenTheHome) {
  EXPECT_EQ(journalFolder("/srv/p1", "/x", "/home/a"), "/srv/p1");
  EXPECT_EQ(journalFolder("", "/x", "/home/a"), "/x/jorkki");
  EXPECT_EQ(journalFolder(nullptr, "relative", "/home/a"), "/home/a/.local/state/jorkki");
  EXPECT_EQ(journalFolder(nullptr, nullptr, nullptr), "");
}

TEST(JournalStore, AGameIsKeptPrivatelyEntryByEntryAndReadBackUntilItEnds) {
  ScratchDirectory scratch;
  const fs::path folder = scratch.path() / "state" / "jorkki";
  std::string why;
  {
    JournalStore store;
    ASSERT_EQ(store.open(folder, why), JournalStore::Opened::Ready) << why;
    EXPECT_FALSE(store.saved(why));
    ASSERT_TRUE(store.begin(kGame, false, why)) << why;
    ASSERT_TRUE(store.append("w3000", why)) << why;
  }
  EXPECT_EQ(permissions(folder), 0700);
  EXPECT_EQ(permissions(scratch.path() / "state"), 0700);
  EXPECT_EQ(permissions(folder / "game.journal"), 0600);
  EXPECT_EQ(contents(folder / "game.journal"),
            "jorkki-journal 0123456789abcdef 4242 en\np1000\nw2000:49,Enter\nw3000\n");

  JournalStore store;
  ASSERT_EQ(store.open(folder, why), JournalStore::Opened::Ready) << why;
  std::optional<SavedGame> saved = store.saved(why);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->version, kGame.version);
  EXPECT_EQ(saved->seed, kGame.seed);
  EXPECT_EQ(saved->language, "en");
  EXPECT_EQ(saved->entries, (std::vector<std::string>{"p1000", "w2000:49,Enter", "w3000"}));
  ASSERT_TRUE(store.begin(*saved, true, why));
  ASSERT_TRUE(store.append("w4000", why));
  EXPECT_TRUE(contents(folder / "game.journal").ends_with("w3000\nw4000\n"));
  store.finish();
  EXPECT_FALSE(fs::exists(folder / "game.journal"));
  EXPECT_TRUE(setAside(folder).empty());
}

TEST(JournalStore, ALastLineCutShortIsDroppedAndTheNextEntryStartsALineOfItsOwn) {
  ScratchDirectory scratch;
  write(scratch.path() / "game.journal", headerLine(kGame) + "p1000\nw2000:49,En");
  JournalStore store;
  std::string why;
  ASSERT_EQ(store.open(scratch.path(), why), JournalStore::Opened::Ready);
  std::optional<SavedGame> saved = store.saved(why);
  ASSERT_TRUE(saved) << why;
  EXPECT_EQ(saved->entries, std::vector<std::string>{"p1000"});
  ASSERT_TRUE(store.begin(*saved, true, why));
  ASSERT_TRUE(store.append("w2500", why));
  EXPECT_EQ(contents(scratch.path() / "game.journal"), headerLine(kGame) + "p1000\nw2500\n");
}

TEST(JournalStore, AFileThatCannotBeAJournalIsSetAsideWhole) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
  };
  const std::string big(journalFileMaxBytes() + 1, 'w');
  const Case cases[] = {
      {"garbage",
       [](const fs::path& f) {
         write(f,
               "\x7f"
               "ELF\x02\x01\nrubbish\n");
       }},
      {"a header cut short", [](const fs::path& f) { write(f, "jorkki-journal 0123"); }},
      {"a seed that is no number",
       [](const fs::path& f) { write(f, "jorkki-journal v x fi\nw1\n"); }},
      {"too large", [&](const fs::path& f) { write(f, headerLine(kGame) + big); }},
      {"a symbolic link",
       [](const fs::path& f) {
         write(f.parent_path() / "elsewhere", headerLine(kGame));
         fs::create_symlink(f.parent_path() / "elsewhere", f);
       }},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
  };
  for (const Case& c : cases) {
    ScratchDirectory scratch;
    const fs::path file = scratch.path() / "game.journal";
    c.plant(file);
    const bool link = fs::is_symlink(file);
    const std::string before = link ? "" : fs::is_regular_file(file) ? contents(file) : "";
    JournalStore store;
    std::string why, note;
    ASSERT_EQ(store.open(scratch.path(), why), JournalStore::Opened::Ready) << c.name;
    EXPECT_FALSE(store.saved(note)) << c.name;
    EXPECT_NE(note.find("set aside"), std::string::npos) << c.name << ": " << note;
    EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << c.name;
    const std::vector<fs::path> aside = setAside(scratch.path());
    ASSERT_EQ(aside.size(), 1u) << c.name;
    EXPECT_EQ(fs::is_symlink(aside[0]), link) << c.name;
    if (fs::is_regular_file(fs::symlink_status(aside[0]))) {
      EXPECT_EQ(contents(aside[0]), before) << c.name;
    }
    // The new game's journal is a file of its own beside it.
    ASSERT_TRUE(store.begin(kGame, false, why)) << c.name << ": " << why;
    EXPECT_EQ(contents(file), headerLine(kGame) + "p1000\nw2000:49,Enter\n") << c.name;
  }
}

TEST(JournalStore, AnotherUsersJournalOrFolderIsNotUsed) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const uid_t other = 65534;
  {
    ScratchDirectory scratch;
    write(scratch.path() / "game.journal", headerLine(kGame));
    ASSERT_EQ(chown((scratch.path() / "game.journal").c_str(), other, other), 0);
    JournalStore store;
    std::string why, note;
    ASSERT_EQ(store.open(scratch.path(), why), JournalStore::Opened::Ready);
    EXPECT_FALSE(store.saved(note));
    EXPECT_NE(note.find("another user"), std::string::npos) << note;
    EXPECT_EQ(setAside(scratch.path()).size(), 1u);
  }
  ScratchDirectory scratch;
  const fs::path folder = scratch.path() / "jorkki";
  fs::create_directory(folder);
  ASSERT_EQ(chown(folder.c_str(), other, other), 0);
  JournalStore store;
  std::string why;
  EXPECT_EQ(store.open(folder, why), JournalStore::Opened::Unusable);
  EXPECT_NE(why.find("another user"), std::string::npos) << why;
}

TEST(JournalStore, AFolderThatCannotBeMadeOrWrittenLeavesTheGameUnsaved) {
  ScratchDirectory scratch;
  write(scratch.path() / "file", "");
  std::string why;
  {
    JournalStore store;
    EXPECT_EQ(store.open(scratch / "file", why), JournalStore::Opened::Unusable);
    EXPECT_NE(why.find("file"), std::string::npos) << why;
  }
  {
    JournalStore store;
    EXPECT_EQ(store.open(scratch / "file/jorkki", why), JournalStore::Opened::Unusable);
  }
  {
    JournalStore store;
    EXPECT_EQ(store.open("", why), JournalStore::Opened::Unusable);
  }
  // A folder its owner may not write. Root writes in any folder, so as root the player is
  // nobody, in a process of its own.
  const fs::path closed = scratch.path() / "closed";
  fs::create_directory(closed);
  const uid_t nobody = 65534;
  if (geteuid() == 0) {
    ASSERT_EQ(chown(closed.c_str(), nobody, nobody), 0);
  }
  chmod(closed.c_str(), 0500);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(3);
    JournalStore store;
    std::string reason;
    _exit(store.open(closed, reason) == JournalStore::Opened::Unusable ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  chmod(closed.c_str(), 0700);
}

TEST(JournalStore, ASecondGameOfThePlayerFindsTheJournalBusyUntilTheFirstEnds) {
  ScratchDirectory scratch;
  std::string why;
  auto first = std::make_unique<JournalStore>();
  ASSERT_EQ(first->open(scratch.path(), why), JournalStore::Opened::Ready);
  {
    JournalStore second;
    EXPECT_EQ(second.open(scratch.path(), why), JournalStore::Opened::Busy);
  }
  first.reset();
  JournalStore third;
  EXPECT_EQ(third.open(scratch.path(), why), JournalStore::Opened::Ready);
}

TEST(JournalStore, ANewGameSetsTheOldJournalAsideEveryTime) {
  ScratchDirectory scratch;
  std::string why;
  JournalStore store;
  ASSERT_EQ(store.open(scratch.path(), why), JournalStore::Opened::Ready);
  for (int game = 0; game < 3; ++game) {
    ASSERT_TRUE(store.begin(kGame, false, why)) << why;
    ASSERT_TRUE(store.setAside(why)) << why;
  }
  EXPECT_EQ(setAside(scratch.path()).size(), 3u);
  for (const fs::path& aside : setAside(scratch.path())) EXPECT_EQ(permissions(aside), 0600);
}

}  // namespace
}  // namespace jorkki
