#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/sim/sim_picture.h"

namespace pairlink {

// A deterministic stand-in for the desktop, for native tests: windows with
// titles, rectangles and client origins, and a record of what the tool asked
// the system to do.
class SimDesktop : public Desktop {
 public:
  struct Window {
    WindowHandle handle = 0;
    std::string title;
    Rect rect;
    // Offset of the client area's origin from the window rectangle's corner.
    Point clientOffset;
    bool alive = true;
    // What the window shows, in picture coordinates (origin at the rectangle's
    // top-left corner); black and of the rectangle's size when opened.
    SimPicture picture;
  };

  struct Trim {
    std::int32_t processId = 0;
    friend bool operator==(const Trim&, const Trim&) = default;
  };

  // Opens a top-level window; later windows with the same title are found after
  // earlier ones are closed.
  WindowHandle openWindow(std::string title, Rect rect, Point clientOffset = {4, 23});
  void closeWindow(WindowHandle window);
  Window& window(WindowHandle window);

  // Processes are listed in the order they were started.
  void startProcess(std::uint32_t processId, std::string exeName);
  void endProcess(std::uint32_t processId);
  // The screen's size and the colour shown where no window lies.
  void setScreen(std::int32_t width, std::int32_t height, std::uint32_t background);
  // The windows drawn over the background in the order they were opened, later
  // ones on top.
  SimPicture screenPicture() const;

  const std::vector<Trim>& trims() const { return trims_; }
  void clearTrims() { trims_.clear(); }

  WindowHandle findWindowByTitle(std::string_view title) override;
  bool isWindow(WindowHandle window) override;
  Rect windowRect(WindowHandle window) override;
  bool clientToScreen(WindowHandle window, Point& point) override;
  void trimWorkingSet(std::int32_t processId) override;
  std::vector<ProcessEntry> processSnapshot() override;
  std::vector<std::uint8_t> captureWindowBmp(WindowHandle window) override;

 private:
  Window* find(WindowHandle window);

  std::vector<Window> windows_;
  std::vector<Trim> trims_;
  std::vector<ProcessEntry> processes_;
  std::int32_t screenWidth_ = 1024;
  std::int32_t screenHeight_ = 768;
  std::uint32_t screenBackground_ = 0x808000;
};

}  // namespace pairlink
