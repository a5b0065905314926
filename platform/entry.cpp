// The C++ entry point: runs the program's `main` as the first process.

#include "platform/console.hpp"
#include "platform/fatal.hpp"
#include "platform/print.hpp"
#include "platform/scheduler.hpp"

namespace ringpulse {
void main();  // The program supplies it.
}

int main() {
  ringpulse::console::open();
  ringpulse::scheduler.run(ringpulse::main);

  if (const auto failure = ringpulse::print_failure()) {
    ringpulse::complain("cannot write to standard output: " + *failure);
    return 1;
  }
  return 0;
}
