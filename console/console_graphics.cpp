// The console's graphics modes and its speaker.
#include <cmath>
#include <numbers>

#include "console/console.h"
#include "console/drawing.h"
#include "console/graphics_mode.h"

namespace jorkki {
namespace {

constexpr std::string_view kIllegalFunctionCall = "Illegal function call";

bool isColour(int colour) { return colour >= 0 && colour <= 15; }
bool isCoordinate(int v) { return v >= -32768 && v <= 32767; }

// The longest tone the PC's runtime accepts, in timer ticks (about an hour).
constexpr float kLongestTone = 65535;

}  // namespace

void Console::setScreenMode(int mode) {
  const auto geometry = geometryOf(mode);
  if (!geometry) stopWithError(kIllegalFunctionCall);
  screen_.mode = mode;
  screen_.text = TextScreen(geometry->textRows);
  screen_.pixels.resize(geometry->width, geometry->height);
  pen_ = DrawPen{geometry->centre, 15};
  screen_.linePicture = false;
  setColor(mode == 0 ? 7 : 15, 0);
  screen_.text.fill(Cell{' ', attr_});
  ++screen_.clears;
}

void Console::drawMacro(std::string_view commands) {
  if (screen_.mode == 0) stopWithError(kIllegalFunctionCall);
  if (!runDrawMacro(commands, screen_.pixels, pen_)) stopWithError(kIllegalFunctionCall);
  screen_.linePicture = true;
}

void Console::drawCircle(int x, int y, int radius, std::optional<double> startAngle) {
  const double start = startAngle.value_or(0);
  if (screen_.mode == 0 || !isCoordinate(x) || !isCoordinate(y) || radius < 0 || radius > 32767 ||
      !(start >= 0 && start <= 2 * std::numbers::pi)) {
    stopWithError(kIllegalFunctionCall);
  }
  // Mode 9's pixels are taller than wide: its circles are squashed to look round on a 4:3 screen.
  const double radiusY = screen_.mode == 9 ? radius * 187.0 / 256.0 : radius;
  drawEllipseArc(screen_.pixels, {x, y}, radius, radiusY, start,
                 static_cast<std::uint8_t>(foreground_ % 16));
  pen_.at = {x, y};
  screen_.linePicture = true;
}

void Console::drawLine(int x1, int y1, int x2, int y2, int colour) {
  if (screen_.mode == 0 || !isColour(colour) || !isCoordinate(x1) || !isCoordinate(y1) ||
      !isCoordinate(x2) || !isCoordinate(y2)) {
    stopWithError(kIllegalFunctionCall);
  }
  jorkki::drawLine(screen_.pixels, {x1, y1}, {x2, y2}, static_cast<std::uint8_t>(colour));
  pen_.at = {x2, y2};
  screen_.linePicture = true;
}

void Console::playTone(int frequencyHz, float ticks) {
  if (!(ticks >= 0 && ticks <= kLongestTone)) stopWithError(kIllegalFunctionCall);
  const Micros now = display_.clock().now();
  Micros start = now;
  if (now < toneEnd_) {
    sleepFor(toneEnd_ - now);
    // The new tone follows the old one exactly, however late the wait woke up, so that a run
    // of tones keeps its timing.
    start = toneEnd_;
  }
  const Micros duration = ticksToMicros(ticks);
  toneEnd_ = later(start, duration);
  display_.sound(frequencyHz, duration);
}

}  // namespace jorkki
