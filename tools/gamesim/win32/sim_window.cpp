/*
 * Puts the game in a window: the constructor creates the window and a bitmap of its whole area,
 * starts the game and shows its first screen, and run then pumps messages until the window closes.
 * A press or the end of the pause goes to the game, and the events it returns go through apply,
 * which redraws the picture, repaints and writes the log. The canvas, the bitmap and the game's
 * points all use window coordinates, and paint takes the client part out of the bitmap.
 */
#include "sim_window.h"

#include <windowsx.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "log_lines.h"
#include "microsecond_clock.h"
#include "screen_layout.h"
#include "screen_render.h"
#include "window_title.h"

namespace pairlink::gamesim {

namespace {

constexpr UINT_PTR kPauseTimer = 1;
constexpr const char* kClassName = "PairlinkGameSimulator";

// No CS_DBLCLKS: every press, however quick after the last, is a press.
void registerClass() {
  WNDCLASSA wc{};
  // The default procedure serves while CreateWindowExA runs, since the messages it sends arrive
  // before the window knows its object.
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = kClassName;
  RegisterClassA(&wc);
}

// The client area's corner within the window: a window at (100, 50) whose client area starts at
// (103, 72) on the screen gives (3, 22).
Point frameOffset(HWND hwnd, const RECT& windowRect) {
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  return {origin.x - windowRect.left, origin.y - windowRect.top};
}

bool roundEnded(const std::vector<GameEvent>& events) {
  for (const GameEvent& event : events) {
    if (event.kind == GameEvent::Kind::ScreenShown && event.screen == Screen::RoundOver)
      return true;
  }
  return false;
}

}  // namespace

SimWindow::SimWindow(Game& game, LogFile& log, const Options& options)
    : game_(game),
      log_(log),
      pauseMs_(static_cast<UINT>(options.pauseMs)),
      betweenRoundsColour_(options.betweenRoundsColour) {
  registerClass();
  const std::string title(gamesim::kWindowTitle);
  hwnd_ = CreateWindowExA(0, kClassName, title.c_str(),
                          WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, options.left,
                          options.top, options.width, options.height, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  if (!hwnd_) return;
  // The pointer goes in before the procedure that reads it; the other way round, a message in
  // between would find no object.
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SimWindow::windowProc));
  GetWindowRect(hwnd_, &windowRect_);

  canvas_ = Canvas(windowRect_.right - windowRect_.left, windowRect_.bottom - windowRect_.top);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = canvas_.width();
  info.bmiHeader.biHeight = -canvas_.height();  // top-down, as the canvas keeps its rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  pictureDc_ = CreateCompatibleDC(nullptr);
  picture_ = CreateDIBSection(pictureDc_, &info, DIB_RGB_COLORS, &pictureBits_, nullptr, 0);
  previousBitmap_ = SelectObject(pictureDc_, picture_);

  const std::vector<GameEvent> events = game_.start();
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  const Rect rect{windowRect_.left, windowRect_.top, windowRect_.right, windowRect_.bottom};
  apply(events, {startLine(rect, frameOffset(hwnd_, windowRect_))});
}

SimWindow::~SimWindow() {
  if (!pictureDc_) return;
  // A bitmap cannot be deleted while a device context has it selected, so the old one goes back
  // first.
  SelectObject(pictureDc_, previousBitmap_);
  DeleteObject(picture_);
  DeleteDC(pictureDc_);
}

int SimWindow::run() {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  log_.write(boardBlock(game_.board()));
  log_.write(kExitLine);
  return static_cast<int>(msg.wParam);
}

LRESULT CALLBACK SimWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<SimWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  return self->handle(message, wParam, lParam);
}

LRESULT SimWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      onPress({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_TIMER:
      if (wParam != kPauseTimer) break;
      // The timer would fire again after each interval, so it is stopped to start one round per
      // pause.
      KillTimer(hwnd_, kPauseTimer);
      apply(game_.nextRound());
      return 0;
    case kLogBoardMessage:
      log_.write(boardBlock(game_.board()));
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, as paint covers the client area itself; erasing first
      // would flicker.
      return 1;
    case WM_PAINT:
      paint();
      return 0;
    case WM_CLOSE:
      // Closing the window ends the game, and the end of the process takes the
      // window with it. Destroying it first would cost two seconds under Wine
      // without a window manager: hiding a framed window waits for a window
      // manager's answer that never comes.
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

void SimWindow::onPress(POINT client) {
  POINT screen = client;
  ClientToScreen(hwnd_, &screen);
  // The window may have moved since, and the game wants the point measured from the window's
  // corner, not the client area's.
  GetWindowRect(hwnd_, &windowRect_);
  const Point windowPoint{screen.x - windowRect_.left, screen.y - windowRect_.top};
  const std::string press = pressLine({screen.x, screen.y}, windowPoint, cellAt(windowPoint),
                                      GetTickCount(), outside::microsecondsNow());
  apply(game_.press(windowPoint), {press});
}

void SimWindow::apply(const std::vector<GameEvent>& events,
                      const std::vector<std::string>& before) {
  renderScreen(game_, canvas_, betweenRoundsColour_);
  // GDI may still have drawing from the bitmap in its queue, which has to finish before the bits
  // are written directly.
  GdiFlush();
  std::memcpy(
      pictureBits_, canvas_.bytes(),
      static_cast<std::size_t>(canvas_.stride()) * static_cast<std::size_t>(canvas_.height()));
  // RDW_UPDATENOW has WM_PAINT handled before the call returns, which is what puts the picture
  // ahead of the log.
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  if (roundEnded(events)) SetTimer(hwnd_, kPauseTimer, pauseMs_, nullptr);

  log_.write(before);
  // The lines for each event are made with the board as it stands after all of them.
  for (const GameEvent& event : events) log_.write(eventLines(event, game_.board()));
}

void SimWindow::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client;
  GetClientRect(hwnd_, &client);
  GetWindowRect(hwnd_, &windowRect_);
  const Point offset = frameOffset(hwnd_, windowRect_);
  BitBlt(dc, 0, 0, client.right, client.bottom, pictureDc_, offset.x, offset.y, SRCCOPY);
  EndPaint(hwnd_, &ps);
}

}  // namespace pairlink::gamesim
