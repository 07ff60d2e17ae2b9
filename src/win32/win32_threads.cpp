#include <windows.h>
// _beginthreadex, which sets up the C runtime for the new thread.
#include <process.h>

#include <memory>

#include "win32/win32_desktop.h"

namespace pairlink {

namespace {

unsigned __stdcall runBody(void* start) {
  const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(start));
  (*body)();
  return 0;
}

}  // namespace

Win32Desktop::Win32Desktop() : waitsEnded_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

Win32Desktop::~Win32Desktop() {
  if (waitsEnded_) CloseHandle(waitsEnded_);
  for (void* claim : claimedNames_) CloseHandle(claim);
}

ThreadHandle Win32Desktop::startThread(std::function<void()> body) {
  auto start = std::make_unique<std::function<void()>>(std::move(body));
  const std::uintptr_t thread = _beginthreadex(nullptr, 0, runBody, start.get(), 0, nullptr);
  if (thread == 0) return 0;
  start.release();  // the thread owns it now
  return thread;
}

void Win32Desktop::joinThread(ThreadHandle thread) {
  const HANDLE handle = reinterpret_cast<HANDLE>(thread);
  // A thread that sends a message to this one waits until it is handled:
  // handle sent messages, and only those, until the thread has ended.
  while (MsgWaitForMultipleObjectsEx(1, &handle, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE) ==
         WAIT_OBJECT_0 + 1) {
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  CloseHandle(handle);
}

void Win32Desktop::endWaits() { SetEvent(waitsEnded_); }

}  // namespace pairlink
