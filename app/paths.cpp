#include "app/paths.h"

#include <cstdlib>
#include <filesystem>

namespace jorkki {

namespace {

// Where `cmake --install` puts the player and the animations, seen from the game's bin/.
constexpr const char* kInstalledPlayerDir = JORKKI_PLAYER_FROM_BIN;
constexpr const char* kInstalledDataDir = JORKKI_DATA_FROM_BIN;

}  // namespace

std::string programDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return exe.parent_path().string();
}

std::string playerDirectory() {
  std::error_code error;
  const std::filesystem::path bin = programDirectory();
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
  const std::filesystem::path bin = programDirectory();
  for (const auto& candidate : {bin / "data", bin / kInstalledDataDir}) {
    if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
  }
  return bin.string();
}

}  // namespace jorkki
