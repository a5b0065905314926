// Who runs next. One thread, no preemption: a process runs until it waits or ends, and then the
// one that has been ready longest takes over.

#pragma once

#include <functional>
#include <utility>

#include "platform/context.hpp"
#include "platform/fatal.hpp"
#include "platform/process.hpp"
#include "platform/queue.hpp"

namespace ringpulse {

class Scheduler {
 public:
  // Runs `first` as the first process, and returns when it does. The others are abandoned where
  // they stand: their stacks are released without being unwound.
  void run(std::function<void()> first);

  // Puts a new process at the tail of the ready queue. The caller carries on.
  Process& start(std::function<void()> body);

  // A process stays at the head of the ready queue for as long as it runs.
  Process& running() const { return ready_.front(); }

  // The running process joins `queue` and gives up the processor, straight to the next process.
  // Returns when it has been woken and its turn has come.
  [[gnu::always_inline]] void wait_in(Queue<Process>& queue) {
    Process& self = ready_.pop();
    Process& next = next_to_run();
    queue.push(self);
    self.context.switch_to(next.context);
  }

  // Moves the first process of `queue` to the tail of the ready queue. The caller carries on.
  Process& wake_first(Queue<Process>& queue) {
    Process& process = queue.pop();
    ready_.push(process);
    return process;
  }

 private:
  Process& next_to_run() const {
    if (ready_.empty()) {
      fatal("deadlock: every process is waiting");
    }
    return ready_.front();
  }

  static Context& run_body();

  Queue<Process> ready_;
  Context home_;  // The thread's own stack, on which `run` waits for a process to end.
};

inline constinit Scheduler scheduler;

// Starts a process that calls `function` with its own copies of `arguments`.
template <typename Function, typename... Arguments>
void spawn(Function function, Arguments... arguments) {
  scheduler.start(std::bind_front(std::move(function), std::move(arguments)...));
}

}  // namespace ringpulse
