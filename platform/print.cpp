/*
 * Builds each line in memory, writes it once and keeps the first loss that counts for
 * `print_failure`.
 */
#include "platform/print.hpp"

#include "platform/console.hpp"

namespace ringpulse {
namespace {

std::optional<std::string> first_failure;

void print(std::string_view line) {
  const console::WriteResult result = console::write_output(line);
  // A short write carries no error, so the byte count decides.
  if (result.written == line.size() || result.unheard || first_failure) {
    return;
  }
  // The system gives no reason for a short write, and only a second attempt would draw one.
  first_failure = result.error ? result.error.message()
                               : "write cut short after " + std::to_string(result.written) +
                                     " of " + std::to_string(line.size()) + " bytes";
}

}  // namespace

void print_line(std::string_view text) {
  print(std::string(text) + '\n');
}

void print_format(std::string_view format, std::initializer_list<std::int64_t> fields) {
  constexpr std::string_view placeholder = "%d";
  std::string line(format);
  for (const std::int64_t field : fields) {
    // Searching from the front finds the next placeholder, as decimal digits never form one: 7 and
    // 3 turn "%d of %d" into "7 of %d", then "7 of 3".
    line.replace(line.find(placeholder), placeholder.size(), std::to_string(field));
  }
  print(line);
}

std::optional<std::string> print_failure() {
  return first_failure;
}

}  // namespace ringpulse
