// Windows records a thread's stack in its environment block, and system calls, stack probes and
// exception dispatch all trust that record. So it has to follow the running process.

#pragma once

#include <cstdint>

#include "platform/stack.hpp"

namespace ringpulse {

class ThreadRecord {
 public:
  ThreadRecord() = default;

  explicit ThreadRecord(const Stack& stack)
      : exception_list_(no_handlers),
        base_(reinterpret_cast<std::uintptr_t>(stack.top())),
        limit_(reinterpret_cast<std::uintptr_t>(stack.bottom())),
        deallocation_stack_(reinterpret_cast<std::uintptr_t>(stack.guard())) {}

  void save() {
    exception_list_ = read<exception_list_offset>();
    base_ = read<base_offset>();
    limit_ = read<limit_offset>();
    deallocation_stack_ = read<deallocation_stack_offset>();
  }

  void restore() const {
    write<exception_list_offset>(exception_list_);
    write<base_offset>(base_);
    write<limit_offset>(limit_);
    write<deallocation_stack_offset>(deallocation_stack_);
  }

 private:
  static constexpr std::uintptr_t no_handlers = ~std::uintptr_t{0};

  // Offsets into the environment block, which the gs segment points at.
  static constexpr int exception_list_offset = 0x0;
  static constexpr int base_offset = 0x8;
  static constexpr int limit_offset = 0x10;
  static constexpr int deallocation_stack_offset = 0x1478;

  template <int offset>
  static std::uintptr_t read() {
    std::uintptr_t value = 0;
    asm volatile("mov %%gs:%c1, %0" : "=r"(value) : "i"(offset));
    return value;
  }

  template <int offset>
  static void write(std::uintptr_t value) {
    asm volatile("mov %0, %%gs:%c1" : : "r"(value), "i"(offset));
  }

  std::uintptr_t exception_list_ = 0;
  std::uintptr_t base_ = 0;
  std::uintptr_t limit_ = 0;
  std::uintptr_t deallocation_stack_ = 0;
};

}  // namespace ringpulse
