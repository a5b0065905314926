#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "tests/program.hpp"
#include "tests/stand_ins.hpp"

namespace ringpulse {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

TEST(Driver, PrintsTheBannerAndTheFiguresInOneWriteEach) {
  struct Case {
    std::int64_t elapsed;
    std::string line;
  };
  // The elapsed time is divided by a million loops and that result by four, rounding towards zero
  // both times: 1234567800 gives 1234 and then 308, and -5000000 gives -5 and then -1, where
  // rounding down would give -2.
  const std::vector<Case> cases = {
      {1234567800, "Time: 1234567800ns, time per loop: 1234ns, context switch: 308ns\n"},
      {999900, "Time: 999900ns, time per loop: 0ns, context switch: 0ns\n"},
      {0, "Time: 0ns, time per loop: 0ns, context switch: 0ns\n"},
      {3999900, "Time: 3999900ns, time per loop: 3ns, context switch: 0ns\n"},
      {4000000, "Time: 4000000ns, time per loop: 4ns, context switch: 1ns\n"},
      {-999900, "Time: -999900ns, time per loop: 0ns, context switch: 0ns\n"},
      {-3999900, "Time: -3999900ns, time per loop: -3ns, context switch: 0ns\n"},
      {-4000000, "Time: -4000000ns, time per loop: -4ns, context switch: -1ns\n"},
      {-5000000, "Time: -5000000ns, time per loop: -5ns, context switch: -1ns\n"},
      {Limits::max(),
       "Time: 9223372036854775807ns, time per loop: 9223372036854ns, "
       "context switch: 2305843009213ns\n"},
      {Limits::min(),
       "Time: -9223372036854775808ns, time per loop: -9223372036854ns, "
       "context switch: -2305843009213ns\n"},
  };
  for (const Case& test : cases) {
    const std::int64_t start = test.elapsed < 0 ? 777 : -777;  // Not zero, and cannot overflow.
    int readings = 0;
    std::vector<std::string> writes;
    // The driver must subtract the first reading from the later one, because neither reading alone
    // equals the elapsed time.
    stand_in::read_clock = [&] { return ++readings == 1 ? start : start + test.elapsed; };
    stand_in::write_output = [&](std::string_view text) {
      writes.emplace_back(text);
      return console::WriteResult{.written = text.size()};
    };

    scheduler.run(main);

    EXPECT_EQ(writes, (std::vector<std::string>{"Ringpulse starting ...\n", test.line}));
  }
}

// In a child, so that an early exit with status 0 cannot pass for success.
TEST(DriverDeathTest, RunsToItsEndAndRetriesNothingWhenWritesFail) {
  const std::vector<console::WriteResult> failures = {
      {.written = 10},
      {.error = std::make_error_code(std::errc::io_error)},
      {.error = std::make_error_code(std::errc::broken_pipe), .unheard = true},
  };
  const auto run_and_exit = [] {
    scheduler.run(main);
    std::exit(0);
  };
  for (const console::WriteResult& failure : failures) {
    stand_in::read_clock = [] {
      std::cerr << "clock ";
      return 0;
    };
    stand_in::write_output = [&](std::string_view /*text*/) {
      std::cerr << "write ";
      return failure;
    };
    // The last write in the pattern proves that the driver got past both clock readings to its
    // result line.
    EXPECT_EXIT(run_and_exit(), testing::ExitedWithCode(0), "^write clock clock write $");
  }
}

}  // namespace
}  // namespace ringpulse
