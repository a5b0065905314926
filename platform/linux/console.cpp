#include "platform/console.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace ringpulse::console {
namespace {

void on_interrupt(int /*signal*/) {
  _exit(interrupted_status);
}

}  // namespace

void open() {
  std::signal(SIGINT, on_interrupt);
  std::signal(SIGQUIT, on_interrupt);
  // Ignored, these leave the write to fail with EPIPE or EFBIG.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

WriteResult write_output(std::string_view text) {
  const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
  if (written >= 0) {
    return {.written = static_cast<std::size_t>(written)};
  }
  const int error = errno;
  return {.error = {error, std::system_category()}, .unheard = error == EBADF || error == EPIPE};
}

void write_error(std::string_view text) {
  // If this fails too, there is nowhere left to say so.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
}

}  // namespace ringpulse::console
