#pragma once

#include <cstdint>
#include <vector>

#include "board/cell_set.h"
#include "sim/sim_desktop.h"

namespace pairlink::chaos {

// What a capture gives while a fault holds: nothing, a black picture of the
// window's size, or one of a single colour.
enum class CaptureFault : std::uint8_t { none, fails, blank, oneColour };

// The captures of the world's desktop as its faults change them, for
// SimDesktop's capture hook.
class CaptureFaults {
 public:
  void set(CaptureFault fault) { fault_ = fault; }
  CaptureFault fault() const { return fault_; }
  // Whether a capture shows what lies over the window and black past the
  // screen's edge, as under Wine, or the window's own pixels, as on a
  // composed desktop.
  void setShowsCovers(bool shows) { showsCovers_ = shows; }

  // Changes the capture of `area` of `window`'s picture as the faults say.
  void apply(SimDesktop& desktop, WindowHandle window, const Rect& area,
             std::vector<std::uint8_t>& bmp) const;

 private:
  CaptureFault fault_ = CaptureFault::none;
  bool showsCovers_ = false;
};

// The cells of the game window whose 26 x 30 picture does not wholly show the
// game now: minimized, past the screen's edge, or under another window.
CellSet hiddenCells(SimDesktop& desktop, WindowHandle game);

// Whether another window lies over any part of the game window.
bool anyWindowOver(SimDesktop& desktop, WindowHandle game);

}  // namespace pairlink::chaos
