#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace pairlink::testing {

// The colour that PaintedWindow shows at client point (x, y), as a colour value
// (red + 256 * green + 65536 * blue): different at every nearby pixel.
std::uint32_t patternColour(int x, int y);

// A visible top-level window of the test's own whose client area shows
// patternColour at every pixel, painted on WM_PAINT.
class PaintedWindow {
 public:
  PaintedWindow(const char* title, RECT rect);
  ~PaintedWindow();
  PaintedWindow(const PaintedWindow&) = delete;
  PaintedWindow& operator=(const PaintedWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // Where the client area's top-left pixel lies, relative to the window rectangle.
  POINT clientOffset() const;
  void destroy();

 private:
  HWND hwnd_ = nullptr;
};

}  // namespace pairlink::testing
