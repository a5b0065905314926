// A flow of control that can be suspended, and the switch from one to another.

#pragma once

#include "platform/sanitizer_record.hpp"
#include "platform/stack.hpp"
#include "thread_record.hpp"  // From linux/ or windows/, as the build chooses.

namespace ringpulse {

class Context {
 public:
  // What a new context runs. Its result is the context to continue once this one has ended.
  using Entry = Context& (*)();

  // Stands for code that is already running. Its first switch fills it in.
  Context() = default;

  // Will call `entry` on `stack` when first switched to.
  Context(const Stack& stack, Entry entry);

  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Suspends the caller into this context and continues `next`. Returns when some other context
  // switches back to this one.
  //
  // This and all that leads to it from a channel operation must be inlined. The processor
  // predicts returns from the calls it has seen, and after a switch those were another
  // process's. Inlined, there is no return to mispredict, and each place where a process waits
  // has a jump of its own, whose target the processor can learn.
  [[gnu::always_inline]] void switch_to(Context& next) {
    sanitizer_record_.depart_for(next.sanitizer_record_);
    jump_to(next);
    sanitizer_record_.arrive();
  }

 private:
  // The assembly below knows these offsets.
  struct Registers {
    void* stack_pointer = nullptr;       //  0: rsp
    void* frame_pointer = nullptr;       //  8: rbp
    void* base_pointer = nullptr;        // 16: rbx
    void (*resume_address)() = nullptr;  // 24
  };

  // Who saves what:
  //
  //  - The assembly saves where to resume, and the registers by which a function finds its own
  //    frame, as a compiler cannot give those up: rsp, rbp and rbx. (Clang needs rbx in a frame
  //    that is both over-aligned and of varying size, and then ignores a clobber of it.)
  //  - The compiler saves the rest. Told that every other register is destroyed, it keeps on the
  //    stack just those values that are still needed.
  //  - Nobody saves the floating-point modes (MXCSR, the x87 control word): they are shared.
  //
  // Nothing is pushed and nothing is called, so the red zone below rsp, where the compiler may
  // have put those values, stays intact. rsp changes in one instruction, so a signal always
  // finds a sound stack.
  [[gnu::always_inline]] void jump_to(Context& next) {
    thread_record_.save();
    next.thread_record_.restore();

    Registers* from = &registers_;
    Registers* to = &next.registers_;
    // clang-format off
    asm volatile(
        "lea  1f(%%rip), %%rax  \n\t"
        "mov  %%rsp,  0(%[from])\n\t"
        "mov  %%rbp,  8(%[from])\n\t"
        "mov  %%rbx, 16(%[from])\n\t"
        "mov  %%rax, 24(%[from])\n\t"
        "mov   0(%[to]), %%rsp  \n\t"
        "mov   8(%[to]), %%rbp  \n\t"
        "mov  16(%[to]), %%rbx  \n\t"
        "jmp *24(%[to])         \n"
        "1:"
        // rdi and rsi are outputs too, because they come back holding another context's values.
        : [from] "+D"(from), [to] "+S"(to)
        :
        : "rax", "rcx", "rdx", "r8", "r9", "r10", "r11", "r12", "r13", "r14", "r15",
#ifdef __APX_F__
          "r16", "r17", "r18", "r19", "r20", "r21", "r22", "r23",
          "r24", "r25", "r26", "r27", "r28", "r29", "r30", "r31",
#endif
          "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)",
          "mm0", "mm1", "mm2", "mm3", "mm4", "mm5", "mm6", "mm7",
          // Naming an xmm register covers its ymm and zmm widths.
          "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
          "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15",
#ifdef __AVX512F__  // Set by flags only: a process must not enable AVX-512 by a target attribute.
          "xmm16", "xmm17", "xmm18", "xmm19", "xmm20", "xmm21", "xmm22", "xmm23",
          "xmm24", "xmm25", "xmm26", "xmm27", "xmm28", "xmm29", "xmm30", "xmm31",
          "k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7",
#endif
          "cc", "memory");
    // clang-format on
  }

  // Called by first_frame.S, under this plain name. No exception gets past it.
  [[noreturn]] static void begin(Context& self) noexcept asm("ringpulse_context_begin");

  Registers registers_;
  Entry entry_ = nullptr;
  [[no_unique_address]] ThreadRecord thread_record_;
  [[no_unique_address]] SanitizerRecord sanitizer_record_;
};

}  // namespace ringpulse
