#pragma once

#include <cstdint>

#include "app/control_panel.h"
#include "app/shared.h"
#include "app/supervisor.h"
#include "board/classify.h"
#include "platform/desktop.h"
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
  void onTimer(PanelTimer timer) override;
  void onSliderMoved() override;
  void onMillisecondsChanged() override;
  void onClicked(Control button) override;
  void onClosing() override { supervisor_.shutdown(); }

  void onWatchdogTick();
  // One pair step, into the game window where it is now.
  void onClickTick();
  void onInstantClicked();
  void onTestClicked();

 private:
  void startClicking();
  // Ends clicking as F4 does: the speed controls are given back first.
  void endClicking(std::string_view title);

  Desktop& desktop_;
  AppState& state_;
  ControlPanel panel_;
  CaptureContext capture_;
  Supervisor supervisor_;
};

}  // namespace pairlink
