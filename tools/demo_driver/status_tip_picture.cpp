#include "status_tip_picture.h"

#include <commctrl.h>

#include <algorithm>
#include <fstream>

#include "app/panel_layout.h"
#include "injected_keys.h"
#include "outside_windows.h"
#include "texts.h"
#include "win32/win32_panel.h"

namespace pairlink::demo {

namespace {

// Room around the panel and the tooltip in the cut-out picture.
constexpr int kMargin = 8;

// Injected moves, as a mouse makes them, that end at (x, y): the window there
// learns that the pointer has come to rest on it. Under Wine the moves alone
// bring up no tooltip: the pointer is put beside the place first.
void restPointerOn(int x, int y) {
  SetCursorPos(x - 5, y);
  Sleep(100);
  for (int step = 4; step >= 0; --step) {
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = ((x - step) * 65536 + 65535) / GetSystemMetrics(SM_CXSCREEN);
    move.mi.dy = (y * 65536 + 65535) / GetSystemMetrics(SM_CYSCREEN);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &move, sizeof move);
    Sleep(20);
  }
}

}  // namespace

GameCover::GameCover(HWND game) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "DemoGameCover";
  RegisterClassA(&wc);
  RECT r{};
  GetWindowRect(game, &r);
  window_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, "", WS_POPUP,
                            r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                            wc.hInstance, nullptr);
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
}

GameCover::~GameCover() { DestroyWindow(window_); }

bool takeStatusTipPicture(DWORD pairlinkId, HWND panel, ScreenFrames& frames,
                          const std::string& name) {
  outside::pressF4();
  const std::string started(texts::kTitleClickingStarted);
  const std::string stalled(texts::kTitleStalled);
  if (!waitUntil(
          [&] {
            const std::string title = windowText(panel);
            return title == started || title == stalled;
          },
          5000)) {
    return false;
  }
  // A few ticks of clicking, so that whatever they find shows in the bar too.
  Sleep(500);

  // Over the bar's second part, where the warning is.
  const HWND bar = GetDlgItem(panel, kStatusBarId);
  RECT barRect{};
  GetWindowRect(bar, &barRect);
  restPointerOn(barRect.left + kStatusPartWidths[0] + 40, (barRect.top + barRect.bottom) / 2);
  HWND tip = nullptr;
  if (!waitUntil(
          [&] {
            tip = findTopLevel(pairlinkId, TOOLTIPS_CLASSA);
            return tip && IsWindowVisible(tip);
          },
          5000)) {
    return false;
  }
  // Shown, it may still be painting.
  Sleep(300);
  const std::string path = frames.take(name + ".bmp");

  RECT panelRect{};
  RECT tipRect{};
  RECT both{};
  GetWindowRect(panel, &panelRect);
  GetWindowRect(tip, &tipRect);
  UnionRect(&both, &panelRect, &tipRect);
  InflateRect(&both, kMargin, kMargin);
  both.left = std::max(both.left, 0L);
  both.top = std::max(both.top, 0L);
  std::ofstream(path.substr(0, path.size() - 4) + ".crop")
      << both.right - both.left << "x" << both.bottom - both.top << "+" << both.left << "+"
      << both.top << "\n";
  return true;
}

}  // namespace pairlink::demo
