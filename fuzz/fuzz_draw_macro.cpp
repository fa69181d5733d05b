// Drawing command strings run from any pen on either graphics screen. The interpreter may not
// crash, hang or write off the screen; it leaves the pen inside the 16-bit coordinate range and
// paints nothing but the 16 colours.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/draw_macro.h"
#include "console/framebuffer.h"

namespace {

std::int16_t int16At(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]));
}

bool inCoordinateRange(int v) { return v >= -32768 && v <= 32767; }

// Long fills of a 640 x 480 screen are the slowest honest input; a longer string only repeats.
constexpr std::size_t kLongestCommands = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Five bytes set the stage: the screen, the pen's colour and where the pen stands.
  if (size < 5) return 0;
  jorkki::Framebuffer pixels(640, (data[0] & 1) != 0 ? 480 : 350);
  jorkki::DrawPen pen{{int16At(data + 1), int16At(data + 3)},
                      static_cast<std::uint8_t>((data[0] >> 1) % 16)};
  std::string_view commands(reinterpret_cast<const char*>(data) + 5, size - 5);
  commands = commands.substr(0, kLongestCommands);

  (void)jorkki::runDrawMacro(commands, pixels, pen);
  if (!inCoordinateRange(pen.at.x) || !inCoordinateRange(pen.at.y) || pen.colour > 15) {
    __builtin_trap();
  }
  for (const std::uint8_t colour : pixels.pixels()) {
    if (colour > 15) __builtin_trap();
  }
  return 0;
}
