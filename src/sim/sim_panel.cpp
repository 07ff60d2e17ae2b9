/*
 * Plays the panel for tests: control states are plain values, and the user's actions change them
 * and then call the PanelEvents given to open(). Hotkeys and user button presses arrive through
 * callbacks that open() installs on the desktop, timer ticks through its clock. So open() has to
 * come first, and the events object must outlive the panel's use. The message loop runs until
 * close() has closed the window.
 */
#include "sim/sim_panel.h"

#include <algorithm>

#include "app/panel_layout.h"
#include "app/startup.h"

namespace pairlink {

// Integer division drops any part of a millisecond.
std::ostream& operator<<(std::ostream& out, const SimPanel::TitleChange& change) {
  return out << "at " << change.time / simMs(1) << " ms " << change.title;
}

void SimPanel::open(PanelEvents& events) {
  events_ = &events;
  window_ = desktop_.openWindow("", kPanelRect);
  desktop_.window(window_).onHotkey = [this](std::int32_t id) { events_->onHotkey(id, 0); };
  desktop_.window(window_).onOwnHotkey = [this] { events_->onOwnHotkey(); };
  desktop_.onUserButtonDown = [this] { events_->onUserButtonPressed(); };
  desktop_.window(window_).topmost = true;
  desktop_.window(window_).className = kPanelClassName;
  for (const WidgetLayout& widget : kPanelLayout) {
    if (!widget.control) continue;
    ControlState& control = state(*widget.control);
    control.text = widget.text;
    control.checked = widget.checked;
  }
  sliderPosition_ = kSliderStart;
  statusText_ = texts::kStatusContact;
  statusTip_ = texts::kTipContact;
}

void SimPanel::runMessageLoop() {
  desktop_.runMessages(std::nullopt, [this] { return desktop_.isWindow(window_); });
}

void SimPanel::onWindowThread(const std::function<void()>& access) {
  // The window thread runs the access directly rather than sending to itself.
  if (desktop_.onWindowThread()) return access();
  desktop_.sendToWindowThread(window_, access);
}

void SimPanel::setTitle(std::string_view title) {
  desktop_.window(window_).title = title;
  // Stored before the callback, which therefore finds the new title already in the list.
  titles_.push_back({desktop_.clock().now(), std::string(title)});
  if (onTitleWritten) onTitleWritten(title);
}

std::string SimPanel::title() { return desktop_.window(window_).title; }

void SimPanel::setText(Control control, std::string_view text) { state(control).text = text; }

void SimPanel::runTimer(PanelTimer timer, std::int32_t periodMs) {
  timerPeriods_[timer] = periodMs;
  const auto running = timers_.find(timer);
  // A known timer keeps its clock id and only changes period; a period of 0 counts as stopped in
  // isTicking().
  if (running != timers_.end()) return desktop_.clock().setTimerPeriod(running->second, periodMs);
  timers_[timer] =
      desktop_.clock().startTimer(periodMs, [this, timer] { events_->onTimer(timer); });
}

bool SimPanel::isTicking(PanelTimer timer) const {
  const auto period = timerPeriods_.find(timer);
  return period != timerPeriods_.end() && period->second > 0;
}

void SimPanel::type(std::string_view characters) {
  ControlState& edit = state(Control::millisecondsEdit);
  if (!edit.enabled) return;
  for (char c : characters) {
    if (!acceptsTypedCharacter(c) || std::ssize(edit.text) >= kMillisecondsEditLimit) continue;
    edit.text += c;
    // Raised per accepted character: typing "12" reports "1", then "12". Rejected characters and
    // those over the limit raise nothing.
    events_->onMillisecondsChanged();
  }
}

void SimPanel::clearMilliseconds() {
  ControlState& edit = state(Control::millisecondsEdit);
  if (!edit.enabled || edit.text.empty()) return;
  edit.text.clear();
  events_->onMillisecondsChanged();
}

void SimPanel::moveSlider(std::int32_t position) {
  if (!isEnabled(Control::speedSlider)) return;
  // Out-of-range positions are clamped, so 0 becomes 1 and 5000 becomes 1000. The event follows
  // even if the position is unchanged.
  sliderPosition_ = std::clamp(position, 1, 1000);
  events_->onSliderMoved();
}

void SimPanel::click(Control button) {
  if (isEnabled(button)) events_->onClicked(button);
}

void SimPanel::setChecked(Control box, bool checked) {
  if (isEnabled(box)) state(box).checked = checked;
}

void SimPanel::close() {
  // Runs first, while the window and its timers still exist for the handler to use.
  events_->onClosing();
  // The window's timers go with it.
  for (const auto& [timer, id] : timers_) desktop_.clock().setTimerPeriod(id, 0);
  desktop_.closeWindow(window_);
}

}  // namespace pairlink
