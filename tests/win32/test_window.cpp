/*
 * Opens a window on the calling thread and drains that thread's message queue after creating and
 * after destroying it, so both must happen on the same thread.
 */
#include "test_window.h"

namespace pairlink::testing {

namespace {

const char* registerClass() {
  // The static's initializer runs once, so later windows reuse the class already registered.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "PairlinkTestWindow";
    RegisterClassA(&wc);
    return wc.lpszClassName;
  }();
  return name;
}

}  // namespace

TestWindow::TestWindow(const std::string& title, RECT rect) {
  hwnd_ = CreateWindowExA(0, registerClass(), title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                          rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                          nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  pumpMessages();
}

TestWindow::~TestWindow() { destroy(); }

void TestWindow::destroy() {
  if (hwnd_) DestroyWindow(hwnd_);
  // Cleared so that the destructor, running after an explicit destroy(), does not destroy the
  // handle again.
  hwnd_ = nullptr;
  pumpMessages();
}

void pumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace pairlink::testing
