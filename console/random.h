// The random source behind seedRandomFromClock and randomUnit. Tests put in a scripted one.
#pragma once

#include <cstdint>
#include <deque>

namespace jorkki {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void seedFromTimeOfDay() = 0;
  /// Uniform in [0, 1).
  virtual double nextUnit() = 0;
};

/// A 24-bit linear congruential generator like the PC BASICs'.
class PcGenerator {
 public:
  void seed(std::uint32_t value) { state_ = value & 0xFFFFFF; }
  /// Uniform in [0, 1).
  double next() {
    state_ = (state_ * 0xFD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<double>(state_) / 16777216.0;
  }

 private:
  std::uint32_t state_ = 0x50000;
};

/// The PC BASICs' generator, seeded from the time of day.
class ClockSeededRandom final : public RandomSource {
 public:
  void seedFromTimeOfDay() override;
  double nextUnit() override { return generator_.next(); }
  void seed(std::uint32_t value) { generator_.seed(value); }

 private:
  PcGenerator generator_;
};

/// Returns the queued values in order, then repeats the last one; seeding changes nothing.
class ScriptedRandom final : public RandomSource {
 public:
  void push(double value) { values_.push_back(value); }
  void seedFromTimeOfDay() override { ++seeds_; }
  double nextUnit() override;
  int seeds() const { return seeds_; }

 private:
  std::deque<double> values_;
  double last_ = 0.0;
  int seeds_ = 0;
};

}  // namespace jorkki
