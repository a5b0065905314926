// The standard streams and the keyboard interrupt. Implemented in linux/ and windows/.

#pragma once

#include <cstddef>
#include <string_view>
#include <system_error>

namespace ringpulse::console {

constexpr int interrupted_status = 2;

// To be called once, at start. From then on an interrupt ends the program at once, silently and
// with `interrupted_status`, and no failed write ends it at all.
void open();

struct WriteResult {
  std::size_t written = 0;
  std::error_code error{};
  bool unheard = false;  // It failed because there is no standard output, or its reader has gone.
};

// Each makes one write, of the bytes as they are, and never retries.
WriteResult write_output(std::string_view text);
void write_error(std::string_view text);

}  // namespace ringpulse::console
