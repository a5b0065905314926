#include "platform/context.hpp"

// In first_frame.S. It is jumped to, never called.
extern "C" void ringpulse_first_frame();

namespace ringpulse {

// A new context looks as if it had been suspended at the start of `ringpulse_first_frame`, on an
// empty stack. It has no frame yet, so the frame pointer is free to carry the argument of `begin`.
Context::Context(const Stack& stack, Entry entry)
    : registers_{.stack_pointer = stack.top(),
                 .frame_pointer = this,
                 .resume_address = ringpulse_first_frame},
      entry_(entry),
      thread_record_(stack),
      sanitizer_record_(stack) {}

void Context::begin(Context& self) noexcept {
  self.sanitizer_record_.arrive();
  Context& next = self.entry_();
  self.sanitizer_record_.depart_for_good(next.sanitizer_record_);
  self.jump_to(next);
  __builtin_trap();  // A context that has ended must never be continued.
}

}  // namespace ringpulse
