/*
 * Builds the whole line before handing it over, because `write_error` makes a single write and
 * never retries.
 */
#include "platform/fatal.hpp"

#include <cstdlib>
#include <string>

#include "platform/console.hpp"

namespace ringpulse {

void complain(std::string_view message) {
  console::write_error("ringpulse: " + std::string(message) + '\n');
}

void fatal(std::string_view message) {
  complain(message);
  std::abort();
}

}  // namespace ringpulse
