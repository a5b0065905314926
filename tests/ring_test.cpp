/*
 * Checks the values that come out of the ring. prefix sends the first value into a, seq_delta
 * passes values on to c and d, and succ returns them through b increased by one, while the first
 * process reads d. The channels live in that process, whose return ends the run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/program.hpp"

namespace ringpulse {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

// Wires the ring as the driver does, and gives `consumer` the end where the values come out.
void run_ring(std::int64_t first, void (*consumer)(ReceiveEnd)) {
  scheduler.run([=] {
    Channel a;
    Channel b;
    Channel c;
    Channel d;
    spawn(prefix, first, b.receive_end(), a.send_end());
    spawn(seq_delta, a.receive_end(), c.send_end(), d.send_end());
    spawn(succ, c.receive_end(), b.send_end());
    consumer(d.receive_end());
  });
}

TEST(Ring, CountsFromTheFirstValue) {
  run_ring(0, [](ReceiveEnd d) {
    for (std::int64_t expected = 0; expected < 100; ++expected) {
      ASSERT_EQ(d.receive(), expected);
    }
  });
}

TEST(Ring, WrapsFromTheLargestValueToTheSmallest) {
  run_ring(Limits::max(), [](ReceiveEnd d) {
    EXPECT_EQ(d.receive(), Limits::max());
    EXPECT_EQ(d.receive(), Limits::min());
  });
}

TEST(Ring, ConsumeTakesExactlyItsCount) {
  run_ring(0, [](ReceiveEnd d) {
    // This takes 0 to 15, so 16 comes next. Counts of 0 and -1 take nothing, so 17 follows.
    consume(16, d);
    EXPECT_EQ(d.receive(), 16);
    consume(0, d);
    consume(-1, d);
    EXPECT_EQ(d.receive(), 17);
  });
}

}  // namespace
}  // namespace ringpulse
