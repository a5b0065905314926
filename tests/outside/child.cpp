/*
 * Starts a program in a forked child with its output in nameless temporary files, and gathers its
 * status and output once it has ended. A test constructs a Child, may hold on until it blocks in a
 * write and send it a signal, and then waits once, because a second wait would find no child left
 * and throw.
 */
#include "tests/outside/child.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace ringpulse {
namespace {

int checked(int result) {
  if (result < 0) {
    throw std::system_error(errno, std::system_category());
  }
  return result;
}

std::string read_file(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

File::File(int descriptor) : descriptor_(checked(descriptor)) {}

File::~File() {
  close(descriptor_);
}

// mkostemp writes the chosen name over the X's in the string. Unlinking at once leaves the file
// alive until its last descriptor closes, so nothing stays behind.
File File::temporary() {
  std::string path = std::filesystem::temp_directory_path() / "ringpulse-XXXXXX";
  const int descriptor = checked(mkostemp(path.data(), O_CLOEXEC));
  unlink(path.c_str());
  return File(descriptor);
}

// Opening the /proc entry gives a fresh offset, so reading starts at the beginning wherever the
// writer has got to.
std::string File::contents() const {
  return read_file("/proc/self/fd/" + std::to_string(descriptor_));
}

Pipe Pipe::open() {
  std::array<int, 2> ends{};
  checked(pipe2(ends.data(), O_CLOEXEC));
  return {File(ends[0]), File(ends[1])};
}

Child::Child(std::vector<std::string> command, const std::function<void()>& prepare)
    : id_(checked(fork())) {
  if (id_ != 0) {
    return;
  }
  std::vector<char*> arguments(command.size() + 1, nullptr);
  std::transform(command.begin(), command.end(), arguments.begin(),
                 [](auto& word) { return word.data(); });
  // Whatever started the tests may ignore these, and the program must not inherit that favour.
  for (const int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ}) {
    std::signal(signal, SIG_DFL);
  }
  dup2(output_.descriptor(), STDOUT_FILENO);
  dup2(errors_.descriptor(), STDERR_FILENO);
  prepare();
  execvp(arguments[0], arguments.data());
  // _exit skips the exit handlers and the buffered output that the fork copied from the test
  // process.
  _exit(127);
}

void Child::await_blocked_write() const {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // The kernel names the function in which a process sleeps.
  while (read_file("/proc/" + std::to_string(id_) + "/wchan").find("pipe_write") ==
         std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) {
      send_signal(SIGKILL);
      throw std::runtime_error("the program never blocked in a write");
    }
    std::this_thread::sleep_for(5ms);
  }
}

void Child::send_signal(int signal) const {
  checked(kill(id_, signal));
}

// An exit gives its status and a killing signal its negative, so death by SIGINT yields -2 and
// cannot be mistaken for exit status 2.
Outcome Child::wait() const {
  int status = 0;
  checked(waitpid(id_, &status, 0));
  return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status),
          .output = output_.contents(),
          .errors = errors_.contents()};
}

}  // namespace ringpulse
