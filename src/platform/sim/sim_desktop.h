#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop.h"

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

  const std::vector<Trim>& trims() const { return trims_; }
  void clearTrims() { trims_.clear(); }

  WindowHandle findWindowByTitle(std::string_view title) override;
  bool isWindow(WindowHandle window) override;
  Rect windowRect(WindowHandle window) override;
  bool clientToScreen(WindowHandle window, Point& point) override;
  void trimWorkingSet(std::int32_t processId) override;
  std::vector<ProcessEntry> processSnapshot() override;

 private:
  Window* find(WindowHandle window);

  std::vector<Window> windows_;
  std::vector<Trim> trims_;
  std::vector<ProcessEntry> processes_;
};

}  // namespace pairlink
