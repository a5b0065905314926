#pragma once

#include "platform/channel.hpp"

namespace ringpulse {

// Lets every process that is ready take a turn, by waiting for a new one at the tail of the queue.
// Always inlined, so that the switch happens in the caller's own frame.
[[gnu::always_inline]] inline void yield() {
  Channel channel;
  spawn([](SendEnd out) { out.send(0); }, channel.send_end());
  channel.receive_end().receive();
}

}  // namespace ringpulse
