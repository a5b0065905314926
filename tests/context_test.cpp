#include <gtest/gtest.h>
#include <unwind.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/channel.hpp"

extern "C" void ringpulse_first_frame();

namespace ringpulse {
namespace {

// Runs `body` in two processes, with `id` 1 and 2, until both have ended.
void run_pair(void (*body)(int id, Channel& between)) {
  scheduler.run([body] {
    Channel between;
    Channel done;
    for (const int id : {1, 2}) {
      spawn([&, id] {
        body(id, between);
        done.send_end().send(id);
      });
    }
    done.receive_end().receive();
    done.receive_end().receive();
  });
}

// Of two meetings in a row, each side waits in one.
[[gnu::always_inline]] inline void meet(int id, Channel& channel) {
  if (id == 1) {
    channel.send_end().send(0);
  } else {
    channel.receive_end().receive();
  }
}

// Keeps more values alive across switches than there are registers, so that the compiler will use
// any register that the switch fails to declare. The other process fills it with something else.
template <typename Number, std::size_t... index>
[[gnu::noinline]] bool survive(int id, Channel& channel, std::index_sequence<index...> /*each*/) {
  volatile Number source[] = {static_cast<Number>(id * 1000 + int{index})...};
  const Number held[] = {source[index]...};
  meet(id, channel);
  meet(id, channel);
  return ((held[index] == source[index]) && ...);
}

template <typename Number>
void expect_survival(int id, Channel& channel) {
  EXPECT_TRUE(survive<Number>(id, channel, std::make_index_sequence<4>()));
  EXPECT_TRUE(survive<Number>(id, channel, std::make_index_sequence<40>()));
}

TEST(Context, LocalsSurviveSwitches) {
  run_pair(expect_survival<std::int64_t>);
  run_pair(expect_survival<double>);
  run_pair(expect_survival<long double>);
}

// A frame that is both over-aligned and of varying size cannot be reached from rsp or rbp alone,
// so the compiler sets a third register aside for it.
TEST(Context, ARealignedFrameOfVaryingSizeSurvivesSwitches) {
  run_pair([](int id, Channel& channel) {
    alignas(64) volatile int aligned = id;
    const volatile std::size_t size = 100;
    auto* const varying = static_cast<volatile int*>(__builtin_alloca(size));
    *varying = id;
    meet(id, channel);
    meet(id, channel);
    EXPECT_EQ(aligned + 0, id);
    EXPECT_EQ(*varying + 0, id);
  });
}

TEST(Context, ANewStackIsAlignedForCalls) {
  scheduler.run([] {
    // The compiler takes this much alignment for granted. `volatile` stops it from folding the
    // test.
    alignas(16) char local = 0;
    const volatile auto address = reinterpret_cast<std::uintptr_t>(&local);
    EXPECT_EQ(address % 16, 0U);
  });
}

TEST(Context, ExceptionsAndLargeFramesWorkInsideAProcess) {
  run_pair([](int id, Channel& channel) {
    std::array<volatile char, 100'000> large{};  // Windows probes such a frame page by page.
    const auto meet_and_throw = [&] {
      meet(id, channel);
      throw std::runtime_error("thrown");
    };
    EXPECT_THROW(meet_and_throw(), std::runtime_error);
    EXPECT_EQ(large.front() + large.back(), 0);
  });
}

TEST(Context, ABacktraceEndsAtTheFirstFrame) {
  scheduler.run([] {
    std::vector<std::uintptr_t> addresses;
    const _Unwind_Reason_Code end = _Unwind_Backtrace(
        [](_Unwind_Context* frame, void* list) {
          if (const std::uintptr_t address = _Unwind_GetIP(frame)) {
            static_cast<decltype(addresses)*>(list)->push_back(address);
          }
          return _URC_NO_REASON;
        },
        &addresses);

    EXPECT_EQ(end, _URC_END_OF_STACK);
    ASSERT_FALSE(addresses.empty());
    EXPECT_LT(addresses.back() - reinterpret_cast<std::uintptr_t>(ringpulse_first_frame), 32U);
  });
}

}  // namespace
}  // namespace ringpulse
