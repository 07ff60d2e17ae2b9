#pragma once

#include <windows.h>

#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

namespace pairlink::testing {

// A visible top-level window created and pumped by a thread of its own, for
// what the tool does to windows of other threads, or of other processes. It
// records the focus messages, key-downs and button presses it receives.
class ThreadWindow {
 public:
  struct Received {
    UINT message;
    // The virtual key of a key-down; 0 for the others.
    WPARAM key;
    friend bool operator==(const Received&, const Received&) = default;
    friend void PrintTo(const Received& r, std::ostream* out) {
      *out << "{message 0x" << std::hex << r.message << ", key 0x" << r.key << std::dec << "}";
    }
  };

  // A captioned window is never narrower than the system's smallest frame;
  // a WS_POPUP one takes the rectangle as it is.
  explicit ThreadWindow(RECT rect, DWORD exStyle = 0, DWORD style = WS_OVERLAPPEDWINDOW);
  // Ends the thread's message loop and waits for it.
  ~ThreadWindow();
  ThreadWindow(const ThreadWindow&) = delete;
  ThreadWindow& operator=(const ThreadWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // The window that has the keyboard focus in the window's thread.
  HWND threadFocus() const;
  // Takes the focus away on the window's own thread; the window stays active.
  void dropFocus();

  std::vector<Received> received() const;
  void clearReceived();
  // Waits up to two seconds for a key-down of either kind; true when one came.
  bool waitForKeyDown() const;

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  mutable std::mutex mutex_;
  std::vector<Received> received_;
  HWND hwnd_ = nullptr;
  DWORD threadId_ = 0;
  std::thread thread_;
};

}  // namespace pairlink::testing
