// The animation format: any bytes are either refused with a FormatError or parsed into an
// animation that the sequencer plays to its end without leaving the screen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "player/parser.h"
#include "player/sequencer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace jorkki::anim;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Animation animation = parseAnimation(text);
    Sequencer frames(animation);
    jorkki::Micros end = 0;
    // Frames are bounded by the length: at most one every millisecond.
    for (int count = 0; frames.next(); ++count) {
      if (frames.start() != end || frames.duration() <= 0 || count > animation.totalMs) {
        __builtin_trap();
      }
      end += frames.duration();
    }
    if (end != animation.length()) __builtin_trap();
  } catch (const FormatError&) {
  }
  return 0;
}
