#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "test_window.h"

namespace pairlink::testing {

// The colour that PaintedWindow shows at client point (x, y), as a colour value
// (red + 256 * green + 65536 * blue): different at every nearby pixel.
std::uint32_t patternColour(int x, int y);

// The colour a PaintedWindow shows at a client point, as a colour value.
using ColourAt = std::function<std::uint32_t(int x, int y)>;

// A visible top-level window of the test's own whose client area shows
// `colourAt` (patternColour unless given) at every pixel, painted on WM_PAINT.
// It records where the left button went down on it.
class PaintedWindow : public TestWindow {
 public:
  PaintedWindow(const char* title, RECT rect, ColourAt colourAt = patternColour);

  // Where the client area's top-left pixel lies, relative to the window rectangle.
  POINT clientOffset() const;
  // Paints the whole client area again now.
  void repaint();
  // Client points of the left button presses received so far.
  const std::vector<POINT>& leftPresses() const { return leftPresses_; }

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void paint();

  ColourAt colourAt_;
  std::vector<POINT> leftPresses_;
};

}  // namespace pairlink::testing
