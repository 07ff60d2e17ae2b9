#include "injected_moves_only.h"

namespace pairlink::gamesim {

namespace {

LRESULT CALLBACK dropMovesNotInjected(int code, WPARAM message, LPARAM data) {
  const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
  if (code == HC_ACTION && message == WM_MOUSEMOVE && !(event->flags & LLMHF_INJECTED)) return 1;
  return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace

// Returns once the hook is in place (or could not be set).
InjectedMovesOnly::InjectedMovesOnly() : thread_([this] { run(); }) {
  while (threadId_ == 0) Sleep(1);
}

InjectedMovesOnly::~InjectedMovesOnly() {
  PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
  thread_.join();
}

void InjectedMovesOnly::run() {
  MSG msg;
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
  const HHOOK hook =
      SetWindowsHookExA(WH_MOUSE_LL, dropMovesNotInjected, GetModuleHandleA(nullptr), 0);
  threadId_ = GetCurrentThreadId();
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  if (hook) UnhookWindowsHookEx(hook);
}

}  // namespace pairlink::gamesim
