// The benchmark: a ring of processes that counts, and a driver that times it.
//
//    +--------+   a    +-----------+   d    +---------+
//    | prefix | -----> | seq_delta | -----> | consume |
//    +--------+        +-----------+        +---------+
//        ^                   | c
//        |   b    +------+   |
//        +------- | succ | <-+
//                 +------+

#include <cstdint>

#include "platform/channel.hpp"
#include "platform/clock.hpp"
#include "platform/print.hpp"
#include "platform/scheduler.hpp"

namespace ringpulse {

void prefix(std::int64_t first, ReceiveEnd in, SendEnd out) {
  std::int64_t value = first;
  for (;;) {
    out.send(value);
    value = in.receive();
  }
}

void seq_delta(ReceiveEnd in, SendEnd out0, SendEnd out1) {
  for (;;) {
    const std::int64_t n = in.receive();
    out0.send(n);
    out1.send(n);
  }
}

void succ(ReceiveEnd in, SendEnd out) {
  for (;;) {
    // Unsigned, so that the largest value wraps to the smallest.
    const auto value = static_cast<std::uint64_t>(in.receive());
    out.send(static_cast<std::int64_t>(value + 1));
  }
}

void consume(std::int64_t n, ReceiveEnd c) {
  for (std::int64_t i = 0; i < n; ++i) {
    c.receive();
  }
}

void main() {
  Channel a;
  Channel b;
  Channel c;
  Channel d;
  spawn(prefix, 0, b.receive_end(), a.send_end());
  spawn(seq_delta, a.receive_end(), c.send_end(), d.send_end());
  spawn(succ, c.receive_end(), b.send_end());

  print_line("Ringpulse starting ...");

  // The warm-up settles the ring into its cycle, in which each of the four processes waits
  // exactly once per loop: hence four switches.
  const std::int64_t n_loops = 1'000'000;
  consume(16, d.receive_end());

  const Instant start = now();
  consume(n_loops, d.receive_end());
  const std::int64_t elapsed = nanoseconds_since(start);

  const std::int64_t per_loop = elapsed / n_loops;
  const std::int64_t per_switch = per_loop / 4;
  print_format("Time: %dns, time per loop: %dns, context switch: %dns\n",
               {elapsed, per_loop, per_switch});
}

}  // namespace ringpulse
