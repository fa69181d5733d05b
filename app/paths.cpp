#include "app/paths.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "console/catalog.h"

namespace jorkki {

namespace {

// Where `cmake --install` puts the player and the animations, seen from the game's bin/.
constexpr const char* kInstalledPlayerDir = JORKKI_PLAYER_FROM_BIN;
constexpr const char* kInstalledDataDir = JORKKI_DATA_FROM_BIN;
// And the game's bin/ seen from that program directory.
constexpr const char* kInstalledGameDir = JORKKI_BIN_FROM_PLAYER;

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

std::string gameDirectory() {
  const fs::path own = programDirectory();
  return firstHolding({own, own / kInstalledGameDir}, "jorkki").value_or(own).string();
}

std::string windowProgram() {
  const fs::path bin = gameDirectory();
  const auto dir = firstHolding({bin, bin / kInstalledPlayerDir}, "jorkki-window");
  return dir ? (*dir / "jorkki-window").string() : std::string();
}

std::string playerDirectory() {
  const fs::path bin = gameDirectory();
  return firstHolding({bin, bin / kInstalledPlayerDir}, "PLAY").value_or(bin).string();
}

namespace {

std::filesystem::path commonAnimationDirectory() {
  std::error_code error;
  // A setting that names no directory is passed over: the shell could not even be started
  // there, and the game would stop instead of going on without its animations.
  if (const char* dir = std::getenv("JORKKI_DATA_DIR");
      dir && *dir && std::filesystem::is_directory(dir, error)) {
    return dir;
  }
  const std::filesystem::path bin = gameDirectory();
  for (const auto& candidate : {bin / "data", bin / kInstalledDataDir}) {
    if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
  }
  return bin;
}

}  // namespace

std::string animationDirectory(std::string_view language) {
  const std::filesystem::path common = commonAnimationDirectory();
  std::error_code error;
  if (language != kFinnish && std::filesystem::is_directory(common / language, error)) {
    return (common / language).string();
  }
  return common.string();
}

}  // namespace jorkki
