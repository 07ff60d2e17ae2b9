#pragma once

#include <initializer_list>
#include <span>

#include "platform/desktop.h"

namespace pairlink {

// Whether a click at some screen points may go out now, as far as the screen
// and the user decide it. An injected click goes to whatever window lies at
// its point, or to the window that holds the mouse, so a click meant for the
// game goes out only when the game's own window is there and the user is not
// using the mouse. The program's own presses take turns through MouseTurn.
enum class GameReach {
  onGame,
  covered,
  minimized,
  // The cursor cannot be put there: it would be moved onto the screen's edge.
  offScreen,
  // The user holds a button down, a window is being moved or sized, or
  // another program holds the mouse capture.
  mouseInUse,
  // Not of a click: the game showed, but its picture failed, so nothing of
  // it was seen.
  pictureFailed,
};

// onGame when the game window is not minimized and every point lies on a
// monitor and on a window of the game's process; covered when some point lies
// on another program's window, on none, or the game window is gone.
GameReach gameReachAt(Desktop& desktop, WindowHandle game, std::span<const Point> points);
inline GameReach gameReachAt(Desktop& desktop, WindowHandle game,
                             std::initializer_list<Point> points) {
  return gameReachAt(desktop, game, std::span(points.begin(), points.size()));
}

// gameReachAt of each point on its own, into `reaches`, as long as `points`.
void gameReachOfEach(Desktop& desktop, WindowHandle game, std::span<const Point> points,
                     std::span<GameReach> reaches);

// gameReachAt, and mouseInUse while a mouse button is down, a window (the
// game's own too) is being moved or sized, or a window other than the game's
// holds the capture: a click then would be dragged along, end the move, or go
// to that window.
GameReach clickReach(Desktop& desktop, WindowHandle game, std::initializer_list<Point> points);

// clickReach of a client point of the game window.
GameReach clientClickReach(Desktop& desktop, WindowHandle game, Point client);

}  // namespace pairlink
