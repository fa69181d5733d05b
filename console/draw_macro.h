// The turtle-graphics command strings of the graphics modes: one-letter commands, each with an
// optional decimal count, upper or lower case, blanks skipped.
//
//   U D L R     up, down, left, right by n pixels (n defaults to 1)
//   E F G H     diagonally: up-right, down-right, down-left, up-left by n in x and in y
//   B           the next move goes without drawing
//   C n         the drawing colour becomes n (0-15)
//   P p,b       flood fill from the pen in colour p up to the border colour b
//
// A move draws a line from the pen to where it ends, and the pen stands there afterwards.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/drawing.h"
#include "console/framebuffer.h"

namespace jorkki {

/// The pen that every drawing operation shares: where the last one left off, and the colour
/// the command strings draw in.
struct DrawPen {
  Point at;
  std::uint8_t colour = 15;
};

/// Runs the commands on `pixels` from the pen. Returns false at the first thing outside the
/// language (another letter, a count too large, P without its comma, a colour above 15, a
/// move taking the pen past the 16-bit coordinate range); what came before it stays drawn.
bool runDrawMacro(std::string_view commands, Framebuffer& pixels, DrawPen& pen);

}  // namespace jorkki
