// The result line divides by four, so each timed loop must hold exactly four switches.
//
// The runtime has no hook for watching them. Instead the program is compiled with
// -finstrument-functions, which reports every function entry and exit, inlined or not. A report
// that comes from another stack than the last one shows a switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/program.hpp"
#include "tests/stand_ins.hpp"

namespace ringpulse {
namespace {

struct Watched {
  char letter;
  void* body;
  std::intptr_t stack = 0;  // An address near the top of its stack, once it has begun.
};

std::array<Watched, 4> watched;
char last_letter = 0;
std::string history;  // A letter for each turn that a process takes.
bool watching = false;

void observe(void* function) {
  if (!watching) {
    return;
  }
  watching = false;  // The linker may give us the program's instrumented copies of templates.
  const auto here = reinterpret_cast<std::intptr_t>(__builtin_frame_address(0));
  for (Watched& process : watched) {
    if (function == process.body) {
      process.stack = here;
    }
    const bool on_its_stack =
        std::abs(here - process.stack) < std::intptr_t{Process::stack_size / 2};
    if (on_its_stack && process.letter != last_letter) {
      history += process.letter;
      last_letter = process.letter;
    }
  }
  watching = true;
}

void note(const char* event) {
  watching = false;
  history += event;
  watching = true;
}

std::string loops(int count) {
  std::string turns;
  for (int i = 0; i < count; ++i) {
    turns += "pdsm";
  }
  return turns;
}

TEST(Schedule, SevenSwitchesForTheFirstValueThenFourForEach) {
  watched = {{{'m', reinterpret_cast<void*>(main)},
              {'p', reinterpret_cast<void*>(prefix)},
              {'d', reinterpret_cast<void*>(seq_delta)},
              {'s', reinterpret_cast<void*>(succ)}}};
  last_letter = 0;
  history.clear();
  stand_in::write_output = [](std::string_view text) {
    note("[write]");
    return console::WriteResult{.written = text.size()};
  };
  stand_in::read_clock = [] {
    note("[clock]");
    return 0;
  };

  watching = true;
  scheduler.run(main);
  watching = false;

  const std::string warm_up = "pdspdsm" + loops(15);
  const std::string expected =
      "m[write]" + warm_up + "[clock]" + loops(1'000'000) + "[clock][write]";
  // Show only the place where they differ, not megabytes.
  const auto differ =
      std::mismatch(history.begin(), history.end(), expected.begin(), expected.end());
  const auto at = static_cast<std::size_t>(differ.first - history.begin());
  EXPECT_EQ(history.substr(at, 40), expected.substr(at, 40)) << "at position " << at;
}

}  // namespace
}  // namespace ringpulse

// NOLINTBEGIN: the compiler chooses these names.
extern "C" [[gnu::used]] void __cyg_profile_func_enter(void* function, void* /*caller*/) {
  ringpulse::observe(function);
}

extern "C" [[gnu::used]] void __cyg_profile_func_exit(void* /*function*/, void* /*caller*/) {
  ringpulse::observe(nullptr);
}
// NOLINTEND
