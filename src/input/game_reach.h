#pragma once

#include <initializer_list>

#include "platform/desktop.h"

namespace pairlink {

// Whether a click at some screen points would reach the game window. An
// injected click goes to whatever window lies at its point, so a click meant
// for the game goes out only when the game's own window is there.
enum class GameReach { onGame, covered, minimized };

// onGame when the game window is not minimized and a window of its process
// lies at every point; covered when some point lies on another program's
// window, on none, or the game window is gone.
GameReach gameReachAt(Desktop& desktop, WindowHandle game, std::initializer_list<Point> points);

// Whether a click at a client point of the game window would reach it.
bool clientPointReachesGame(Desktop& desktop, WindowHandle game, Point client);

}  // namespace pairlink
