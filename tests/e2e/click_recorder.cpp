#include "click_recorder.h"

#include <gtest/gtest.h>

#include "injected_input.h"
#include "microsecond_clock.h"

namespace pairlink::e2e {

namespace {

std::atomic<ClickRecorder*> current{nullptr};

}  // namespace

ClickRecorder::ClickRecorder(HWND gameWindow) : gameWindow_(gameWindow) {
  current = this;
  thread_ = std::thread([this] { run(); });
  while (threadId_ == 0) Sleep(5);
  EXPECT_TRUE(hooked_) << "no low-level mouse hook";
}

ClickRecorder::~ClickRecorder() {
  PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
  thread_.join();
  // Cleared only after the join, when the hook is gone and can no longer use this recorder.
  current = nullptr;
}

std::vector<RecordedPress> ClickRecorder::presses() const {
  std::lock_guard lock(mutex_);
  return presses_;
}

std::uint64_t ClickRecorder::firstPressSince(std::uint64_t since) const {
  std::lock_guard lock(mutex_);
  for (const RecordedPress& press : presses_) {
    if (press.microseconds >= since) return press.microseconds;
  }
  return 0;
}

void ClickRecorder::run() {
  MSG msg;
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
  HHOOK handle = SetWindowsHookExA(WH_MOUSE_LL, hook, GetModuleHandleA(nullptr), 0);
  hooked_ = handle != nullptr;
  // Stored after hooked_: the constructor's wait ends on this value and then reads hooked_.
  threadId_ = GetCurrentThreadId();
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  if (handle) UnhookWindowsHookEx(handle);
}

LRESULT CALLBACK ClickRecorder::hook(int code, WPARAM message, LPARAM data) {
  ClickRecorder* self = current;
  const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
  if (code == HC_ACTION && message == WM_LBUTTONDOWN && self && event->dwExtraInfo != kDriverMark) {
    RecordedPress press;
    press.microseconds = outside::microsecondsNow();
    press.at = event->pt;
    press.gameWindowThere = GetWindowRect(self->gameWindow_, &press.gameRect) != FALSE;
    std::lock_guard lock(self->mutex_);
    self->presses_.push_back(press);
  }
  return CallNextHookEx(nullptr, code, message, data);
}

void expectEveryPressInsideTheGameWindow(const ClickRecorder& recorder) {
  for (const RecordedPress& press : recorder.presses()) {
    // PtInRect leaves out the right and bottom edges: with right at 1024, x 1023 passes and 1024
    // fails.
    EXPECT_TRUE(press.gameWindowThere && PtInRect(&press.gameRect, press.at))
        << "a press at " << press.at.x << "," << press.at.y << " outside the game window "
        << (press.gameWindowThere ? "" : "(gone) ") << press.gameRect.left << ","
        << press.gameRect.top << "," << press.gameRect.right << "," << press.gameRect.bottom;
  }
}

}  // namespace pairlink::e2e
