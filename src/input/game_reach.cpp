#include "input/game_reach.h"

#include <algorithm>
#include <vector>

namespace pairlink {

namespace {

// Whether the game window is there to be clicked at all.
GameReach windowReach(Desktop& desktop, WindowHandle game, std::uint32_t gameProcess) {
  if (gameProcess == 0) return GameReach::covered;
  // A minimized window's rectangle lies far off the screen, where every point
  // is clamped to the screen's corner: whatever lies there would get the click.
  if (desktop.isMinimized(game)) return GameReach::minimized;
  return GameReach::onGame;
}

// Whether one point of a window that is there shows the game.
GameReach pointReach(Desktop& desktop, std::uint32_t gameProcess, Point point) {
  if (!desktop.isOnMonitor(point)) return GameReach::offScreen;
  if (desktop.processIdAtPoint(point) != gameProcess) return GameReach::covered;
  return GameReach::onGame;
}

bool onAMonitor(Point point, const std::vector<Rect>& monitors) {
  return std::ranges::any_of(monitors, [&](const Rect& monitor) {
    return point.x >= monitor.left && point.x < monitor.right && point.y >= monitor.top &&
           point.y < monitor.bottom;
  });
}

// gameReachAt for the game's process, already asked for. The monitors are
// asked once for all the points.
GameReach reachOfProcess(Desktop& desktop, WindowHandle game, std::uint32_t gameProcess,
                         std::span<const Point> points) {
  if (const GameReach window = windowReach(desktop, game, gameProcess);
      window != GameReach::onGame) {
    return window;
  }
  const std::vector<Rect> monitors = desktop.monitorRects();
  for (const Point& point : points) {
    if (!onAMonitor(point, monitors)) return GameReach::offScreen;
  }
  for (const Point& point : points) {
    if (desktop.processIdAtPoint(point) != gameProcess) return GameReach::covered;
  }
  return GameReach::onGame;
}

}  // namespace

GameReach gameReachAt(Desktop& desktop, WindowHandle game, std::span<const Point> points) {
  return reachOfProcess(desktop, game, desktop.windowProcessId(game), points);
}

void gameReachOfEach(Desktop& desktop, WindowHandle game, std::span<const Point> points,
                     std::span<GameReach> reaches) {
  const std::uint32_t gameProcess = desktop.windowProcessId(game);
  const GameReach window = windowReach(desktop, game, gameProcess);
  for (std::size_t i = 0; i < points.size(); ++i) {
    reaches[i] = window != GameReach::onGame ? window : pointReach(desktop, gameProcess, points[i]);
  }
}

GameReach clickReach(Desktop& desktop, WindowHandle game, std::initializer_list<Point> points) {
  const std::uint32_t gameProcess = desktop.windowProcessId(game);
  const GameReach reach =
      reachOfProcess(desktop, game, gameProcess, std::span(points.begin(), points.size()));
  if (reach != GameReach::onGame) return reach;
  if (desktop.mouseButtonDown()) return GameReach::mouseInUse;
  const MouseHold hold = desktop.mouseHold();
  // A click would end the move or size where the cursor was put, the game's
  // own window as much as another's.
  if (hold.moveSizeLoop) return GameReach::mouseInUse;
  // The game's own capture is part of its play.
  if (hold.captureProcessId != 0 && hold.captureProcessId != gameProcess) {
    return GameReach::mouseInUse;
  }
  return GameReach::onGame;
}

GameReach clientClickReach(Desktop& desktop, WindowHandle game, Point client) {
  if (!desktop.clientToScreen(game, client)) return GameReach::covered;
  return clickReach(desktop, game, {client});
}

}  // namespace pairlink
