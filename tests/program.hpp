// What src/main.cpp defines. It needs no header of its own, since only tests call into it.

#pragma once

#include <cstdint>

#include "platform/channel.hpp"

namespace ringpulse {

void prefix(std::int64_t first, ReceiveEnd in, SendEnd out);
void seq_delta(ReceiveEnd in, SendEnd out0, SendEnd out1);
void succ(ReceiveEnd in, SendEnd out);
void consume(std::int64_t n, ReceiveEnd c);
void main();

}  // namespace ringpulse
