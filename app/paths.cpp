#include "app/paths.h"

#include <cstdlib>
#include <filesystem>

namespace jorkki {

std::string programDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return exe.parent_path().string();
}

std::string animationDirectory() {
  if (const char* dir = std::getenv("JORKKI_DATA_DIR"); dir && *dir) return dir;
  const std::filesystem::path bin = programDirectory();
  for (const auto& candidate : {bin / "data", bin / ".." / "share" / "jorkki"}) {
    std::error_code error;
    if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
  }
  return bin.string();
}

}  // namespace jorkki
