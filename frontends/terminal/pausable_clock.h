// The game's time in the terminal: monotonic, but standing still while the window is too
// small to play in, so that no timed pause runs out unseen.
#pragma once

#include <optional>

#include "console/clock.h"

namespace jorkki {

class PausableClock final : public Clock {
 public:
  Micros now() const override { return (pausedAt_ ? *pausedAt_ : real_.now()) - pausedFor_; }
  Micros realNow() const { return real_.now(); }
  bool paused() const { return pausedAt_.has_value(); }
  void pause() {
    if (!pausedAt_) pausedAt_ = real_.now();
  }
  void resume() {
    if (!pausedAt_) return;
    pausedFor_ += real_.now() - *pausedAt_;
    pausedAt_.reset();
  }

 private:
  MonotonicClock real_;
  std::optional<Micros> pausedAt_;
  Micros pausedFor_ = 0;
};

}  // namespace jorkki
