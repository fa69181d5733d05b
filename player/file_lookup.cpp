/*
 * Finds the file a typed name means and reads it into memory. findIgnoringCase first tries the
 * name as it is spelled, and only when that fails lists the folder and lets pickIgnoringCase
 * choose among the regular files there. readBounded reads a path in pieces and gives up as soon as
 * the content passes the limit.
 */
#include "player/file_lookup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace jorkki::anim {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& directory,
                                                      std::string_view name) {
  if (name.empty()) return std::nullopt;
  const std::filesystem::path given(name);
  const std::filesystem::path folder =
      given.is_absolute() ? given.parent_path() : directory / given.parent_path();
  const std::string wanted = given.filename().string();
  // A name such as "anims/" ends in a separator and leaves no last part to look for.
  if (wanted.empty()) return std::nullopt;
  if (isRegularFile(folder / wanted)) return folder / wanted;

  std::vector<std::string> names;
  std::error_code error;
  // An error while listing ends the loop without an exception, and the names gathered so far still
  // compete.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (isRegularFile(it->path())) names.push_back(it->path().filename().string());
  }
  const std::optional<std::string> best = pickIgnoringCase(names, wanted);
  if (!best) return std::nullopt;
  return folder / *best;
}

std::optional<std::string> pickIgnoringCase(const std::vector<std::string>& names,
                                            std::string_view wanted) {
  std::optional<std::string> best;
  for (const std::string& candidate : names) {
    if (candidate == wanted) return candidate;
    if (!equalIgnoringCase(candidate, wanted)) continue;
    // Bytes decide, so for "anim.anm" the names "Anim.ANM" and "ANIM.anm" give "ANIM.anm", because
    // N comes before n.
    if (!best || candidate < *best) best = candidate;
  }
  return best;
}

std::string readBounded(const std::filesystem::path& file, std::size_t limit) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(std::strerror(errno));
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // close may change errno, so the reason is kept before the descriptor is released.
      const int reason = errno;
      ::close(fd);
      throw std::runtime_error(std::strerror(reason));
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // Checked after each piece, so bytes never grows more than one buffer past the limit, whatever
    // size the system reports for the file.
    if (bytes.size() > limit) {
      ::close(fd);
      throw std::runtime_error("larger than " + std::to_string(limit / 1024) +
                               " KiB, too big for an animation");
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace jorkki::anim
