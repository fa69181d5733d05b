#include "console/random.h"

#include <chrono>
#include <ctime>

namespace jorkki {

void ClockSeededRandom::seedFromTimeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
  const auto secondsOfDay =
      static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
  // Mix the fraction of the second in, so two seeds in the same second still differ.
  seed(secondsOfDay * 977u ^ static_cast<std::uint32_t>(micros) * 16807u);
  nextUnit();
}

double ScriptedRandom::nextUnit() {
  if (!values_.empty()) {
    last_ = values_.front();
    values_.pop_front();
  }
  return last_;
}

}  // namespace jorkki
