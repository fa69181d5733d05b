// The graphics screen as a kitty graphics protocol image (kitty, WezTerm, Ghostty, Konsole):
// 24-bit RGB pixels, zlib-compressed and sent base64-encoded in chunks, scaled by the terminal
// onto a given number of cells.
#pragma once

#include <string>
#include <string_view>

#include "console/framebuffer.h"

namespace jorkki {

/// The escape sequences that show the framebuffer as image `id` over `columns` x `rows` cells
/// from the cursor, replacing an earlier image of that id; empty when there is nothing to show.
std::string encodeKitty(const Framebuffer& pixels, int id, int columns, int rows);

/// The sequence that takes image `id` off the screen again.
std::string deleteKittyImage(int id);

/// Standard base64 with padding, as the protocol carries its data.
std::string base64(std::string_view bytes);

}  // namespace jorkki
