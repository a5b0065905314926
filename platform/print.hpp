// Lines on standard output. Each is formatted whole and handed over in one write.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ringpulse {

// Prints `text` and a line feed.
void print_line(std::string_view text);

// Prints `format` with each "%d" replaced by the next of `fields`, in plain decimal. There must
// be as many of the one as of the other.
void print_format(std::string_view format, std::initializer_list<std::int64_t> fields);

// Why output was first lost, if any was. Output that nobody was there to hear does not count.
std::optional<std::string> print_failure();

}  // namespace ringpulse
