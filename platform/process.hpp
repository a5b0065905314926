// What the runtime keeps for one lightweight process.

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/context.hpp"
#include "platform/stack.hpp"

namespace ringpulse {

// A process is always in exactly one queue: the ready queue, or one of a channel's two. That is
// why one link and one parcel are enough.
struct Process {
  static constexpr std::size_t stack_size = std::size_t{256} * 1024;

  Process(std::function<void()> function, Context::Entry entry)
      : body(std::move(function)), context(stack, entry) {}

  std::function<void()> body;
  Stack stack{stack_size};
  Context context;
  Process* next = nullptr;  // Its link in the queue that holds it.
  std::int64_t parcel = 0;  // The value that it waits to hand over, or has just been handed.
};

}  // namespace ringpulse
