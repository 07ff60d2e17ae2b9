/*
 * Takes a window's picture once, at construction, and answers pixel queries from it.
 */
#include "window_capture.h"

#include "win32/win32_desktop.h"

namespace pairlink::e2e {

WindowCapture::WindowCapture(HWND window) {
  Win32Desktop desktop;
  picture_.loadBmp(desktop.captureWindowBmp(reinterpret_cast<WindowHandle>(window)));
}

std::uint32_t WindowCapture::rgbAt(int x, int y) const {
  const Colour colour = picture_.getPixel(x, y);
  // Red sits in the low byte of a Colour: 0x563412 becomes 0x123456.
  return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

}  // namespace pairlink::e2e
