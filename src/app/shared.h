#pragma once

#include <atomic>
#include <cstdint>

#include "board/board.h"
#include "board/image.h"
#include "input/game_process.h"
#include "input/mouse_turn.h"
#include "platform/desktop.h"
#include "platform/guarded.h"

namespace pairlink {

// F4's id until start-up has tried to register it, once its notice has
// closed; the ids it registers are never negative.
inline constexpr std::int32_t kHotkeyPending = -1;

// The process-wide state, made at start-up and released at exit. The board
// and the capture belong to the window's thread; the rest is shared with the
// supervisor's thread and read and written whole.
struct AppState {
  Board board;
  Image captureImage;
  std::atomic<WindowHandle> gameWindow{0};
  Guarded<Rect> gameWindowRect;
  // The game's process and window as the supervisor or F4 last looked them up.
  Guarded<GameLookup> gameLookup;
  // F4's id: kHotkeyPending until start-up has tried to register it, then
  // the id, or 0 when the system refused it. Read by both threads.
  std::atomic<std::int32_t> hotkeyId{kHotkeyPending};
  // The program's own clicks and presses, from either thread, one at a time.
  MouseTurn mouseTurn;
  // Click ticks that found no pair.
  std::atomic<std::int32_t> stallCount{0};
};

}  // namespace pairlink
