// The version of the story this program plays (cmake/story_version.cmake): a saved game and a
// language pack are for one version, and another version's are refused.
#pragma once

#include <string_view>

namespace jorkki {

std::string_view storyVersion();

}  // namespace jorkki
