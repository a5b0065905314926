#include "platform/stack.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "platform/scheduler.hpp"
#include "tests/aborted.hpp"

namespace ringpulse {
namespace {

TEST(StackDeathTest, FaultsJustBelowItsBottom) {
  const std::size_t size = std::size_t{256} * 1024;
  const Stack stack(size);
  const Stack neighbour(size);  // Likely to lie just below: a stray write would land in it.
  std::fill(stack.bottom(), stack.top(), std::byte{1});

  volatile std::byte* const below = stack.bottom() - 1;
  EXPECT_DEATH(*below = std::byte{1}, "");
}

TEST(StackDeathTest, ALargeFrameDoesNotStepOverTheGuardPage) {
  const auto overflow = [] {
    spawn([] {});  // Its stack is likely to lie just below.
    const volatile std::size_t size = Process::stack_size * 3 / 2;
    *static_cast<volatile char*>(__builtin_alloca(size)) = 1;
  };
  EXPECT_DEATH(scheduler.run(overflow), "");
}

TEST(StackDeathTest, AbortsWhenThereIsNoMemory) {
  EXPECT_EXIT(Stack(std::size_t{1} << 60), aborted, "^ringpulse: no memory for a stack\n$");
}

}  // namespace
}  // namespace ringpulse
