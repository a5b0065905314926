/*
 * Checks that the stack bounds in the Windows thread block follow the running process across
 * switches, and are the thread's own again after the run.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <array>

#include "platform/scheduler.hpp"
#include "tests/yield.hpp"

namespace ringpulse {
namespace {

// Asks by another road than the switch takes: exception list, base, limit, deallocation stack.
std::array<const void*, 4> recorded() {
  const NT_TIB* block = nullptr;
  asm volatile("mov %%gs:0x30, %0" : "=r"(block) : : "memory");  // The block's own address.
  ULONG_PTR low = 0;
  ULONG_PTR high = 0;
  GetCurrentThreadStackLimits(&low, &high);
  return {block->ExceptionList, block->StackBase, block->StackLimit, reinterpret_cast<void*>(low)};
}

void expect_own_stack_across_a_switch() {
  const Stack& stack = scheduler.running().stack;
  // An exception list of -1 is an empty one.
  const std::array<const void*, 4> own = {reinterpret_cast<void*>(-1), stack.top(), stack.bottom(),
                                          stack.guard()};
  EXPECT_EQ(recorded(), own);
  yield();
  EXPECT_EQ(recorded(), own);
}

TEST(ThreadRecord, FollowsTheRunningProcessAndComesBack) {
  const auto before = recorded();
  // The closing yield gives the spawned process its second turn; without it the run could end
  // before that process had checked its record again.
  scheduler.run([] {
    spawn(expect_own_stack_across_a_switch);
    expect_own_stack_across_a_switch();
    yield();
  });
  EXPECT_EQ(recorded(), before);
}

}  // namespace
}  // namespace ringpulse
