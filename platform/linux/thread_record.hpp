// Linux does not mind which stack a thread runs on, so a switch has no record to keep true.

#pragma once

#include "platform/stack.hpp"

namespace ringpulse {

class ThreadRecord {
 public:
  ThreadRecord() = default;
  explicit ThreadRecord(const Stack& /*stack*/) {}

  void save() {}
  void restore() const {}
};

}  // namespace ringpulse
