#pragma once

#include <gtest/gtest.h>

#include <csignal>

namespace ringpulse {

// For death tests: whether the program ended as `abort` ends it.
inline bool aborted(int status) {
#ifdef _WIN32
  return testing::ExitedWithCode(3)(status);
#else
  return testing::KilledBySignal(SIGABRT)(status);
#endif
}

}  // namespace ringpulse
