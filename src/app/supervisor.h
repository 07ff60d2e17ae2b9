#pragma once

#include <atomic>
#include <cstdint>

#include "app/click_pause.h"
#include "app/control_panel.h"
#include "app/elevation_check.h"
#include "app/shared.h"
#include "platform/desktop.h"

namespace pairlink {

// Plays unattended on a thread of its own while autoRunButton reads "停止":
// waits for the game, presses its ready button, starts clicking with F4 when a
// round is under way and reshuffles a stalled board. It touches the panel only
// through ControlPanel, which carries every access over to the window's thread.
class Supervisor {
 public:
  static constexpr std::int32_t kPassPauseMs = 200;
  static constexpr std::int32_t kStallPauseMs = 200;
  static constexpr std::int32_t kStallThreshold = 1;
  static constexpr std::int32_t kBeforeReshuffleMs = 2000;
  static constexpr Point kReshufflePoint{652, 199};
  static constexpr std::int32_t kAfterReshuffleMs = 5000;
  // The pause in a round whose spots do not show the game, before it looks again.
  static constexpr std::int32_t kUnseenPauseMs = 200;

  Supervisor(Desktop& desktop, AppState& state, ControlPanel& panel, ClickPauses& pauses,
             ElevationCheck& elevation)
      : desktop_(desktop), state_(state), panel_(panel), pauses_(pauses), elevation_(elevation) {}
  ~Supervisor() { shutdown(); }
  Supervisor(const Supervisor&) = delete;
  Supervisor& operator=(const Supervisor&) = delete;

  // A click of autoRunButton, on the window's thread: "开始" starts the
  // supervisor, "停止" asks it to end after its current pass. At most one runs:
  // one that has not ended yet simply goes on.
  void onAutoRunClicked();
  // The program is closing, on the window's thread: asks the supervisor to
  // end, ends its waits and waits for it.
  void shutdown();

 private:
  enum class RoundEnd { carryOn, supervisorEnds };

  void supervisorLoop();
  // One look at the running game between rounds: presses its ready button,
  // plays a round under way, or finds neither and stops clicking. A spot that
  // does not show the game answers nothing: then what was seen last stands,
  // and the status bar says why (ClickPauses).
  RoundEnd lookAtTheGame();
  RoundEnd roundSequence();
  // Whether the round goes on, as a fresh look shows it; one that cannot be
  // seen goes on, after a pause.
  bool roundGoesOn();
  // Clicks the reshuffle spot, then after a wait presses F4 to read the new
  // board; true when the click went out. A click that may not go out leaves
  // the board as it is: nothing is waited for or read then, the status bar
  // says why (ClickPauses keeps that), and the round tries again once the
  // spot shows, or at the next stall.
  bool reshuffle();
  // Why a reshuffle click may not go out now; onGame when it may.
  GameReach reshuffleReach();
  // delay(ms); false when the program is closing.
  bool pause(std::int32_t ms);
  // At the end of a pass, on the window's thread at once: whether the caption
  // still reads "停止"; if not, this supervisor no longer counts as running.
  // Only a click writes the caption while a supervisor runs: until one has,
  // the caption is not read again.
  bool carriesOn();
  // Ends after a cleared round: the caption back to "开始".
  void endAfterRound();

  Desktop& desktop_;
  AppState& state_;
  ControlPanel& panel_;
  ClickPauses& pauses_;
  ElevationCheck& elevation_;
  std::atomic<bool> closing_{false};
  // Set on the window's thread by each click of autoRunButton, cleared there
  // by the end of a pass that reads the caption.
  std::atomic<bool> captionWritten_{false};
  // The supervisor thread's alone: a picture of the whole window has shown
  // that no round is under way, since the spots last showed anything else.
  bool noRoundConfirmed_ = false;
  // The supervisor thread's alone: the last pass between rounds left the
  // title 游戏未进行 and the click timer stopped.
  bool noRoundTold_ = false;
  // The window thread's alone.
  bool running_ = false;
  ThreadHandle thread_ = 0;
};

}  // namespace pairlink
