#include "platform/stack.hpp"

#include <windows.h>

#include "platform/fatal.hpp"

namespace ringpulse {

// The guard page is reserved but never committed.
Stack::Stack(std::size_t size)
    : guard_(static_cast<std::byte*>(
          VirtualAlloc(nullptr, guard_size + size, MEM_RESERVE, PAGE_NOACCESS))),
      size_(size) {
  if (guard_ == nullptr || VirtualAlloc(bottom(), size, MEM_COMMIT, PAGE_READWRITE) == nullptr) {
    fatal("no memory for a stack");
  }
}

Stack::~Stack() {
  VirtualFree(guard_, 0, MEM_RELEASE);
}

}  // namespace ringpulse
