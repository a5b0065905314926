// Rendezvous channels. A channel holds no values, only processes waiting for a partner.

#pragma once

#include <cstdint>

#include "platform/queue.hpp"
#include "platform/scheduler.hpp"

namespace ringpulse {

class SendEnd;
class ReceiveEnd;

// Whoever comes first waits. Whoever comes second moves the value, makes the other ready and
// carries on. So at least one of the two queues is always empty.
//
// A channel must last for as long as a process may still use one of its ends.
class Channel {
 public:
  SendEnd send_end();
  ReceiveEnd receive_end();

 private:
  friend SendEnd;
  friend ReceiveEnd;

  [[gnu::always_inline]] void send(std::int64_t value) {
    if (receivers_.empty()) {
      scheduler.running().parcel = value;
      scheduler.wait_in(senders_);
    } else {
      scheduler.wake_first(receivers_).parcel = value;
    }
  }

  [[gnu::always_inline]] std::int64_t receive() {
    if (senders_.empty()) {
      const Process& self = scheduler.running();
      scheduler.wait_in(receivers_);
      return self.parcel;
    }
    return scheduler.wake_first(senders_).parcel;
  }

  Queue<Process> senders_;
  Queue<Process> receivers_;
};

class SendEnd {
 public:
  explicit SendEnd(Channel& channel) : channel_(&channel) {}

  // Returns once a receiver has taken the value.
  [[gnu::always_inline]] void send(std::int64_t value) const { channel_->send(value); }

 private:
  Channel* channel_;
};

class ReceiveEnd {
 public:
  explicit ReceiveEnd(Channel& channel) : channel_(&channel) {}

  // Returns once a sender has handed over a value.
  [[gnu::always_inline]] std::int64_t receive() const { return channel_->receive(); }

 private:
  Channel* channel_;
};

inline SendEnd Channel::send_end() {
  return SendEnd(*this);
}

inline ReceiveEnd Channel::receive_end() {
  return ReceiveEnd(*this);
}

}  // namespace ringpulse
