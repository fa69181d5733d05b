// Fuzzes the two other parsers that read untrusted text: the bytes a terminal sends (in any
// split), and drawing command strings. Neither may crash, hang or write off the screen.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/draw_macro.h"
#include "console/framebuffer.h"
#include "frontends/terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  // The first byte chooses where the reads split and whether the locale is UTF-8.
  jorkki::KeyDecoder decoder((data[0] & 1) != 0);
  std::vector<jorkki::InputEvent> events;
  const std::size_t piece = 1 + data[0] / 2;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.feed(bytes.substr(at, piece), events);
  }
  decoder.expire(events);

  jorkki::Framebuffer pixels(640, (data[0] & 2) != 0 ? 480 : 350);
  jorkki::DrawPen pen{{320, 175}, 15};
  // Long fills of a 640 x 480 screen are the slowest honest input; keep strings short.
  (void)jorkki::runDrawMacro(bytes.substr(0, 256), pixels, pen);
  return 0;
}
