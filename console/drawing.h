// The drawing primitives of the graphics modes: lines, elliptic arcs and flood fill. Everything
// may run past the screen's edges; only the points on it are painted.
#pragma once

#include <cstdint>

#include "console/framebuffer.h"

namespace jorkki {

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

/// A solid line, both end points included.
void drawLine(Framebuffer& pixels, Point from, Point to, std::uint8_t colour);

/// An ellipse around `centre` with radii `radiusX` and `radiusY`, or, from a start angle above
/// 0, only its arc from that angle counterclockwise to 2 pi (angles from the direction to the
/// right, pi / 2 pointing up, measured on the ellipse as if it were a circle).
void drawEllipseArc(Framebuffer& pixels, Point centre, int radiusX, double radiusY,
                    double startAngle, std::uint8_t colour);

/// Paints the 4-connected area around `start` in `paint`, up to pixels of `border`. A start
/// off the screen or on a border pixel paints nothing.
void floodFill(Framebuffer& pixels, Point start, std::uint8_t paint, std::uint8_t border);

}  // namespace jorkki
