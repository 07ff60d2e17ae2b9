/*
 * Takes simulated captures of a window, or of the whole screen for handle 0, and composes the
 * screen from its windows. Both capture entry points share one path: the capture's virtual time
 * passes, what other programs do meanwhile runs, the pixels are copied, and the capture hook sees
 * the result, even of a failed capture. An empty rectangle stands for failure throughout.
 */
#include <utility>

#include "platform/bmp_layout.h"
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
  capturePictureInto(handle, std::nullopt, bmp);
}

void SimDesktop::captureWindowAreaInto(WindowHandle handle, const Rect& area,
                                       std::vector<std::uint8_t>& bmp) {
  capturePictureInto(handle, area, bmp);
}

// The failure flag is read after the wait, so a change made by another thread meanwhile decides
// this capture.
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

void SimDesktop::capturePictureInto(WindowHandle handle, const std::optional<Rect>& area,
                                    std::vector<std::uint8_t>& bmp) {
  const Rect shown = pictureTaken(handle, area, bmp);
  // The caller's vector may still hold an earlier picture, which must not pass for this one.
  if (shown == Rect{}) bmp.clear();
  if (captureHook_) captureHook_(handle, shown, bmp);
}

Rect SimDesktop::pictureTaken(WindowHandle handle, const std::optional<Rect>& area,
                              std::vector<std::uint8_t>& bmp) {
  if (!takeCaptureTime()) return {};
  if (whileCapturing_) whileCapturing_(handle);
  // Looked up only now, because the wait or the callback may have closed the window, or moved the
  // list's storage by opening another.
  const Window* w = handle == 0 ? nullptr : find(handle);
  if (handle != 0 && !w) return {};
  // A minimized window shows no more than its small caption, black.
  const Rect whole = handle == 0    ? Rect{0, 0, screenWidth_, screenHeight_}
                     : w->minimized ? kMinimizedRect
                                    : w->rect;
  const std::int32_t width = whole.right - whole.left;
  const std::int32_t height = whole.bottom - whole.top;
  const Rect part = area.value_or(Rect{0, 0, width, height});
  // An area that reaches outside the picture is refused, not clipped. A minimized window measures
  // 160 by 28 here, so an area valid for its normal size can fail.
  if (part.left < 0 || part.top < 0 || part.right > width || part.bottom > height ||
      part.left >= part.right || part.top >= part.bottom) {
    return {};
  }
  const std::int32_t partWidth = part.right - part.left;
  const std::int32_t partHeight = part.bottom - part.top;
  if (handle == 0) {
    screenPicture().bmpInto(part.left, part.top, partWidth, partHeight, bmp);
  } else if (w->minimized) {
    bmp::makeBlank24(bmp, partWidth, partHeight);
  } else {
    w->picture.bmpInto(part.left, part.top, partWidth, partHeight, bmp);
  }
  return part;
}

}  // namespace pairlink
