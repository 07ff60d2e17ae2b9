#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace pairlink::e2e {

// A left button press that reached the desktop, with the game window as it
// stood at that moment.
struct RecordedPress {
  POINT at{};
  bool gameWindowThere = false;
  RECT gameRect{};
  // When the hook was called, before it looked at anything.
  std::uint64_t microseconds = 0;
};

// Every left button press on the desktop, whoever made it, seen by a
// low-level mouse hook on a thread of its own: a click that misses the game
// window never reaches the simulator's log, but it shows here. Presses that
// the driver makes itself (injectedMark) are left out. One at a time.
class ClickRecorder {
 public:
  explicit ClickRecorder(HWND gameWindow);
  ~ClickRecorder();
  ClickRecorder(const ClickRecorder&) = delete;
  ClickRecorder& operator=(const ClickRecorder&) = delete;

  std::vector<RecordedPress> presses() const;
  // When the first press from `since` on (outside::microsecondsNow) reached
  // the hook, 0 for none yet.
  std::uint64_t firstPressSince(std::uint64_t since) const;

 private:
  static LRESULT CALLBACK hook(int code, WPARAM message, LPARAM data);
  void run();

  HWND gameWindow_;
  mutable std::mutex mutex_;
  std::vector<RecordedPress> presses_;
  std::atomic<DWORD> threadId_{0};
  std::atomic<bool> hooked_{false};
  std::thread thread_;
};

// Fails the test for each recorded press that lay outside the game window's
// rectangle, or came when the window was gone.
void expectEveryPressInsideTheGameWindow(const ClickRecorder& recorder);

}  // namespace pairlink::e2e
