// The outermost frame of a new stack, as the Windows x64 ABI wants it.
//
// The first switch to a context jumps here, with rsp at the top of its empty stack and the
// context's address in rbp. There is no caller, so there is nothing to save.
//
//     top       +----------------------+
//               | 0                    |  our own return address: a backtrace ends at null
//     top - 8   +----------------------+
//               | padding              |
//     top - 16  +----------------------+
//               | shadow space         |  32 bytes that the function we call may use
//     top - 48  +----------------------+  a multiple of 16, as rsp must be at a call
//               | return address (ud2) |
//     top - 56  +----------------------+  rsp on entry to Context::begin
//               | frames, growing down |
//               :                      :
//     bottom    +----------------------+
//               | guard page           |
//               +----------------------+

        .text
        .globl  ringpulse_first_frame
        .def    ringpulse_first_frame; .scl 2; .type 32; .endef
        .seh_proc ringpulse_first_frame
ringpulse_first_frame:
        push    $0
        sub     $40, %rsp
        .seh_stackalloc 40              // Tells an unwinder where to find that null.
        .seh_endprologue
        mov     %rbp, %rcx
        xor     %ebp, %ebp              // A backtrace by frame pointers ends here too.
        call    ringpulse_context_begin
        ud2                             // It never returns.
        .seh_endproc
