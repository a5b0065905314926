// A clock and a console under a test's control. A test program that includes stand_ins.cpp gets
// them in place of the real ones, which the linker then has no cause to take from the library.

#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/console.hpp"

namespace ringpulse::stand_in {

inline std::function<std::int64_t()> read_clock;  // In nanoseconds.
inline std::function<console::WriteResult(std::string_view)> write_output;

}  // namespace ringpulse::stand_in
