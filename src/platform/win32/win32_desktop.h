#pragma once

#include "platform/desktop.h"

namespace pairlink {

// The real desktop: each operation makes the documented Win32 calls.
class Win32Desktop : public Desktop {
 public:
  WindowHandle findWindowByTitle(std::string_view title) override;
  bool isWindow(WindowHandle window) override;
  Rect windowRect(WindowHandle window) override;
  bool clientToScreen(WindowHandle window, Point& point) override;
  void trimWorkingSet(std::int32_t processId) override;
  std::vector<ProcessEntry> processSnapshot() override;
  // In win32_capture.cpp.
  std::vector<std::uint8_t> captureWindowBmp(WindowHandle window) override;
};

}  // namespace pairlink
