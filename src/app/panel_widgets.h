#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/desktop.h"

namespace pairlink {

// The panel's controls that the program reads or writes.
enum class Control {
  secondsEdit,
  millisecondsEdit,
  stopWhenClearedCheck,
  keepAliveCheck,
  periodLabel,
  speedSlider,
  instantButton,
  autoRunButton,
  captureButton,
  analyzeButton,
  testButton,
};

enum class PanelTimer { click, watchdog };

// What happens on the panel, raised on the window's thread.
class PanelEvents {
 public:
  virtual ~PanelEvents() = default;

  // A hotkey notification, from the system or posted by any program.
  virtual void onHotkey(std::int32_t id, std::int32_t extra) = 0;
  // The program's own F4, posted by itself.
  virtual void onOwnHotkey() = 0;
  virtual void onTimer(PanelTimer timer) = 0;
  // A position change made by the user, not by the program.
  virtual void onSliderMoved() = 0;
  virtual void onMillisecondsChanged() = 0;
  virtual void onClicked(Control button) = 0;
  // The click timer has stopped, whatever stopped it.
  virtual void onClickingEnded() = 0;
  // The user asks to close the panel; the window still exists meanwhile.
  virtual void onClosing() = 0;
  // The user pressed a mouse button, wherever it went. Injected presses, the
  // program's own among them, are none. Only the click ticks care.
  virtual void onUserButtonPressed() {}
};

// The panel's window and controls as the toolkit has them, with no rules of
// their own: ControlPanel lays its rules over these. Every operation runs on
// the window's thread.
class PanelWidgets {
 public:
  virtual ~PanelWidgets() = default;

  // Makes the window and its controls with their start values; from then on
  // they raise their events into `events`.
  virtual void open(PanelEvents& events) = 0;
  // Runs the window thread's message loop until the window has closed.
  virtual void runMessageLoop() = 0;

  // Runs `access` on the window's thread and returns when it has run: directly
  // on that thread, else handed over and waited for.
  virtual void onWindowThread(const std::function<void()>& access) = 0;

  virtual WindowHandle window() = 0;
  virtual void setTitle(std::string_view title) = 0;
  virtual bool isEnabled(Control control) = 0;
  virtual void setEnabled(Control control, bool enabled) = 0;
  // The caption of a button, box or label; the text of an edit box. Writing
  // raises no event.
  virtual std::string text(Control control) = 0;
  virtual void setText(Control control, std::string_view text) = 0;
  virtual bool isChecked(Control control) = 0;
  // Writing a position within the slider's range raises no event.
  virtual std::int32_t sliderPosition() = 0;
  virtual void setSliderPosition(std::int32_t position) = 0;
  // Starts (or restarts) a timer ticking every `periodMs` above 0, or stops it.
  virtual void runTimer(PanelTimer timer, std::int32_t periodMs) = 0;
  // The status bar's second panel.
  virtual void setStatusText(std::string_view text) = 0;
  // The tooltip that shows over the status bar; CR LF breaks its lines.
  virtual void setStatusTip(std::string_view text) = 0;
};

}  // namespace pairlink
