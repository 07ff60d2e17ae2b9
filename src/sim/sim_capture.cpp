#include <utility>

#include "board/image.h"
#include "sim/sim_desktop.h"

namespace pairlink {

void SimDesktop::setScreen(std::int32_t width, std::int32_t height, std::uint32_t background) {
  screenWidth_ = width;
  screenHeight_ = height;
  screenBackground_ = background;
}

SimPicture SimDesktop::screenPicture() const {
  SimPicture screen(screenWidth_, screenHeight_, screenBackground_);
  for (const Window* w : zOrder()) {
    screen.draw(w->picture, w->rect.left, w->rect.top, w->rect.right - w->rect.left,
                w->rect.bottom - w->rect.top);
  }
  return screen;
}

void SimDesktop::captureWindowInto(WindowHandle handle, std::vector<std::uint8_t>& bmp) {
  capturePictureInto(handle, bmp);
  if (captureHook_) captureHook_(handle, bmp);
}

bool SimDesktop::takeCaptureTime() {
  ++capturesTaken_;
  if (captureMs_ > 0) {
    // The picture is the one the window shows when the capture ends.
    const SimTime end = clock_.now() + simMs(captureMs_);
    ++capturesInFlight_;
    waitUntil([end] { return end; });
    --capturesInFlight_;
  }
  return !capturesFail_;
}

void SimDesktop::capturePictureInto(WindowHandle handle, std::vector<std::uint8_t>& bmp) {
  if (!takeCaptureTime()) {
    bmp.clear();
    return;
  }
  if (whileCapturing_) whileCapturing_(handle);
  if (handle == 0) {
    screenPicture().bmpInto(screenWidth_, screenHeight_, bmp);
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
    SimPicture(width, height).bmpInto(width, height, bmp);
    return;
  }
  w->picture.bmpInto(w->rect.right - w->rect.left, w->rect.bottom - w->rect.top, bmp);
}

void SimDesktop::captureWindowAreaInto(WindowHandle handle, const Rect& area,
                                       std::vector<std::uint8_t>& bmp) {
  // The area as a picture of the whole shows it, with whatever a capture
  // hook makes of that.
  std::vector<std::uint8_t> whole;
  captureWindowInto(handle, whole);
  bmp.clear();
  Image picture;
  Image part;
  if (!picture.loadBmp(std::move(whole)) ||
      !part.create(area.right - area.left, area.bottom - area.top, picture.depth()) ||
      !picture.copyRect(area.left, area.top, area.right - area.left, area.bottom - area.top, part,
                        0, 0)) {
    return;
  }
  bmp = part.exportBmp();
}

}  // namespace pairlink
