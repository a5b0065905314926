#include "platform/console.hpp"

#include <windows.h>

namespace ringpulse::console {
namespace {

HANDLE output = nullptr;

// Runs on a thread of its own. TerminateProcess, unlike ExitProcess, runs no clean-up first.
BOOL WINAPI on_interrupt(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    TerminateProcess(GetCurrentProcess(), interrupted_status);
  }
  return FALSE;
}

bool means_unheard(DWORD error) {
  switch (error) {
    case ERROR_INVALID_HANDLE:  // No standard output,
    case ERROR_ACCESS_DENIED:   // or one that is not open for writing.
    case ERROR_BROKEN_PIPE:     // Three ways to say that a pipe's reader has gone.
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return true;
    default:
      return false;
  }
}

// Straight to the handle: the C library would add a carriage return to each line feed.
WriteResult write(HANDLE handle, std::string_view text) {
  DWORD written = 0;
  if (WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE) {
    return {.written = written};
  }
  const DWORD error = GetLastError();
  return {.error = {static_cast<int>(error), std::system_category()},
          .unheard = means_unheard(error)};
}

}  // namespace

void open() {
  output = GetStdHandle(STD_OUTPUT_HANDLE);
  SetConsoleCtrlHandler(on_interrupt, TRUE);
}

WriteResult write_output(std::string_view text) {
  return write(output, text);
}

void write_error(std::string_view text) {
  write(GetStdHandle(STD_ERROR_HANDLE), text);
}

}  // namespace ringpulse::console
