// Finding, reading and parsing an animation as PLAY does, whoever plays it: the program in a
// terminal, or the game itself where it can start no programs (a browser).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "player/animation.h"

namespace jorkki::anim {

/// The animation `name` from `directory` (the case of the name does not matter), or nothing
/// after telling `say` why there is none.
std::optional<Animation> loadAnimation(const std::filesystem::path& directory,
                                       std::string_view name,
                                       const std::function<void(const std::string&)>& say);

}  // namespace jorkki::anim
