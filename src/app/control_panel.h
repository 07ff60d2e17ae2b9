#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/panel_widgets.h"
#include "app/status_warnings.h"
#include "platform/guarded.h"
#include "solver/pair_step_panel.h"

namespace pairlink {

// The panel's properties with the rules the handlers count on, safe to use
// from any thread: each access is carried out on the window's thread.
// - A title read returns exactly the text last written.
// - A timer period write equal to the current period does nothing; another
//   value restarts the timer with it, a negative one is stored as 0 (stopped).
//   A write that stops the running click timer raises its clicking-ended
//   event.
// - Period reads, and period writes that do nothing, need no hand-over to
//   the window's thread. A title read is one: a round's probes, back to back,
//   read the title between their looks, and its round trip paces them.
// - A slider write is held to 1..1000 and raises no event.
// - Every write of millisecondsEdit's text raises its text-changed event, even
//   a write of the text it holds.
class ControlPanel : public PairStepPanel {
 public:
  // The panel's own controls, not the pair step's narrower list.
  using Control = pairlink::Control;

  static constexpr std::int32_t kSliderMin = 1;
  static constexpr std::int32_t kSliderMax = 1000;

  ControlPanel(PanelWidgets& widgets, PanelEvents& events) : widgets_(widgets), events_(events) {}

  // Runs several accesses as one on the window's thread, with nothing of that
  // thread in between.
  void runOnWindowThread(const std::function<void()>& access) { widgets_.onWindowThread(access); }

  WindowHandle window();
  std::string title();
  void setTitle(std::string_view title) override;
  bool isEnabled(Control control);
  void setEnabled(Control control, bool enabled);
  std::string text(Control control);
  void setText(Control control, std::string_view text);
  bool isChecked(Control control);
  std::int32_t sliderPosition();
  void setSliderPosition(std::int32_t position);
  std::int32_t timerPeriod(PanelTimer timer);
  void setTimerPeriod(PanelTimer timer, std::int32_t periodMs);
  // Whether the title reads `title` while the timer's period is `periodMs`,
  // both as they stood at one moment.
  bool holds(std::string_view title, PanelTimer timer, std::int32_t periodMs);
  // Raises a warning in the status bar and its tooltip, or clears it with an
  // empty brief form.
  void setWarning(StatusWarning warning, WarningText text);
  // The same with the full form that goes with the warning's kind.
  void setWarning(StatusWarning warning, std::string_view brief) {
    setWarning(warning, warningText(warning, brief));
  }

  // The pair step's view.
  bool stopWhenClearedChecked() override { return isChecked(Control::stopWhenClearedCheck); }
  void setClickTimerPeriod(std::int32_t ms) override { setTimerPeriod(PanelTimer::click, ms); }
  void enable(PairStepPanel::Control control) override;

 private:
  template <typename Access>
  auto onWindowThread(Access access);

  // The title and the timers' periods, written on the window's thread alone
  // and read on any.
  struct Standing {
    std::string title;
    std::array<std::int32_t, 2> periods{};
  };

  PanelWidgets& widgets_;
  PanelEvents& events_;
  Guarded<Standing> standing_;
  // Touched only on the window's thread.
  StatusWarnings warnings_;
  // What the status bar and its tooltip show, so that an unchanged text is not
  // written again.
  std::string statusLine_ = warnings_.line();
  std::string statusTip_ = warnings_.tip();
};

}  // namespace pairlink
