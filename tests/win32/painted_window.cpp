/*
 * Gives tests a real window whose every client pixel has a known colour, so that a captured
 * picture can be checked point by point. The constructor puts its own window procedure on the
 * window that TestWindow made, then paints at once. From there WM_PAINT leads to paint(), which
 * asks colourAt_ for each pixel, and left presses are stored in client coordinates.
 */
#include "painted_window.h"

#include <windowsx.h>

#include <utility>

namespace pairlink::testing {

std::uint32_t patternColour(int x, int y) {
  const auto red = static_cast<std::uint32_t>(x % 256);
  const auto green = static_cast<std::uint32_t>(y % 256);
  const auto blue = static_cast<std::uint32_t>((x * 7 + y * 13) % 256);
  // Repeats every 256 pixels both ways: (300, 2) and (44, 2) both give red 44, green 2, blue 78.
  return red | green << 8 | blue << 16;
}

PaintedWindow::PaintedWindow(const char* title, RECT rect, ColourAt colourAt)
    : TestWindow(title, rect), colourAt_(std::move(colourAt)) {
  // The pointer must be stored before the procedure is replaced, since windowProc uses it without
  // a null check.
  SetWindowLongPtrA(hwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintedWindow::windowProc));
  repaint();
}

LRESULT CALLBACK PaintedWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<PaintedWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT:
      self->paint();
      return 0;
    case WM_LBUTTONDOWN:
      self->leftPresses_.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

void PaintedWindow::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  RECT client;
  GetClientRect(hwnd(), &client);
  const int width = client.right;
  const int height = client.bottom;
  // A top-down 32-bit DIB of the whole client area.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colourAt_(x, y);
      // DIB pixels are 0xRRGGBB; colour values are 0xBBGGRR.
      pixels[static_cast<std::size_t>(y) * width + x] =
          (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    }
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // The negative height marks row 0 as the top one; a positive height would show the picture
  // upside down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  EndPaint(hwnd(), &ps);
}

void PaintedWindow::repaint() {
  InvalidateRect(hwnd(), nullptr, FALSE);
  // Sends WM_PAINT straight to windowProc instead of leaving it to the message queue.
  UpdateWindow(hwnd());
  pumpMessages();
}

// With the window at (200, 120) and its client origin at screen point (208, 150), this gives (8,
// 30).
POINT PaintedWindow::clientOffset() const {
  RECT rect{};
  GetWindowRect(hwnd(), &rect);
  POINT origin{0, 0};
  ClientToScreen(hwnd(), &origin);
  return {origin.x - rect.left, origin.y - rect.top};
}

}  // namespace pairlink::testing
