#include "desktop_game.h"

#include <variant>

#include "input/input.h"

namespace pairlink::testing {

namespace {

std::int32_t widthOf(const Rect& r) { return r.right - r.left; }
std::int32_t heightOf(const Rect& r) { return r.bottom - r.top; }

}  // namespace

DesktopGame::DesktopGame(SimDesktop& desktop, WindowHandle window, const gamesim::GameSetup& setup,
                         std::int32_t pauseMs)
    : desktop_(desktop),
      window_(window),
      pauseMs_(pauseMs),
      game_(setup),
      canvas_(widthOf(desktop.window(window).rect), heightOf(desktop.window(window).rect)),
      painter_(canvas_) {
  eventsSeen_ = desktop_.events().size();
  game_.start();
  show();
  desktop_.clock().startTimer(kLookMs, [this] { look(); });
}

void DesktopGame::look() {
  const std::vector<SimEvent>& events = desktop_.events();
  for (; eventsSeen_ < events.size(); ++eventsSeen_) {
    const SimAction& action = events[eventsSeen_].action;
    if (const auto* move = std::get_if<SimCursorMove>(&action)) cursor_ = move->to;
    const auto* button = std::get_if<SimMouseEvent>(&action);
    if (!button || (button->flags & kMouseLeftDown) == 0) continue;
    const Rect rect = desktop_.window(window_).rect;
    apply(game_.press({cursor_.x - rect.left, cursor_.y - rect.top}));
  }
}

void DesktopGame::apply(const std::vector<gamesim::GameEvent>& events) {
  if (events.empty()) return;
  show();
  using Kind = gamesim::GameEvent::Kind;
  for (const gamesim::GameEvent& event : events) {
    if (event.kind == Kind::Reshuffled) ++reshuffles_;
    if (event.kind != Kind::BoardDealt && event.kind != Kind::ScreenShown) plays_.push_back(event);
    if (event.kind != Kind::ScreenShown) continue;
    if (event.screen == gamesim::Screen::Round) {
      ++roundsBegun_;
      if (onRoundBegun) onRoundBegun();
    } else if (event.screen == gamesim::Screen::RoundOver) {
      ++roundsCleared_;
      desktop_.clock().post(desktop_.clock().now() + simMs(pauseMs_), [this] {
        game_.nextRound();
        show();
      });
    }
  }
}

void DesktopGame::show() {
  SimPicture& picture = desktop_.window(window_).picture;
  const auto stride = static_cast<std::size_t>(canvas_.stride());
  // Only what changed is drawn and copied: a press changes a tile or two, and
  // hundreds of rounds stay quick. The canvas's rows hold their pixels as the
  // picture's do.
  for (const gamesim::PixelRect& part : painter_.paint(game_)) {
    for (std::int32_t y = part.y; y < part.y + part.height; ++y) {
      const std::uint8_t* row = canvas_.bytes() + static_cast<std::size_t>(y) * stride;
      picture.setPixels(
          part.x, y,
          {row + 3 * static_cast<std::size_t>(part.x), 3 * static_cast<std::size_t>(part.width)});
    }
  }
}

}  // namespace pairlink::testing
