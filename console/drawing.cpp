#include "console/drawing.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace jorkki {

void drawLine(Framebuffer& pixels, Point from, Point to, std::uint8_t colour) {
  // Bresenham; 64-bit error terms so that lines between far-off points cannot overflow.
  const std::int64_t dx = std::abs(static_cast<std::int64_t>(to.x) - from.x);
  const std::int64_t dy = -std::abs(static_cast<std::int64_t>(to.y) - from.y);
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  std::int64_t error = dx + dy;
  Point p = from;
  for (;;) {
    pixels.set(p.x, p.y, colour);
    if (p == to) return;
    const std::int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      p.y += stepY;
    }
  }
}

namespace {

/// The angle of an offset from the centre on the unit circle the ellipse is stretched from,
/// in (0, 2 pi]: the point straight to the right is the arc's end, 2 pi, not its start.
double angleOf(double dx, double dy, int radiusX, double radiusY) {
  const double angle = std::atan2(-dy / radiusY, dx / radiusX);
  return angle <= 0 ? angle + 2 * std::numbers::pi : angle;
}

}  // namespace

void drawEllipseArc(Framebuffer& pixels, Point centre, int radiusX, double radiusY,
                    double startAngle, std::uint8_t colour) {
  if (radiusX <= 0 || radiusY <= 0) {
    pixels.set(centre.x, centre.y, colour);
    return;
  }
  const auto plot = [&](int dx, int dy) {
    if (startAngle > 0 && angleOf(dx, dy, radiusX, radiusY) < startAngle - 1e-9) return;
    pixels.set(centre.x + dx, centre.y + dy, colour);
  };
  // One point for every column and one for every row keeps the outline connected, both where
  // it runs flat and where it runs steep.
  for (int dx = -radiusX; dx <= radiusX; ++dx) {
    const double t = static_cast<double>(dx) / radiusX;
    const int dy = static_cast<int>(std::lround(radiusY * std::sqrt(1 - t * t)));
    plot(dx, dy);
    plot(dx, -dy);
  }
  const int rows = static_cast<int>(std::floor(radiusY));
  for (int dy = -rows; dy <= rows; ++dy) {
    const double t = dy / radiusY;
    const int dx = static_cast<int>(std::lround(radiusX * std::sqrt(1 - t * t)));
    plot(dx, dy);
    plot(-dx, dy);
  }
}

void floodFill(Framebuffer& pixels, Point start, std::uint8_t paint, std::uint8_t border) {
  if (!pixels.contains(start.x, start.y) || pixels.at(start.x, start.y) == border) return;
  const int width = pixels.width();
  std::vector<bool> seen(static_cast<std::size_t>(width) *
                         static_cast<std::size_t>(pixels.height()));
  const auto open = [&](int x, int y) {
    return pixels.contains(x, y) && !seen[static_cast<std::size_t>(y) * width + x] &&
           pixels.at(x, y) != border;
  };
  // Scan lines: paint a whole run, then look for new runs on the rows above and below it.
  std::vector<Point> pending{start};
  while (!pending.empty()) {
    const Point p = pending.back();
    pending.pop_back();
    if (!open(p.x, p.y)) continue;
    int left = p.x;
    while (open(left - 1, p.y)) --left;
    int right = p.x;
    while (open(right + 1, p.y)) ++right;
    for (int x = left; x <= right; ++x) {
      seen[static_cast<std::size_t>(p.y) * width + x] = true;
      pixels.set(x, p.y, paint);
    }
    for (int y : {p.y - 1, p.y + 1}) {
      for (int x = left; x <= right; ++x) {
        if (open(x, y) && (x == left || !open(x - 1, y))) pending.push_back({x, y});
      }
    }
  }
}

}  // namespace jorkki
