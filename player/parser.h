// Reads the animation text format (FORMAT.md) into an Animation.
#pragma once

#include <string_view>

#include "player/animation.h"

namespace jorkki::anim {

/// The whole file's text (UTF-8). Throws FormatError naming the line and what is wrong; work
/// and memory stay within Limits whatever the text holds.
Animation parseAnimation(std::string_view text);

}  // namespace jorkki::anim
