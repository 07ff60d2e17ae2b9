#include <algorithm>

#include "sim/sim_desktop.h"

namespace pairlink {

void SimDesktop::setScreen(std::int32_t width, std::int32_t height, std::uint32_t background) {
  screenWidth_ = width;
  screenHeight_ = height;
  screenBackground_ = background;
}

SimPicture SimDesktop::screenPicture() const {
  SimPicture screen(screenWidth_, screenHeight_, screenBackground_);
  for (const Window* window : zOrder()) {
    const Window& w = *window;
    for (std::int32_t y = std::max(w.rect.top, 0); y < std::min(w.rect.bottom, screenHeight_);
         ++y) {
      for (std::int32_t x = std::max(w.rect.left, 0); x < std::min(w.rect.right, screenWidth_);
           ++x) {
        screen.set(x, y, w.picture.at(x - w.rect.left, y - w.rect.top));
      }
    }
  }
  return screen;
}

void SimDesktop::captureWindowInto(WindowHandle handle, std::vector<std::uint8_t>& bmp) {
  capturePictureInto(handle, bmp);
  if (captureHook_) captureHook_(handle, bmp);
}

void SimDesktop::capturePictureInto(WindowHandle handle, std::vector<std::uint8_t>& bmp) {
  ++capturesTaken_;
  if (captureMs_ > 0) {
    // The picture is the one the window shows when the capture ends.
    const SimTime end = clock_.now() + simMs(captureMs_);
    ++capturesInFlight_;
    waitUntil([end] { return end; });
    --capturesInFlight_;
  }
  if (whileCapturing_) whileCapturing_(handle);
  if (handle == 0) {
    bmp = screenPicture().bmpBytes(screenWidth_, screenHeight_);
    return;
  }
  const Window* w = find(handle);
  if (!w) {
    bmp.clear();
    return;
  }
  // A minimized window shows no more than its small caption.
  if (w->minimized) {
    const std::int32_t width = kMinimizedRect.right - kMinimizedRect.left;
    const std::int32_t height = kMinimizedRect.bottom - kMinimizedRect.top;
    bmp = SimPicture(width, height).bmpBytes(width, height);
    return;
  }
  bmp = w->picture.bmpBytes(w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
}

}  // namespace pairlink
