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

using Say = std::function<void(const std::string&)>;

/// The animation in `text` (the file `name`), or nothing after telling `say` where it is wrong.
std::optional<Animation> parseOrSay(std::string_view text, std::string_view name, const Say& say);

/// The animation `name` from `directory` (the case of the name does not matter), or nothing
/// after telling `say` why there is none.
std::optional<Animation> loadAnimation(const std::filesystem::path& directory,
                                       std::string_view name, const Say& say);

}  // namespace jorkki::anim
