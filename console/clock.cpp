/*
 * Reads steady_clock, so setting the system's time does not shift a deadline.
 */
#include "console/clock.h"

#include <chrono>

namespace jorkki {

Micros MonotonicClock::now() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace jorkki
