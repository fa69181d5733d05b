// Finding and reading an animation file the way DOS found files: the case of a name does not
// matter ("ANIMA3.ANM" finds anima3.anm).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jorkki::anim {

/// The file that `name` means, relative to `directory` unless it is absolute. The last part of
/// the name is matched ignoring the case of ASCII letters; an exact match wins, and among
/// several inexact ones the first in byte order, so the choice does not depend on the
/// directory's order. Nothing when no such regular file is there.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& directory,
                                                      std::string_view name);

/// Which of `names` the name `wanted` means, by the same rule: an exact match, else the first
/// in byte order that differs only in the case of ASCII letters. Nothing when none does.
std::optional<std::string> pickIgnoringCase(const std::vector<std::string>& names,
                                            std::string_view wanted);

/// The file's bytes, at most `limit` of them. Throws std::runtime_error with the system's reason
/// when it cannot be read, or saying so when it is longer than `limit`.
std::string readBounded(const std::filesystem::path& file, std::size_t limit);

}  // namespace jorkki::anim
