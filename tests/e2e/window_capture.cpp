#include "window_capture.h"

namespace pairlink::e2e {

namespace {

// Each GDI object of the capture is owned by a scope, so no path leaks one.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetWindowDC(window)) {}
  ~WindowDc() { ReleaseDC(window_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

class MemoryDc {
 public:
  explicit MemoryDc(HDC like) : dc_(CreateCompatibleDC(like)) {}
  ~MemoryDc() { DeleteDC(dc_); }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

class Bitmap {
 public:
  Bitmap(HDC like, int width, int height) : bitmap_(CreateCompatibleBitmap(like, width, height)) {}
  ~Bitmap() { DeleteObject(bitmap_); }
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  HBITMAP get() const { return bitmap_; }

 private:
  HBITMAP bitmap_;
};

class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace

WindowCapture::WindowCapture(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  width_ = rect.right - rect.left;
  height_ = rect.bottom - rect.top;
  stride_ = (width_ * 3 + 3) / 4 * 4;
  bytes_.resize(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_));

  WindowDc windowDc(window);
  MemoryDc memoryDc(windowDc.get());
  Bitmap bitmap(windowDc.get(), width_, height_);
  {
    Selection selected(memoryDc.get(), bitmap.get());
    BitBlt(memoryDc.get(), 0, 0, width_, height_, windowDc.get(), 0, 0, SRCCOPY);
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  GetDIBits(memoryDc.get(), bitmap.get(), 0, static_cast<UINT>(height_), bytes_.data(), &info,
            DIB_RGB_COLORS);
}

std::uint32_t WindowCapture::rgbAt(int x, int y) const {
  const std::uint8_t* p = &bytes_[static_cast<std::size_t>(y * stride_ + x * 3)];
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16;
}

}  // namespace pairlink::e2e
