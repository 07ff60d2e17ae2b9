/*
 * Decides which board cells show on the screen from one snapshot of window and monitor rectangles.
 * unseenCells puts each tile to reachOf, which moves it to screen coordinates, subtracts the
 * monitors from it and then looks for a window above that overlaps it. No call after GameView::of
 * asks the desktop again, so the cells are judged against the same layout.
 */
#include "input/game_view.h"

#include <algorithm>

#include "board/classify.h"

namespace pairlink {

namespace {

// Right and bottom edges are exclusive: rectangles that merely touch do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The parts of `area` outside `hole`: at most four bands.
void cutOut(const Rect& area, const Rect& hole, std::vector<Rect>& parts) {
  if (!overlaps(area, hole)) {
    parts.push_back(area);
    return;
  }
  if (area.top < hole.top) parts.push_back({area.left, area.top, area.right, hole.top});
  if (hole.bottom < area.bottom) parts.push_back({area.left, hole.bottom, area.right, area.bottom});
  // The side bands keep to the rows both share, so the parts never overlap: {0, 0, 10, 10} less
  // {2, 3, 6, 7} leaves rows 0-2 and 7-9 whole, then {0, 3, 2, 7} and {6, 3, 10, 7}.
  const std::int32_t top = std::max(area.top, hole.top);
  const std::int32_t bottom = std::min(area.bottom, hole.bottom);
  if (area.left < hole.left) parts.push_back({area.left, top, hole.left, bottom});
  if (hole.right < area.right) parts.push_back({hole.right, top, area.right, bottom});
}

// Whether the monitors together show every pixel of `area`.
bool onMonitors(const Rect& area, const std::vector<Rect>& monitors) {
  // What no monitor so far has shown; a tile lying across two adjoining monitors is used up by
  // both in turn.
  std::vector<Rect> outside{area};
  std::vector<Rect> rest;
  for (const Rect& monitor : monitors) {
    rest.clear();
    for (const Rect& part : outside) cutOut(part, monitor, rest);
    outside.swap(rest);
    if (outside.empty()) return true;
  }
  return false;
}

}  // namespace

GameView GameView::of(Desktop& desktop, WindowHandle game) {
  GameView view;
  const std::optional<Rect> rect = desktop.windowRect(game);
  // The view returned here still says covered, its initial state, for any area.
  if (!rect) return view;
  std::optional<std::vector<Rect>> above = desktop.windowsAbove(game);
  if (!above) return view;
  // A minimized window's rectangle lies far off the screen, and it shows no
  // more than its caption.
  view.window_ = desktop.isMinimized(game) ? GameReach::minimized : GameReach::onGame;
  view.rect_ = *rect;
  view.above_ = std::move(*above);
  view.monitors_ = desktop.monitorRects();
  return view;
}

GameReach GameView::reachOf(const Rect& area) const {
  if (window_ != GameReach::onGame) return window_;
  const Rect onScreen{rect_.left + area.left, rect_.top + area.top, rect_.left + area.right,
                      rect_.top + area.bottom};
  if (!onMonitors(onScreen, monitors_)) return GameReach::offScreen;
  for (const Rect& window : above_) {
    if (overlaps(onScreen, window)) return GameReach::covered;
  }
  return GameReach::onGame;
}

UnseenCells unseenCells(const GameView& view) {
  UnseenCells unseen;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    const Point origin = tileOrigin(cell);
    const GameReach reach =
        view.reachOf({origin.x, origin.y, origin.x + kTileWidth, origin.y + kTileHeight});
    if (reach == GameReach::onGame) continue;
    unseen.cells.add(cell);
    // The first reason stays, except that offScreen replaces it and is itself never replaced by
    // covered.
    if (unseen.why == GameReach::onGame || reach == GameReach::offScreen) unseen.why = reach;
  }
  return unseen;
}

}  // namespace pairlink
