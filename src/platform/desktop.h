#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pairlink {

// A window handle as the system hands it out; 0 means no window.
using WindowHandle = std::uintptr_t;

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A window's outer rectangle in screen pixels, as the window-rectangle query gives it.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// One entry of a process snapshot: the id and the executable file name, as
// bytes up to the terminating zero.
struct ProcessEntry {
  std::uint32_t processId = 0;
  std::string exeName;
};

// Process id meaning "this program's own process".
inline constexpr std::int32_t kOwnProcess = -1;

// The one seam between the tool and the operating system. Each operation makes
// the raw system calls and nothing more; the rules built on top of them live in
// the portable code that calls it. Texts are byte strings in the system's ANSI
// code page (GBK).
class Desktop {
 public:
  virtual ~Desktop() = default;

  // Top-level window whose title is exactly `title`, with no class given; 0 if none.
  virtual WindowHandle findWindowByTitle(std::string_view title) = 0;
  virtual bool isWindow(WindowHandle window) = 0;
  // The outer rectangle; all zero when the query fails.
  virtual Rect windowRect(WindowHandle window) = 0;
  // Converts a client point to screen coordinates in place; the point is left
  // as the conversion leaves it when it fails.
  virtual bool clientToScreen(WindowHandle window, Point& point) = 0;

  // A 24-bit picture in the BMP byte form of the window's whole rectangle,
  // frame and title bar included, or of the whole screen for 0. Empty when the
  // handle is not a window or nothing could be captured.
  virtual std::vector<std::uint8_t> captureWindowBmp(WindowHandle window) = 0;

  // Asks the system to page out as much as it can of a process's working set:
  // kOwnProcess for this program, otherwise the process with that id.
  virtual void trimWorkingSet(std::int32_t processId) = 0;

  // The running processes in the order a system snapshot lists them; empty
  // when no snapshot could be taken.
  virtual std::vector<ProcessEntry> processSnapshot() = 0;
};

}  // namespace pairlink
