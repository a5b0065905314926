// The clock. It is monotonic: setting the system time does not disturb a measurement.

#pragma once

#include <chrono>
#include <cstdint>

namespace ringpulse {

using Instant = std::chrono::steady_clock::time_point;

Instant now();

inline std::int64_t nanoseconds_since(Instant start) {
  return std::chrono::nanoseconds(now() - start).count();
}

}  // namespace ringpulse
