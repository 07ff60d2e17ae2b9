// A program that fails on purpose, for the fatal error tests, which watch its
// message boxes from outside.
//   timer       fails in a callback of the main thread's 10 ms timer, which
//               would fail again at its next tick
//   allocation  an allocation on a second thread fails; once its box is up,
//               the main thread fails too, after setting the event
//               "pairlink-fatal-child-<process id>"
#include <windows.h>

#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <thread>

#include "platform/fatal_error.h"
#include "platform/out_of_memory.h"

namespace {

void CALLBACK failOnTick(HWND, UINT, UINT_PTR, DWORD) { pairlink::fatalError("tick"); }

int failOnEveryTick() {
  SetTimer(nullptr, 0, 10, failOnTick);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 1;
}

bool ownBoxShown() {
  const HWND box = FindWindowA("#32770", "pairlink");
  DWORD process = 0;
  if (box) GetWindowThreadProcessId(box, &process);
  return box && process == GetCurrentProcessId();
}

int failAllocationThenAgain() {
  pairlink::installOutOfMemoryHandler();
  std::thread([] {
    volatile std::size_t tooMuch = std::numeric_limits<std::size_t>::max() / 2;
    ::operator delete(::operator new(tooMuch));
  }).detach();
  for (int i = 0; i < 1000 && !ownBoxShown(); ++i) Sleep(10);
  const std::string name = "pairlink-fatal-child-" + std::to_string(GetCurrentProcessId());
  SetEvent(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
  pairlink::fatalError("second");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], "timer") == 0) return failOnEveryTick();
  if (argc == 2 && std::strcmp(argv[1], "allocation") == 0) return failAllocationThenAgain();
  return 2;
}
