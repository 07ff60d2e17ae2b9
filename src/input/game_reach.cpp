#include "input/game_reach.h"

namespace pairlink {

GameReach gameReachAt(Desktop& desktop, WindowHandle game, std::initializer_list<Point> points) {
  const std::uint32_t gameProcess = desktop.windowProcessId(game);
  if (gameProcess == 0) return GameReach::covered;
  // A minimized window's rectangle lies far off the screen, where every point
  // is clamped to the screen's corner: whatever lies there would get the click.
  if (desktop.isMinimized(game)) return GameReach::minimized;
  for (const Point& point : points) {
    if (desktop.processIdAtPoint(point) != gameProcess) return GameReach::covered;
  }
  return GameReach::onGame;
}

bool clientPointReachesGame(Desktop& desktop, WindowHandle game, Point client) {
  return desktop.clientToScreen(game, client) &&
         gameReachAt(desktop, game, {client}) == GameReach::onGame;
}

}  // namespace pairlink
