// The graphics screen as a PNG image, for a person to look at and for tests: 4-bit indexed
// with the exact PC palette, so every pixel keeps its colour number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/framebuffer.h"

namespace jorkki {

/// The image as PNG bytes (empty for an empty framebuffer).
std::vector<std::uint8_t> encodePng(const Framebuffer& pixels);

/// Writes the image to `path`; false (and nothing half-written left) when that fails.
bool writePng(const Framebuffer& pixels, const std::string& path);

}  // namespace jorkki
