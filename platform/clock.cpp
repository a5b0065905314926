#include "platform/clock.hpp"

namespace ringpulse {

// Alone in its file, so that a test can link a scripted clock in its place.
Instant now() {
  return std::chrono::steady_clock::now();
}

}  // namespace ringpulse
