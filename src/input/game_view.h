#pragma once

#include <vector>

#include "board/cell_set.h"
#include "input/game_reach.h"
#include "platform/desktop.h"

namespace pairlink {

// Which parts of the game window show the game on the screen, as the windows
// lay when it was taken. A part shows when the game is there and not
// minimized, and the part lies on a monitor and under no other window (the
// program's own panel and tooltip are windows too). This is decided from
// where the windows lie, never from the pixels: under Wine a picture of a
// covered part shows the cover, while a composed desktop (Windows 8 and
// later) shows the window's own pixels under a cover and past the screen's
// edge. A click on such a part lands on the cover or nowhere either way.
class GameView {
 public:
  // Asks the desktop once: the window's rectangle, whether it is minimized,
  // the windows above it and the monitors.
  static GameView of(Desktop& desktop, WindowHandle game);

  // Why `area` of the window, in picture coordinates (from the corner of its
  // whole rectangle), does not show the game: covered when the window is
  // gone, minimized, then offScreen before covered; onGame when every pixel
  // of it shows.
  GameReach reachOf(const Rect& area) const;
  bool minimized() const { return window_ == GameReach::minimized; }

 private:
  GameReach window_ = GameReach::covered;
  Rect rect_;
  std::vector<Rect> above_;
  std::vector<Rect> monitors_;
};

// The cells whose tile does not show, and why: minimized, offScreen when
// some cell lies past the screen's edge, else covered; onGame when every
// cell shows.
struct UnseenCells {
  CellSet cells;
  GameReach why = GameReach::onGame;
  friend bool operator==(const UnseenCells&, const UnseenCells&) = default;
};

// Every cell's tile, as the classification cuts it, against the view.
UnseenCells unseenCells(const GameView& view);

}  // namespace pairlink
