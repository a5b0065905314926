#include "platform/scheduler.hpp"

#include <map>
#include <memory>
#include <utility>

namespace ringpulse {
namespace {

// Owns every process that has not ended, wherever it waits.
std::map<const Process*, std::unique_ptr<Process>> processes;

}  // namespace

void Scheduler::run(std::function<void()> first) {
  const Process& first_process = start(std::move(first));
  for (;;) {
    // Control comes home only when a process ends: it cannot release the stack it stands on.
    home_.switch_to(next_to_run().context);
    const Process& ended = ready_.pop();
    if (&ended == &first_process) {
      break;
    }
    processes.erase(&ended);
  }
  ready_.clear();
  processes.clear();
}

Process& Scheduler::start(std::function<void()> body) {
  auto owner = std::make_unique<Process>(std::move(body), run_body);
  Process& process = *owner;
  processes.emplace(&process, std::move(owner));
  ready_.push(process);
  return process;
}

Context& Scheduler::run_body() {
  scheduler.running().body();
  return scheduler.home_;
}

}  // namespace ringpulse
