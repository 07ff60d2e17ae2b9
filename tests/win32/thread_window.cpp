/*
 * Runs a window on a thread of its own and records the input and focus messages that reach it. The
 * constructor starts the thread, which creates the window and pumps its messages until the
 * destructor posts WM_QUIT. The window procedure finds its object through the window's user data
 * and appends to a list that the test's thread reads as copies, both under one mutex.
 */
#include "thread_window.h"

#include <algorithm>
#include <future>

namespace pairlink::testing {

namespace {

// Sent to the window to have its own thread drop the focus.
constexpr UINT kDropFocus = WM_APP + 7;

bool isKeyDown(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

bool isButtonPress(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    // On the frame, a double click's second press comes as this message instead of another
    // WM_NCLBUTTONDOWN.
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

ThreadWindow::ThreadWindow(RECT rect, DWORD exStyle, DWORD style) {
  // Registered once per process, by the first window; later ones reuse the class name.
  static const char* const className = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "PairlinkThreadWindow";
    RegisterClassA(&wc);
    return wc.lpszClassName;
  }();
  std::promise<void> created;
  thread_ = std::thread([this, rect, exStyle, style, &created] {
    threadId_ = GetCurrentThreadId();
    hwnd_ = CreateWindowExA(exStyle, className, "pairlink thread window", style | WS_VISIBLE,
                            rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                            nullptr, nullptr, GetModuleHandleA(nullptr), this);
    created.set_value();
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // Done here because only the thread that created a window can destroy it.
    DestroyWindow(hwnd_);
  });
  // Until this returns, hwnd_ and threadId_ may not be set yet.
  created.get_future().wait();
}

ThreadWindow::~ThreadWindow() {
  PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
  thread_.join();
}

HWND ThreadWindow::threadFocus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(threadId_, &info)) return nullptr;
  return info.hwndFocus;
}

// SetFocus works only on the calling thread's windows, so the window's thread must call it.
// SendMessageA returns once that is done, with the resulting WM_KILLFOCUS already recorded.
void ThreadWindow::dropFocus() { SendMessageA(hwnd_, kDropFocus, 0, 0); }

std::vector<ThreadWindow::Received> ThreadWindow::received() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

void ThreadWindow::clearReceived() {
  const std::lock_guard lock(mutex_);
  received_.clear();
}

// Looks at the whole record, so a key-down from before the call counts too, unless clearReceived
// removed it.
bool ThreadWindow::waitForKeyDown() const {
  for (int i = 0; i < 200; ++i) {
    const std::vector<Received> seen = received();
    if (std::any_of(seen.begin(), seen.end(),
                    [](const Received& r) { return isKeyDown(r.message); })) {
      return true;
    }
    Sleep(10);
  }
  return false;
}

LRESULT CALLBACK ThreadWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // Null for messages that come before WM_NCCREATE, hence the check of self below.
  auto* self = reinterpret_cast<ThreadWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (message == kDropFocus) {
    SetFocus(nullptr);
    return 0;
  }
  // Alt pressed and released alone would open the window's menu, whose modal
  // loop would hold this thread until a click or Escape.
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU) return 0;
  if (self && (message == WM_SETFOCUS || message == WM_KILLFOCUS || isKeyDown(message) ||
               isButtonPress(message))) {
    // Released before DefWindowProcA, which can send this window further messages on the same
    // thread; locking the mutex twice there would be undefined.
    const std::lock_guard lock(self->mutex_);
    self->received_.push_back({message, isKeyDown(message) ? wParam : 0});
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace pairlink::testing
