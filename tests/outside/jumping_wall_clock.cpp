// Preloaded into a program, this sets the wall clock an hour further on at each reading, as that
// program sees it. The other clocks stay true.

#include <sys/syscall.h>
#include <unistd.h>

#include <ctime>

extern "C" int clock_gettime(clockid_t clock, timespec* time) noexcept {
  static std::time_t offset = 0;
  const long result = syscall(SYS_clock_gettime, clock, time);
  if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) {
    offset += 3600;
    time->tv_sec += offset;
  }
  return static_cast<int>(result);
}
