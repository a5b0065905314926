/*
 * Maps guard and stack as one inaccessible region, then opens all but the guard page.
 */
#include "platform/stack.hpp"

#include <sys/mman.h>

#include "platform/fatal.hpp"

namespace ringpulse {

Stack::Stack(std::size_t size)
    : guard_(static_cast<std::byte*>(mmap(nullptr, guard_size + size, PROT_NONE,
                                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0))),
      size_(size) {
  // The order matters: `bottom()` means something only once the mapping has succeeded.
  if (guard_ == MAP_FAILED || mprotect(bottom(), size, PROT_READ | PROT_WRITE) != 0) {
    fatal("no memory for a stack");
  }
}

Stack::~Stack() {
  munmap(guard_, guard_size + size_);
}

}  // namespace ringpulse
