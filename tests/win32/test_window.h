#pragma once

#include <windows.h>

#include <string>

namespace pairlink::testing {

// A visible top-level window of the test's own, with a normal frame and
// caption, destroyed with its owner.
class TestWindow {
 public:
  TestWindow(const std::string& title, RECT rect);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  void destroy();

 private:
  HWND hwnd_ = nullptr;
};

// Runs the calling thread's pending messages.
void pumpMessages();

}  // namespace pairlink::testing
