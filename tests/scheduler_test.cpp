/*
 * Checks the order in which processes run, the release of their stacks and arguments, and what
 * ends a run. The function given to scheduler.run becomes the first process. spawn only queues the
 * others, which get their turn when the first one waits, often through yield.
 */
#include "platform/scheduler.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/channel.hpp"
#include "tests/aborted.hpp"
#include "tests/yield.hpp"

namespace ringpulse {
namespace {

TEST(Scheduler, RunsProcessesLaterInOrderWithCopiesOfTheirArguments) {
  std::string log;
  scheduler.run([&] {
    // The name moves on before the processes run, so references to it would log ddd rather than
    // abc.
    for (std::string name = "a"; name != "d"; ++name[0]) {
      spawn([&](const std::string& text) { log += text; }, name);
    }
    log += "<";
    yield();
    log += ">";
  });
  EXPECT_EQ(log, "<abc>");
}

TEST(Scheduler, ReleasesAProcessThatEnds) {
  scheduler.run([] {
    const auto argument = std::make_shared<int>();
    std::set<void*> stacks;
    for (int i = 0; i < 1000; ++i) {
      spawn([&](const auto& /*argument*/) { stacks.insert(__builtin_frame_address(0)); }, argument);
      yield();
    }
    EXPECT_EQ(argument.use_count(), 1);
    EXPECT_LT(stacks.size(), 500U) << "the addresses of released stacks should come round again";
  });
}

TEST(Scheduler, RunsNothingOnceTheFirstProcessHasReturned) {
  scheduler.run([] {
    Channel channel;
    spawn([&] {
      channel.receive_end().receive();
      ADD_FAILURE() << "a woken process ran";
    });
    // This turn lets the process reach its receive. The send then wakes it, but the first process
    // returns before it can run.
    yield();
    channel.send_end().send(0);
    spawn([] { ADD_FAILURE() << "a new process ran"; });
  });
  scheduler.run([] { yield(); });  // Nor do they linger into another run.
}

TEST(SchedulerDeathTest, AbortsWhenNothingCanRun) {
  const auto wait_for_ever = [] {
    Channel channel;
    channel.receive_end().receive();
  };
  // Here the wait starts while another process is still ready, so the deadlock shows only after
  // that one has ended.
  const auto outlive_the_others = [&] {
    spawn([] {});
    wait_for_ever();
  };
  const char* const line = "^ringpulse: deadlock: every process is waiting\n$";
  EXPECT_EXIT(scheduler.run(wait_for_ever), aborted, line);
  EXPECT_EXIT(scheduler.run(outlive_the_others), aborted, line);
}

}  // namespace
}  // namespace ringpulse
