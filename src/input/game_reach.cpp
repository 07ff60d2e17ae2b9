#include "input/game_reach.h"

namespace pairlink {

GameReach gameReachAt(Desktop& desktop, WindowHandle game, std::initializer_list<Point> points) {
  const std::uint32_t gameProcess = desktop.windowProcessId(game);
  if (gameProcess == 0) return GameReach::covered;
  // A minimized window's rectangle lies far off the screen, where every point
  // is clamped to the screen's corner: whatever lies there would get the click.
  if (desktop.isMinimized(game)) return GameReach::minimized;
  for (const Point& point : points) {
    if (!desktop.isOnMonitor(point)) return GameReach::offScreen;
  }
  for (const Point& point : points) {
    if (desktop.processIdAtPoint(point) != gameProcess) return GameReach::covered;
  }
  return GameReach::onGame;
}

GameReach clickReach(Desktop& desktop, WindowHandle game, std::initializer_list<Point> points) {
  const GameReach reach = gameReachAt(desktop, game, points);
  if (reach != GameReach::onGame) return reach;
  if (desktop.mouseButtonDown()) return GameReach::mouseInUse;
  // The game's own capture is part of its play.
  const std::uint32_t holder = desktop.mouseCaptureProcessId();
  if (holder != 0 && holder != desktop.windowProcessId(game)) return GameReach::mouseInUse;
  return GameReach::onGame;
}

GameReach clientClickReach(Desktop& desktop, WindowHandle game, Point client) {
  if (!desktop.clientToScreen(game, client)) return GameReach::covered;
  return clickReach(desktop, game, {client});
}

}  // namespace pairlink
