// The player at the desk in an attended run: presses the ready button and F4
// when a round is ready, the reshuffle point and F4 when the tool has stalled,
// and F4 again when clicking stopped with tiles left (an F4 another program
// took, say, or a supervisor stopped after it pressed ready).
#include "chaos_world.h"
#include "input/input.h"
#include "screen_layout.h"
#include "texts.h"

namespace pairlink::chaos {

namespace {

// How long the player takes to see a screen and act on it.
constexpr SimTime kSeesAfter = simMs(3000);
constexpr SimTime kF4After = simMs(500);
constexpr SimTime kHold = simMs(80);

Point centreOf(const Rect& game, const gamesim::PixelRect& r) {
  return {game.left + r.x + r.width / 2, game.top + r.y + r.height / 2};
}

bool hasTiles(const Board& board) {
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    if (board.cell(index).type != 0) return true;
  }
  return false;
}

}  // namespace

void World::readyShown() {
  if (story_.setup.mode != Mode::attended) return;
  // The player's own pace: 0.5 to 1.5 s.
  playerDraws_ = playerDraws_ * 6364136223846793005ULL + 1442695040888963407ULL;
  const SimTime after = simMs(500 + static_cast<std::int64_t>(playerDraws_ >> 33) % 1000);
  const WindowHandle window = game_ ? game_->window() : 0;
  post(rig_.desktop.clock().now() + after, [this, window] {
    if (!game_ || game_->window() != window || game_->game().screen() != gamesim::Screen::Ready) {
      return;
    }
    trace_.add(rig_.desktop.clock().now(), "the player presses the ready button");
    userClick(centreOf(gameRect(), gamesim::kReadyButton), kMouseLeftDown, kHold);
    post(rig_.desktop.clock().now() + kF4After, [this] { userF4(); });
  });
}

void World::playerLooks() {
  const SimTime now = rig_.desktop.clock().now();
  if (!game_) return;
  const gamesim::Screen screen = game_->game().screen();
  const std::string title = rig_.panel.title();
  // Clicking has stalled, or has stopped with tiles left and waits for the
  // player: not after an F4 stop or an F4 that found the game minimized,
  // which the keep-alive takes up.
  const bool stopped = rig_.panel.timerPeriod(PanelTimer::click) == 0 &&
                       title != texts::kTitleClickingEnded && title != texts::kTitleGameMinimized;
  const bool stalled =
      title == texts::kTitleStalled || (stopped && hasTiles(game_->game().board()));
  const bool waiting =
      screen == gamesim::Screen::Ready || (screen == gamesim::Screen::Round && stalled);
  if (!waiting) {
    stalledSince_ = 0;
    return;
  }
  if (stalledSince_ == 0) {
    stalledSince_ = now;
    return;
  }
  if (now - stalledSince_ < kSeesAfter) return;
  stalledSince_ = 0;
  if (screen == gamesim::Screen::Ready) return readyShown();
  if (title == texts::kTitleStalled) {
    trace_.add(now, "the player presses the reshuffle point");
    userClick(centreOf(gameRect(), gamesim::kReshuffleSpot), kMouseLeftDown, kHold);
  }
  post(now + kF4After, [this] { userF4(); });
}

}  // namespace pairlink::chaos
