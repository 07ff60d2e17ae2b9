#pragma once

#include <cstdint>
#include <optional>

#include "app/click_pause.h"
#include "app/control_panel.h"
#include "app/elevation_check.h"
#include "app/shared.h"
#include "app/supervisor.h"
#include "board/classify.h"
#include "platform/desktop.h"
#include "solver/game_selection.h"
#include "solver/pair_step.h"

namespace pairlink {

// What the panel does for its events: the F4 toggle, the click and watchdog
// ticks, the speed controls and the buttons. Runs on the window's thread.
class PanelHandlers : public PanelEvents {
 public:
  static constexpr std::int32_t kWatchdogPeriodMs = 600;

  PanelHandlers(Desktop& desktop, AppState& state, PanelWidgets& widgets);

  ControlPanel& panel() { return panel_; }

  // F4: captures and classifies the board, then starts or ends clicking.
  void onHotkey(std::int32_t id, std::int32_t extra) override;
  // The program's own F4, from the keep-alive or the supervisor: the same.
  void onOwnHotkey() override { toggleClicking(); }
  // A press of the user's may have gone into the game.
  void onUserButtonPressed() override { selection_.userMouseSeen(); }
  void onTimer(PanelTimer timer) override;
  void onSliderMoved() override;
  void onMillisecondsChanged() override;
  void onClicked(Control button) override;
  void onClickingEnded() override { pauses_.clickingEnded(); }
  void onClosing() override { supervisor_.shutdown(); }

  void onWatchdogTick();
  // One pair step, into the game window where it is now. While the game's
  // selection is in doubt the board is first read afresh, and otherwise the
  // cells not seen that show now are read; no pair is clicked that needs a
  // cell not seen.
  void onClickTick();
  void onInstantClicked();
  void onTestClicked();

 private:
  // F4's work: captures and classifies the board, then starts or ends
  // clicking.
  void toggleClicking();
  void startClicking();
  // Ends clicking as F4 does: the speed controls are given back first.
  void endClicking(std::string_view title);
  // F4 and each click tick: a button the user holds puts what the game has
  // selected in doubt.
  void lookForTheUsersPress();

  Desktop& desktop_;
  AppState& state_;
  ControlPanel panel_;
  CaptureContext capture_;
  ClickPauses pauses_{panel_};
  // What the game has selected, as far as the click ticks know.
  GameSelection selection_;
  // The period the milliseconds box shows, read at the first F4 and then
  // kept: every change of the box's text raises onMillisecondsChanged.
  std::optional<std::int32_t> periodShownMs_;
  ElevationCheck elevation_;
  Supervisor supervisor_;
};

}  // namespace pairlink
