#include "app/paths.h"

#include <cstdlib>
#include <filesystem>

namespace jorkki {

namespace {

// Where `cmake --install` puts the player and the animations, seen from the game's bin/.
constexpr const char* kInstalledPlayerDir = JORKKI_PLAYER_FROM_BIN;
constexpr const char* kInstalledDataDir = JORKKI_DATA_FROM_BIN;
// And the game's bin/ seen from that program directory.
constexpr const char* kInstalledGameDir = JORKKI_BIN_FROM_PLAYER;

}  // namespace

std::string programDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return exe.parent_path().string();
}

std::string gameDirectory() {
  std::error_code error;
  const std::filesystem::path own = programDirectory();
  if (std::filesystem::exists(own / "jorkki", error)) return own.string();
  const std::filesystem::path installed = (own / kInstalledGameDir).lexically_normal();
  if (std::filesystem::exists(installed / "jorkki", error)) return installed.string();
  return own.string();
}

std::string windowProgram() {
  std::error_code error;
  const std::filesystem::path bin = gameDirectory();
  for (const auto& dir : {bin, (bin / kInstalledPlayerDir).lexically_normal()}) {
    if (std::filesystem::exists(dir / "jorkki-window", error)) {
      return (dir / "jorkki-window").string();
    }
  }
  return {};
}

std::string playerDirectory() {
  std::error_code error;
  const std::filesystem::path bin = gameDirectory();
  if (std::filesystem::exists(bin / "PLAY", error)) return bin.string();
  const std::filesystem::path installed = (bin / kInstalledPlayerDir).lexically_normal();
  if (std::filesystem::exists(installed / "PLAY", error)) return installed.string();
  return bin.string();
}

std::string animationDirectory() {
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
  return bin.string();
}

}  // namespace jorkki
