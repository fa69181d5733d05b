/*
 * Builds small directory trees of empty files and checks that the path functions find the game,
 * the player, the window program and the animations in them. The lookups form a chain:
 * gameDirectory turns a program's own directory into the game's, and the other places are then
 * found from that result.
 */
#include "app/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scratch_directory.h"

namespace jorkki {
namespace {

namespace fs = std::filesystem;

// Creates an empty file along with the directories above it.
void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  // The unnamed stream creates the file on opening and closes it at the end of the statement.
  std::ofstream{file};
}

// An installed tree as `cmake --install` lays it out (the game in bin/) and as the Debian
// package does (the game in /usr/games): from the game and from the window program beside
// PLAY, every place is found.
TEST(PathsTest, EveryProgramFindsTheGamesPlacesInThePlainTreeAndInThePackage) {
  for (const char* gameDir : {JORKKI_TEST_BIN_DIR, JORKKI_TEST_PACKAGE_GAME_DIR}) {
    // Each layout gets its own prefix, so files of the first cannot answer lookups in the second.
    const testing::ScratchDirectory prefix;
    const fs::path game = prefix.path() / gameDir;
    const fs::path player = prefix.path() / JORKKI_TEST_PLAYER_DIR;
    const fs::path data = prefix.path() / JORKKI_TEST_DATA_DIR;
    touch(game / "jorkki");
    touch(player / "PLAY");
    touch(player / "jorkki-window");
    fs::create_directories(data);

    // Starting beside PLAY has to lead back to the game's directory, or the three lookups after it
    // would start from the wrong place.
    for (const fs::path& program : {game, player}) {
      SCOPED_TRACE(program.string());
      const std::string found = gameDirectory(program.string());
      EXPECT_EQ(found, game.string());
      EXPECT_EQ(playerDirectory(found), player.string());
      EXPECT_EQ(windowProgram(found), (player / "jorkki-window").string());
      EXPECT_EQ(animationDirectory(found), data.string());
    }
  }
}

TEST(PathsTest, TheBuildTreeKeepsEverythingBesideTheGame) {
  const testing::ScratchDirectory bin;
  touch(bin.path() / "jorkki");
  touch(bin.path() / "PLAY");
  fs::create_directories(bin.path() / "data");
  const std::string found = gameDirectory(bin.path().string());
  EXPECT_EQ(found, bin.path().string());
  EXPECT_EQ(playerDirectory(found), bin.path().string());
  // No jorkki-window was put beside PLAY here, so the answer is an empty string and not a path to
  // a missing file.
  EXPECT_EQ(windowProgram(found), "");
  EXPECT_EQ(animationDirectory(found), (bin.path() / "data").string());
}

TEST(PathsTest, ALanguagePlaysTheAnimationsOfItsOwnFolderWhereItHasOne) {
  const testing::ScratchDirectory data;
  fs::create_directories(data.path() / "en");
  const std::string common = data.path().string();
  // Only en has a folder, so it gets its own path, while fi and sv get the common one back
  // unchanged.
  EXPECT_EQ(animationDirectoryFor("en", common), (data.path() / "en").string());
  EXPECT_EQ(animationDirectoryFor("fi", common), common);
  EXPECT_EQ(animationDirectoryFor("sv", common), common) << "no folder: the Finnish ones";
}

}  // namespace
}  // namespace jorkki
