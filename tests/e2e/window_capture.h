#pragma once

#include <windows.h>

#include <cstdint>

#include "board/image.h"

namespace pairlink::e2e {

// A 24-bit picture of a window's whole rectangle, frame and caption included,
// taken by the tool's own capture.
class WindowCapture {
 public:
  explicit WindowCapture(HWND window);

  int width() const { return picture_.width(); }
  int height() const { return picture_.height(); }
  // 0xRRGGBB; (0, 0) is the window rectangle's top-left corner.
  std::uint32_t rgbAt(int x, int y) const;

 private:
  Image picture_;
};

}  // namespace pairlink::e2e
