#include "injected_moves_only.h"

namespace pairlink::gamesim {

namespace {

LRESULT CALLBACK dropMovesNotInjected(int code, WPARAM message, LPARAM data) {
  const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
  if (code == HC_ACTION && message == WM_MOUSEMOVE && !(event->flags & LLMHF_INJECTED)) return 1;
  return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace

// The hook runs on this thread, which must keep taking messages: the window's.
InjectedMovesOnly::InjectedMovesOnly()
    : hook_(SetWindowsHookExA(WH_MOUSE_LL, dropMovesNotInjected, GetModuleHandleA(nullptr), 0)) {}

InjectedMovesOnly::~InjectedMovesOnly() {
  if (hook_) UnhookWindowsHookEx(hook_);
}

}  // namespace pairlink::gamesim
