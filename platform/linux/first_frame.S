// The outermost frame of a new stack, as the System V ABI wants it.
//
// The first switch to a context jumps here, with rsp at the top of its empty stack and the
// context's address in rbp. There is no caller, so there is nothing to save.
//
//     top      +----------------------+  a multiple of 16, as rsp must be at a call
//              | return address (ud2) |
//     top - 8  +----------------------+  rsp on entry to Context::begin
//              | frames, growing down |
//              :                      :
//     bottom   +----------------------+
//              | guard page           |
//              +----------------------+

        .text
        .globl  ringpulse_first_frame
        .type   ringpulse_first_frame, @function
ringpulse_first_frame:
        .cfi_startproc
        .cfi_undefined %rip             // A backtrace by unwind tables ends here,
        mov     %rbp, %rdi
        xor     %ebp, %ebp              // and so does one by frame pointers.
        call    ringpulse_context_begin
        ud2                             // It never returns.
        .cfi_endproc
        .size   ringpulse_first_frame, . - ringpulse_first_frame

// Without this note the linker would make the thread's stack executable.
        .section .note.GNU-stack, "", @progbits
