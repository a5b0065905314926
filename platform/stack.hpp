// The memory that a process runs on. Implemented in linux/ and windows/.

#pragma once

#include <cstddef>

namespace ringpulse {

// A stack grows down from `top` to `bottom`. Below that lies a page that may not be touched, so
// an overflow faults instead of overwriting a neighbour.
class Stack {
 public:
  static constexpr std::size_t guard_size = 4096;

  // `size` must be a whole number of pages. If the memory cannot be had, that is fatal.
  explicit Stack(std::size_t size);
  ~Stack();

  Stack(const Stack&) = delete;
  Stack& operator=(const Stack&) = delete;

  std::byte* guard() const { return guard_; }
  std::byte* bottom() const { return guard_ + guard_size; }
  std::byte* top() const { return bottom() + size_; }
  std::size_t size() const { return size_; }

 private:
  std::byte* guard_;
  std::size_t size_;
};

}  // namespace ringpulse
