/*
 * Forwards clock readings and output to the functions a test has set; set both before a run, as
 * calling an empty std::function throws.
 */
#include "tests/stand_ins.hpp"

#include <iostream>

#include "platform/clock.hpp"
#include "platform/console.hpp"

namespace ringpulse {

Instant now() {
  return Instant(std::chrono::nanoseconds(stand_in::read_clock()));
}

console::WriteResult console::write_output(std::string_view text) {
  return stand_in::write_output(text);
}

void console::write_error(std::string_view text) {
  std::cerr << text;
}

}  // namespace ringpulse
