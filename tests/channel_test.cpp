#include "platform/channel.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/yield.hpp"

namespace ringpulse {
namespace {

// Versions of the formatter disagree about `requires`.
// clang-format off
template <typename End>
constexpr bool can_send = requires { &End::send; };
template <typename End>
constexpr bool can_receive = requires { &End::receive; };
// clang-format on

static_assert(can_send<SendEnd> && !can_send<ReceiveEnd>);
static_assert(can_receive<ReceiveEnd> && !can_receive<SendEnd>);
static_assert(!std::is_copy_constructible_v<Channel> && !std::is_move_constructible_v<Channel>);

using Log = std::vector<std::string>;

// In both tests three processes wait and then `main` serves them. It must not lose the processor
// in doing so, and they must resume behind a process that was ready before. The second round
// finds the channel's queue used and emptied.

TEST(Channel, ServesWaitingSendersInOrderWithoutASwitch) {
  scheduler.run([] {
    Channel channel;
    for (int round = 0; round < 2; ++round) {
      Log log;
      for (const std::int64_t value : {1, 2, 3}) {
        spawn([&, value] {
          channel.send_end().send(value);
          log.push_back("sent " + std::to_string(value));
        });
      }
      yield();
      spawn([&] { log.emplace_back("bystander"); });
      for (int i = 0; i < 3; ++i) {
        log.push_back("got " + std::to_string(channel.receive_end().receive()));
      }
      yield();
      EXPECT_EQ(log, (Log{"got 1", "got 2", "got 3", "bystander", "sent 1", "sent 2", "sent 3"}));
    }
  });
}

TEST(Channel, ServesWaitingReceiversInOrderWithoutASwitch) {
  scheduler.run([] {
    Channel channel;
    for (int round = 0; round < 2; ++round) {
      Log log;
      for (const char* name : {"x got ", "y got ", "z got "}) {
        spawn([&, name] { log.push_back(name + std::to_string(channel.receive_end().receive())); });
      }
      yield();
      spawn([&] { log.emplace_back("bystander"); });
      for (const std::int64_t value : {1, 2, 3}) {
        channel.send_end().send(value);
      }
      log.emplace_back("all sent");
      yield();
      EXPECT_EQ(log, (Log{"all sent", "bystander", "x got 1", "y got 2", "z got 3"}));
    }
  });
}

}  // namespace
}  // namespace ringpulse
