#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace pairlink::e2e {

// A 24-bit picture of a window's whole rectangle, frame and caption included,
// taken by GDI as the tool takes it.
class WindowCapture {
 public:
  explicit WindowCapture(HWND window);

  int width() const { return width_; }
  int height() const { return height_; }
  // 0xRRGGBB; (0, 0) is the window rectangle's top-left corner.
  std::uint32_t rgbAt(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace pairlink::e2e
