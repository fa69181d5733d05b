// Where a front end sends the speaker's tones. An output that holds an audio device while it
// sounds asks to be woken once the last tone has died away, so that it can let the device go:
// an open device keeps a thread running, and a game waiting for a key should cost nothing.
#pragma once

#include <optional>

#include "console/clock.h"

namespace jorkki {

class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  /// `frequencyHz` for `duration`, after whatever is still sounding.
  virtual void play(int frequencyHz, Micros duration) = 0;
  /// The monotonic time at which release() should be called, while a device is held.
  virtual std::optional<Micros> releaseAt() const = 0;
  /// Lets the device go; the next tone opens it again.
  virtual void release() = 0;
};

}  // namespace jorkki
