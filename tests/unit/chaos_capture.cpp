/*
 * Alters the captured 24-bit pictures in place and tells which board cells the game window really
 * shows at the moment. A fault that holds replaces the picture whole; without one, the windows
 * above the game and the screen's edge can be painted in. The cell and window questions are
 * answered from the desktop's present window order and rectangles, not from a picture, so they
 * hold whatever the fault did to the capture.
 */
#include "chaos_capture.h"

#include <algorithm>
#include <cstring>

#include "board/classify.h"
#include "platform/bmp_layout.h"

namespace pairlink::chaos {

namespace {

constexpr std::uint32_t kOneColour = 0xF0F0F0;

// Right and bottom edges are exclusive, so rectangles that only touch do not overlap: one ending
// at x = 26 and one starting there share no pixel.
bool overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The windows that lie above `game`, the lowest first.
std::vector<const SimDesktop::Window*> windowsAbove(const SimDesktop& desktop, WindowHandle game) {
  std::vector<const SimDesktop::Window*> order = desktop.zOrder();
  const auto at = std::ranges::find(order, game, &SimDesktop::Window::handle);
  if (at == order.end()) return {};
  return {at + 1, order.end()};
}

// The rows lie bottom up, so with a height of 3 row 0 is the third in the buffer. The colour holds
// red in its lowest byte, while the file wants blue first: 0x0000FF is written as 0, 0, 255.
// Nothing is clipped here, so callers must keep x and y inside the picture.
void paint(std::vector<std::uint8_t>& bmp, std::int32_t width, std::int32_t height, std::int32_t x,
           std::int32_t y, std::uint32_t colour) {
  const std::size_t stride = bmp::stride(static_cast<std::uint64_t>(width), 24);
  std::uint8_t* pixel =
      &bmp[bmp::kHeadersSize + static_cast<std::size_t>(height - 1 - y) * stride + 3 * x];
  pixel[0] = static_cast<std::uint8_t>(colour >> 16);
  pixel[1] = static_cast<std::uint8_t>(colour >> 8);
  pixel[2] = static_cast<std::uint8_t>(colour);
}

void fillOneColour(std::vector<std::uint8_t>& bmp, std::uint32_t colour) {
  // The size comes from the low two bytes of the header's width and height fields, so it holds for
  // up to 65535 pixels: bytes 0x20, 0x03 give 800.
  const std::int32_t width = static_cast<std::int32_t>(bmp[18] | bmp[19] << 8);
  const std::int32_t height = static_cast<std::int32_t>(bmp[22] | bmp[23] << 8);
  // One row painted pixel by pixel, the others copies of it.
  for (std::int32_t x = 0; x < width; ++x) paint(bmp, width, height, x, 0, colour);
  const std::size_t stride = bmp::stride(static_cast<std::uint64_t>(width), 24);
  const std::uint8_t* top = &bmp[bmp::kHeadersSize + static_cast<std::size_t>(height - 1) * stride];
  // Row 0 is the source, so copying starts at row 1 and memcpy never gets overlapping ranges.
  for (std::int32_t y = 1; y < height; ++y) {
    std::memcpy(&bmp[bmp::kHeadersSize + static_cast<std::size_t>(height - 1 - y) * stride], top,
                stride);
  }
}

// The pixels of the windows over `area` of `w`'s picture, and black past the
// screen's edge.
void showCovers(SimDesktop& desktop, const SimDesktop::Window& w, const Rect& area,
                std::vector<std::uint8_t>& bmp) {
  // The area is relative to the window and r is the same area on the screen: a window at left 100
  // with an area starting at 30 gives 130. Pixel (0, 0) of the picture is r's top-left corner.
  const Rect r{w.rect.left + area.left, w.rect.top + area.top, w.rect.left + area.right,
               w.rect.top + area.bottom};
  const std::int32_t width = r.right - r.left;
  const std::int32_t height = r.bottom - r.top;
  const Size screen = desktop.screenSize();
  // Going from the lowest window up lets a higher one paint over those beneath it, as on the
  // screen.
  for (const SimDesktop::Window* cover : windowsAbove(desktop, w.handle)) {
    const Rect c = cover->rect;
    if (!overlaps(r, c)) continue;
    for (std::int32_t y = std::max(r.top, c.top); y < std::min(r.bottom, c.bottom); ++y) {
      for (std::int32_t x = std::max(r.left, c.left); x < std::min(r.right, c.right); ++x) {
        paint(bmp, width, height, x - r.left, y - r.top, cover->picture.at(x - c.left, y - c.top));
      }
    }
  }
  // The edge comes after the covers, so a cover that hangs off the screen is blackened there too.
  for (std::int32_t y = r.top; y < r.bottom; ++y) {
    const bool rowOff = y < 0 || y >= screen.height;
    for (std::int32_t x = r.left; x < r.right; ++x) {
      // Only the part past the edge is painted.
      if (!rowOff && x >= 0) x = std::max(x, screen.width);
      // The jump can land beyond the area when nothing sticks out on the right, and painting there
      // would leave the row.
      if (x >= r.right) break;
      paint(bmp, width, height, x - r.left, y - r.top, 0);
    }
  }
}

}  // namespace

void CaptureFaults::apply(SimDesktop& desktop, WindowHandle window, const Rect& area,
                          std::vector<std::uint8_t>& bmp) const {
  // An empty buffer is a capture that already failed; it has no header for the fill to read its
  // size from.
  if (bmp.empty()) return;
  switch (fault_) {
    case CaptureFault::fails:
      bmp.clear();
      return;
    case CaptureFault::blank:
      fillOneColour(bmp, 0);
      return;
    case CaptureFault::oneColour:
      fillOneColour(bmp, kOneColour);
      return;
    case CaptureFault::none:
      break;
  }
  if (!showsCovers_ || window == 0 || !desktop.isWindow(window)) return;
  const SimDesktop::Window& w = desktop.window(window);
  if (!w.minimized) showCovers(desktop, w, area, bmp);
}

CellSet hiddenCells(SimDesktop& desktop, WindowHandle game) {
  CellSet hidden;
  const bool gone = !desktop.isWindow(game) || desktop.window(game).minimized;
  // The empty rectangle is only a filler: once the game is gone every cell is added below,
  // wherever it falls.
  const Rect r = gone ? Rect{} : desktop.window(game).rect;
  const Size screen = desktop.screenSize();
  std::vector<Rect> covers;
  if (!gone) {
    for (const SimDesktop::Window* cover : windowsAbove(desktop, game)) {
      if (overlaps(r, cover->rect)) covers.push_back(cover->rect);
    }
  }
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    const Point origin = tileOrigin(cell);
    const Rect cut{r.left + origin.x, r.top + origin.y, r.left + origin.x + kTileWidth,
                   r.top + origin.y + kTileHeight};
    const bool onScreen =
        cut.left >= 0 && cut.top >= 0 && cut.right <= screen.width && cut.bottom <= screen.height;
    // One covered or off-screen pixel is enough to hide a cell, since a tile is read from its
    // whole picture.
    if (gone || !onScreen ||
        std::ranges::any_of(covers, [&](const Rect& c) { return overlaps(cut, c); })) {
      hidden.add(cell);
    }
  }
  return hidden;
}

// A minimized game is not ruled out here; checkWarnings tests for that before it asks.
bool anyWindowOver(SimDesktop& desktop, WindowHandle game) {
  if (!desktop.isWindow(game)) return false;
  const Rect r = desktop.window(game).rect;
  return std::ranges::any_of(windowsAbove(desktop, game), [&](const SimDesktop::Window* cover) {
    return overlaps(r, cover->rect);
  });
}

}  // namespace pairlink::chaos
