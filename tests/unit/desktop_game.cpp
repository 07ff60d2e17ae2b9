/*
 * Plays a simulated game inside a desktop window, driven by polling. A repeating clock timer reads
 * the desktop's press list, and each fitting press goes to the game; the events it returns then
 * repaint the window, update the counters and run the callbacks. A cleared round posts the next
 * one to the same clock, so the clock has to advance for play to go on.
 */
#include "desktop_game.h"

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
  // Counts from the desktop's first press, forgotten ones included, so presses made before this
  // game opened are not played.
  pressesSeen_ = desktop_.pressesForgotten() + desktop_.presses().size();
  game_.start();
  show();
  lookTimer_ = desktop_.clock().startTimer(kLookMs, [this] { look(); });
}

DesktopGame::~DesktopGame() {
  *alive_ = false;
  // The timer's callback holds this, as posted rounds do; those test alive_ instead.
  desktop_.clock().setTimerPeriod(lookTimer_, 0);
}

void DesktopGame::look() {
  const std::vector<SimDesktop::Press>& presses = desktop_.presses();
  const std::size_t forgotten = desktop_.pressesForgotten();
  for (; pressesSeen_ < forgotten + presses.size(); ++pressesSeen_) {
    // With 100 presses forgotten and 103 seen, the next one is at index 3 of the list.
    const SimDesktop::Press& press = presses[pressesSeen_ - forgotten];
    // A press on the frame or the caption moves the window: the game sees
    // only its client area.
    if (press.flags != kMouseLeftDown || press.window != window_ ||
        press.inWindow.y < desktop_.window(window_).clientOffset.y) {
      continue;
    }
    const std::vector<gamesim::GameEvent> did = game_.press(press.inWindow);
    apply(did);
    if (onPressTaken) onPressTaken(press, did);
  }
}

void DesktopGame::apply(const std::vector<gamesim::GameEvent>& events) {
  if (events.empty()) return;
  // Painted before the callbacks run, so they find the new screen in the picture.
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
      // The lambda owns a copy of the flag, which can therefore be read after the game is
      // destroyed.
      desktop_.clock().post(desktop_.clock().now() + simMs(pauseMs_), [this, alive = alive_] {
        if (!*alive) return;
        game_.nextRound();
        show();
        if (onNextRound) onNextRound();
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
      // Pixels take 3 bytes: a part at x 10, 4 wide, is copied from byte 30, 12 bytes long.
      picture.setPixels(
          part.x, y,
          {row + 3 * static_cast<std::size_t>(part.x), 3 * static_cast<std::size_t>(part.width)});
    }
  }
}

}  // namespace pairlink::testing
