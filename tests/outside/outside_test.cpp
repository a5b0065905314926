// The finished executable, seen from outside:  outside_test [LAUNCHER...] PROGRAM

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tests/outside/child.hpp"

namespace ringpulse {
namespace {

using testing::MatchesRegex;

// The launcher's words, if any, and then the program. main fills this in before the tests run.
std::vector<std::string> command;

bool is_for_windows() {
  return command.back().ends_with(".exe");
}

Outcome run(const std::function<void()>& prepare) {
  return Child(command, prepare).wait();
}

// The copy on standard output stays open after the file is closed, and it lacks close-on-exec, so
// the program inherits it.
void output_to(const File& file) {
  dup2(file.descriptor(), STDOUT_FILENO);
}

// Expects a run without fault, whose time is no more than what really passed.
void expect_a_sound_run(const std::vector<std::string>& words,
                        const std::function<void()>& prepare) {
  // Taken before the fork, and again after the wait, so that the program's own measurement falls
  // wholly inside the lifetime.
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome = Child(words, prepare).wait();
  const std::chrono::nanoseconds lifetime = std::chrono::steady_clock::now() - start;

  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  ASSERT_THAT(
      outcome.output,
      MatchesRegex("Ringpulse starting \\.\\.\\.\n"
                   "Time: [1-9][0-9]*ns, time per loop: [0-9]+ns, context switch: [0-9]+ns\n"));
  // The banner has no colon, so the first one is that of the time. stoll skips the space and stops
  // at the unit.
  const std::string elapsed = outcome.output.substr(outcome.output.find(':') + 1);
  EXPECT_LT(std::stoll(elapsed), lifetime.count());
}

void expect_silence(const Outcome& outcome, int status) {
  EXPECT_EQ(outcome.status, status);
  EXPECT_EQ(outcome.errors, "");
}

void expect_complaint(const Outcome& outcome, const std::string& reason) {
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors,
              MatchesRegex("ringpulse: cannot write to standard output: " + reason + "\n"));
}

TEST(Executable, PrintsItsTwoLinesWhateverTheArguments) {
  expect_a_sound_run(command, [] {});

  std::vector<std::string> with_arguments = command;
  with_arguments.insert(with_arguments.end(), {"--help", "10", "%s"});
  expect_a_sound_run(with_arguments, [] {});
}

TEST(Executable, IsNotFooledByTheWallClock) {
  expect_a_sound_run(command, [] {
    // LD_PRELOAD cannot hold a path with a space in it.
    const int library = open(JUMPING_WALL_CLOCK, O_RDONLY);
    // The library was opened without close-on-exec, so its descriptor is still there when the
    // loader follows this path in the program.
    setenv("LD_PRELOAD", ("/proc/self/fd/" + std::to_string(library)).c_str(), 1);
    setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
  });
}

TEST(Executable, SaysNothingWhenNobodyListens) {
  // These run in the child. In the last case both ends of the pipe close once the copy is made,
  // which leaves a writer without a reader.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"closed", [] { close(STDOUT_FILENO); }},
      {"read-only", [] { output_to(File(open("/dev/null", O_RDONLY))); }},
      {"no reader", [] { output_to(Pipe::open().writer); }},
  };
  for (const auto& [name, prepare] : cases) {
    SCOPED_TRACE(name);
    expect_silence(run(prepare), 0);
  }
}

TEST(Executable, ReportsAFullDisk) {
  const Outcome outcome = run([] { output_to(File(open("/dev/full", O_WRONLY))); });
  expect_complaint(outcome, is_for_windows() ? "Disk full" : "No space left on device");
}

TEST(Executable, ReportsTheFirstLossAtAFileSizeLimit) {
  struct Case {
    off_t room;
    std::string reason;
  };
  const std::string too_large = is_for_windows() ? "[^\r\n]+" : "File too large";
  const std::vector<Case> cases = {
      {0, too_large},
      {10, "write cut short after 10 of 23 bytes"},
      {23, too_large},
      {30, "write cut short after 7 of [0-9]+ bytes"},
  };
  // The limit holds for all files, so it is set high and the output starts just short of it.
  constexpr off_t limit = off_t{1} << 26;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.room);
    const File file = File::temporary();
    // The offset is shared with the copy that the program inherits, so its first write starts
    // here: with room for 10, at 67108854 of 67108864.
    ASSERT_EQ(lseek(file.descriptor(), limit - test.room, SEEK_SET), limit - test.room);
    const Outcome outcome = run([&] {
      const rlimit both{limit, limit};
      setrlimit(RLIMIT_FSIZE, &both);
      output_to(file);
    });
    expect_complaint(outcome, test.reason);
  }
}

TEST(Executable, EndsAtOnceOnAnInterrupt) {
  // Wine turns SIGINT into Ctrl+C, but has no signal for Ctrl+Break.
  for (const int signal : is_for_windows() ? std::vector{SIGINT} : std::vector{SIGINT, SIGQUIT}) {
    SCOPED_TRACE(signal);
    // A full pipe holds the program in its first write, so the signal cannot come too late.
    const Pipe pipe = Pipe::open();
    const int writer = pipe.writer.descriptor();
    // Exactly the pipe's capacity, so that this write does not block but the banner finds no
    // space.
    const std::string filling(static_cast<std::size_t>(fcntl(writer, F_GETPIPE_SZ)), '.');
    ASSERT_EQ(write(writer, filling.data(), filling.size()), std::ssize(filling));

    // The test keeps the reading end open, so the program blocks instead of finding a broken pipe.
    const Child child(command, [&] { output_to(pipe.writer); });
    child.await_blocked_write();
    child.send_signal(signal);
    // Status 2 means that the program exited by itself; death by the signal would show as -2 or
    // -3.
    expect_silence(child.wait(), 2);
  }
}

}  // namespace
}  // namespace ringpulse

int main(int argc, char** argv) {
  // GoogleTest takes its own options out of argv first, so that what remains is the command.
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::cerr << "usage: outside_test [LAUNCHER...] PROGRAM\n";
    return 1;
  }
  ringpulse::command.assign(argv + 1, argv + argc);
  return RUN_ALL_TESTS();
}
