#include "app/paths.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "console/catalog.h"

namespace jorkki {

namespace {

// Where `cmake --install` puts the player and the animations, seen from the game's bin/, and
// where the Debian package puts them, seen from /usr/games: the same binary is in both.
constexpr const char* kInstalledPlayerDir = JORKKI_PLAYER_FROM_BIN;
constexpr const char* kInstalledDataDir = JORKKI_DATA_FROM_BIN;
constexpr const char* kPackagedPlayerDir = JORKKI_PLAYER_FROM_GAMES;
constexpr const char* kPackagedDataDir = JORKKI_DATA_FROM_GAMES;
// And the game's own directory seen from that program directory, in either.
constexpr const char* kInstalledGameDir = JORKKI_BIN_FROM_PLAYER;
constexpr const char* kPackagedGameDir = JORKKI_GAMES_FROM_PLAYER;

namespace fs = std::filesystem;

/// The first of `dirs` that holds `name`: the build tree's place first, then the installed one.
std::optional<fs::path> firstHolding(std::initializer_list<fs::path> dirs, const char* name) {
  std::error_code error;
  for (const fs::path& dir : dirs) {
    if (fs::exists(dir / name, error)) return dir.lexically_normal();
  }
  return std::nullopt;
}

}  // namespace

std::string programDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return exe.parent_path().string();
}

std::string gameDirectory(const std::string& programDir) {
  const fs::path own = programDir;
  return firstHolding({own, own / kInstalledGameDir, own / kPackagedGameDir}, "jorkki")
      .value_or(own)
      .string();
}

namespace {

/// Where `name` stands among the game's own programs, seen from the game's directory `bin`:
/// beside the game (the build tree), else in the installed player directory.
std::optional<fs::path> programDirectoryHolding(const fs::path& bin, const char* name) {
  return firstHolding({bin, bin / kInstalledPlayerDir, bin / kPackagedPlayerDir}, name);
}

}  // namespace

std::string windowProgram(const std::string& gameDir) {
  const auto dir = programDirectoryHolding(gameDir, "jorkki-window");
  return dir ? (*dir / "jorkki-window").string() : std::string();
}

std::string playerDirectory(const std::string& gameDir) {
  return programDirectoryHolding(gameDir, "PLAY").value_or(gameDir).string();
}

std::string animationDirectory(const std::string& gameDir) {
  std::error_code error;
  // A setting that names no directory is passed over: the shell could not even be started
  // there, and the game would stop instead of going on without its animations.
  if (const char* dir = std::getenv("JORKKI_DATA_DIR");
      dir && *dir && std::filesystem::is_directory(dir, error)) {
    return dir;
  }
  const std::filesystem::path bin = gameDir;
  for (const auto& candidate : {bin / "data", bin / kInstalledDataDir, bin / kPackagedDataDir}) {
    if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
  }
  return bin.string();
}

std::string animationDirectoryFor(std::string_view language, const std::string& common) {
  const std::filesystem::path own = std::filesystem::path(common) / language;
  std::error_code error;
  if (language != kFinnish && std::filesystem::is_directory(own, error)) return own.string();
  return common;
}

}  // namespace jorkki
