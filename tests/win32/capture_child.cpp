// Holds the mouse from a process of its own, for the tests of who holds it:
// makes a window, brings it to the foreground and captures the mouse into it,
// then sets the event "pairlink-capture-child-<process id>" and runs until its
// window is closed.
#include <windows.h>

#include <string>

namespace {

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

int main() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = windowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "PairlinkCaptureChild";
  RegisterClassA(&wc);
  const HWND window = CreateWindowExA(0, wc.lpszClassName, "pairlink capture child",
                                      WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 520, 300, 200, nullptr,
                                      nullptr, wc.hInstance, nullptr);
  if (!window) return 1;
  SetForegroundWindow(window);
  SetCapture(window);
  const std::string name = "pairlink-capture-child-" + std::to_string(GetCurrentProcessId());
  SetEvent(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
