// When a front end that waits for keys must wake up by itself: the game's deadline, the next
// half of the blink while something blinks, and the moment the speaker may let its device go.
// The terminal and the window both wait this way.
#pragma once

#include <algorithm>
#include <optional>

#include "console/clock.h"

namespace jorkki {

inline constexpr Micros kBlinkHalf = 250'000;  // blinking: on and off, about twice a second

/// Whether blinking text shows at `now`.
constexpr bool blinkOnAt(Micros now) { return (now / kBlinkHalf) % 2 == 0; }

/// How long to sleep at most: `deadlineIn` (none: the game waits only for a key), shortened to
/// the next flip of the blink when `blinking`, and to the speaker's `release` time. None: until
/// a key.
inline std::optional<Micros> sleepAtMost(std::optional<Micros> deadlineIn, bool blinking,
                                         std::optional<Micros> release, Micros now) {
  std::optional<Micros> wake = deadlineIn;
  const auto sooner = [&wake](Micros t) { wake = std::min(wake.value_or(t), t); };
  if (blinking) sooner(kBlinkHalf - now % kBlinkHalf);
  if (release) sooner(std::max<Micros>(*release - now, 0));
  return wake;
}

}  // namespace jorkki
