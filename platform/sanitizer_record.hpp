// Tells AddressSanitizer of each switch, which it would otherwise take for a wild stack pointer.
// In other builds this compiles to nothing.

#pragma once

#include <cstddef>

#include "platform/stack.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define RINGPULSE_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RINGPULSE_ADDRESS_SANITIZER
#endif
#endif

#ifdef RINGPULSE_ADDRESS_SANITIZER

#include <sanitizer/asan_interface.h>

namespace ringpulse {

class SanitizerRecord {
 public:
  SanitizerRecord() = default;

  explicit SanitizerRecord(const Stack& stack)
      : bottom_(stack.bottom()), size_(stack.size()), stack_(&stack) {}

  // Frames that never returned leave their marks behind, to trip the next user of these addresses.
  ~SanitizerRecord() {
    if (stack_ != nullptr) {
      __asan_unpoison_memory_region(stack_->bottom(), stack_->size());
    }
  }

  void depart_for(const SanitizerRecord& next) { depart(&fake_stack_, next); }
  void depart_for_good(const SanitizerRecord& next) { depart(nullptr, next); }

  // The sanitizer answers with the bounds of the stack just left, which is how those of the
  // thread's own stack become known.
  void arrive() {
    __sanitizer_finish_switch_fiber(fake_stack_, &departed_->bottom_, &departed_->size_);
  }

 private:
  void depart(void** keep_fake_stack, const SanitizerRecord& next) {
    departed_ = this;
    __sanitizer_start_switch_fiber(keep_fake_stack, next.bottom_, next.size_);
  }

  static inline SanitizerRecord* departed_ = nullptr;

  const void* bottom_ = nullptr;
  std::size_t size_ = 0;
  const Stack* stack_ = nullptr;
  void* fake_stack_ = nullptr;  // Where the sanitizer keeps locals to catch use after return.
};

}  // namespace ringpulse

#else

namespace ringpulse {

class SanitizerRecord {
 public:
  SanitizerRecord() = default;
  explicit SanitizerRecord(const Stack& /*stack*/) {}

  void depart_for(const SanitizerRecord& /*next*/) {}
  void depart_for_good(const SanitizerRecord& /*next*/) {}
  void arrive() {}
};

}  // namespace ringpulse

#endif
