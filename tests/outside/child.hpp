// Starting a program with a standard output of the test's choosing, and seeing how it ends.

#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace ringpulse {

// An open file that closes itself.
class File {
 public:
  // Throws if `descriptor` is the result of a call that failed.
  explicit File(int descriptor);
  ~File();

  File(const File&) = delete;
  File& operator=(const File&) = delete;

  static File temporary();

  int descriptor() const { return descriptor_; }
  std::string contents() const;

 private:
  int descriptor_;
};

struct Pipe {
  static Pipe open();

  File reader;
  File writer;
};

struct Outcome {
  int status;  // The exit status, or minus the signal that killed it.
  std::string output;
  std::string errors;
};

class Child {
 public:
  // Both output streams go to files. `prepare` runs in the child and may change that.
  Child(std::vector<std::string> command, const std::function<void()>& prepare);

  // Returns once the program is held up in a write to a full pipe.
  void await_blocked_write() const;

  void send_signal(int signal) const;
  Outcome wait() const;

 private:
  File output_ = File::temporary();
  File errors_ = File::temporary();
  pid_t id_;
};

}  // namespace ringpulse
