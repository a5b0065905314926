// How the runtime says that something went wrong: in one line on standard error.

#pragma once

#include <string_view>

namespace ringpulse {

void complain(std::string_view message);

// Complains and aborts.
[[noreturn, gnu::cold]] void fatal(std::string_view message);

}  // namespace ringpulse
