#include "player/playback.h"

#include <vector>

#include "player/sequencer.h"

namespace jorkki::anim {

PlayEnd play(const Animation& animation, Display& display) {
  Sequencer frames(animation);
  const Micros begin = display.clock().now();
  std::vector<Key> keys;
  while (frames.next()) {
    const Micros end = begin + frames.start() + frames.duration();
    // A frame whose time has already gone (a slow terminal) is not drawn at all, so the
    // animation keeps its length rather than falling behind.
    if (display.clock().now() >= end) continue;
    display.present(frames.screen());
    while (display.clock().now() < end) {
      display.waitForInput(Wait::keyOr(end), keys);
      if (!keys.empty()) return PlayEnd::Skipped;
    }
  }
  return PlayEnd::Finished;
}

}  // namespace jorkki::anim
