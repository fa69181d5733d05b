// Time for waits, tones and blinking. Real monotonic time in play; virtual time in tests, which
// the headless front end moves to the next deadline whenever the game blocks.
#pragma once

#include <cstdint>
#include <limits>

namespace jorkki {

using Micros = std::int64_t;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Micros now() const = 0;
};

class MonotonicClock final : public Clock {
 public:
  Micros now() const override;
};

class VirtualClock final : public Clock {
 public:
  Micros now() const override { return now_; }
  void advanceTo(Micros t) {
    if (t > now_) now_ = t;
  }
  void advanceBy(Micros d) { now_ += d; }

 private:
  Micros now_ = 0;
};

/// `from` plus `duration`, held at the clock's ends instead of overflowing: a deadline far in the
/// future (a clock near its largest value, a journal's time) stays in the future.
constexpr Micros later(Micros from, Micros duration) {
  constexpr Micros kMost = std::numeric_limits<Micros>::max();
  constexpr Micros kLeast = std::numeric_limits<Micros>::min();
  if (duration > 0 && from > kMost - duration) return kMost;
  if (duration < 0 && from < kLeast - duration) return kLeast;
  return from + duration;
}

/// The PC timer ticks 1193182 / 65536 times a second (about 18.2).
constexpr Micros ticksToMicros(double ticks) {
  return static_cast<Micros>(ticks * 65536.0 * 1'000'000.0 / 1'193'182.0 + 0.5);
}

/// A wait of n seconds counted in timer ticks: 18 per second plus n/5 rounded (18, 36, 55).
constexpr std::int64_t secondsToTicks(int n) {
  return 18 * std::int64_t{n} + (std::int64_t{n} + 2) / 5;
}

}  // namespace jorkki
