#include <windows.h>

#include <algorithm>
#include <atomic>

#include "platform/fatal_error.h"

namespace pairlink {

namespace {

// The exit code of abort().
constexpr UINT kExitCode = 3;

// The thread whose fatal error is being reported; 0 while there is none.
std::atomic<DWORD> reportingThread{0};

DWORD WINAPI showMessage(void* text) {
  MessageBoxA(nullptr, static_cast<const char*>(text), "pairlink",
              MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
  return 0;
}

// A message box's modal loop dispatches the calling thread's timers and sent
// messages, any of which may fail again. So the box runs on a thread of its
// own while the caller waits in a wait that dispatches nothing.
void showMessageAndWait(char* text) {
  const HANDLE shower = CreateThread(nullptr, 0, showMessage, text, 0, nullptr);
  if (!shower) {
    // No thread to be had: shown here, where a second failure ends the process.
    showMessage(text);
    return;
  }
  WaitForSingleObject(shower, INFINITE);
  CloseHandle(shower);
}

[[noreturn]] void endProcess() {
  // Not abort(): in a windowed program Windows' C runtime shows a box of its
  // own after ours.
  TerminateProcess(GetCurrentProcess(), kExitCode);
  // TerminateProcess may return before the process is gone.
  for (;;) Sleep(INFINITE);
}

}  // namespace

void fatalError(std::string_view message) {
  const DWORD self = GetCurrentThreadId();
  DWORD reporting = 0;
  if (!reportingThread.compare_exchange_strong(reporting, self)) {
    // Only one box: the first report ends the process when its box is closed.
    // A second error on the reporting thread itself comes from within that
    // report, which would never end if it waited.
    if (reporting == self) endProcess();
    for (;;) Sleep(INFINITE);
  }
  // No heap: the allocation that failed may have been the last one possible.
  constexpr std::string_view kPrefix = "pairlink internal error: ";
  char text[512];
  const std::size_t length = std::min(message.size(), sizeof text - kPrefix.size() - 1);
  kPrefix.copy(text, kPrefix.size());
  message.copy(text + kPrefix.size(), length);
  text[kPrefix.size() + length] = '\0';
  showMessageAndWait(text);
  endProcess();
}

}  // namespace pairlink
