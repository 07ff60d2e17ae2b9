#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/panel_widgets.h"
#include "sim/sim_desktop.h"

namespace pairlink {

// The panel as plain values in a window of the simulated desktop, for native
// tests. Its timers tick on the simulated clock and its hotkeys arrive through
// the simulated desktop, so whole sequences run in virtual time. The user's
// actions are methods of their own.
class SimPanel : public PanelWidgets {
 public:
  explicit SimPanel(SimDesktop& desktop) : desktop_(desktop) {}

  void open(PanelEvents& events) override;
  // Dispatches what falls due on the clock until the panel has closed.
  void runMessageLoop() override;

  // From another thread the access waits for the window thread to be free,
  // between its messages, as a message sent to the window does.
  void onWindowThread(const std::function<void()>& access) override;
  WindowHandle window() override { return window_; }
  void setTitle(std::string_view title) override;
  bool isEnabled(Control control) override { return state(control).enabled; }
  void setEnabled(Control control, bool enabled) override { state(control).enabled = enabled; }
  std::string text(Control control) override { return state(control).text; }
  void setText(Control control, std::string_view text) override;
  bool isChecked(Control control) override { return state(control).checked; }
  std::int32_t sliderPosition() override { return sliderPosition_; }
  void setSliderPosition(std::int32_t position) override { sliderPosition_ = position; }
  void runTimer(PanelTimer timer, std::int32_t periodMs) override;
  void setStatusText(std::string_view text) override { statusText_ = text; }
  void setStatusTip(std::string_view text) override { statusTip_ = text; }

  std::string title();
  // Every title written, with the virtual time of the write.
  struct TitleChange {
    SimTime time = 0;
    std::string title;
    friend bool operator==(const TitleChange&, const TitleChange&) = default;
    // As "at 60 ms <title>", the title's bytes as they are.
    friend std::ostream& operator<<(std::ostream& out, const TitleChange& change);
  };
  const std::vector<TitleChange>& titles() const { return titles_; }
  void forgetTitles() { titles_.clear(); }
  // Called after each title write, to look at the rest of the state then.
  std::function<void(std::string_view title)> onTitleWritten;
  std::string statusText() const { return statusText_; }
  std::string statusTip() const { return statusTip_; }
  // Whether the timer is ticking, as the toolkit has it.
  bool isTicking(PanelTimer timer) const;

  // What the user does. Actions on a disabled control do nothing.
  // Types into millisecondsEdit at the end of its text.
  void type(std::string_view characters);
  // Selects all of millisecondsEdit's text and deletes it.
  void clearMilliseconds();
  void moveSlider(std::int32_t position);
  void click(Control button);
  void setChecked(Control box, bool checked);
  // The close button.
  void close();

 private:
  struct ControlState {
    bool enabled = true;
    std::string text;
    bool checked = false;
  };
  ControlState& state(Control control) { return controls_[control]; }

  SimDesktop& desktop_;
  PanelEvents* events_ = nullptr;
  WindowHandle window_ = 0;
  std::map<Control, ControlState> controls_;
  std::int32_t sliderPosition_ = 0;
  std::string statusText_;
  std::string statusTip_;
  std::vector<TitleChange> titles_;
  std::map<PanelTimer, SimClock::TimerId> timers_;
  std::map<PanelTimer, std::int32_t> timerPeriods_;
};

}  // namespace pairlink
