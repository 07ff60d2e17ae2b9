/*
 * Carries panel reads and writes from any thread to the widgets on the window's thread, and raises
 * the events that follow from a write. The title and timer periods are also kept in a guarded
 * copy, so the period and the combined title-and-period check are answered on the calling thread.
 * Writes update that copy before the widget or timer, and warnings reach the bar only when its
 * composed text differs.
 */
#include "app/control_panel.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pairlink {

template <typename Access>
auto ControlPanel::onWindowThread(Access access) {
  using Result = decltype(access());
  // A void access has no result to store, so it needs a branch of its own.
  if constexpr (std::is_void_v<Result>) {
    widgets_.onWindowThread(access);
  } else {
    std::optional<Result> result;
    widgets_.onWindowThread([&] { result = access(); });
    // A hand-over that could not run (the window is gone) reads as the default.
    return result.value_or(Result{});
  }
}

WindowHandle ControlPanel::window() {
  return onWindowThread([&] { return widgets_.window(); });
}

std::string ControlPanel::title() {
  return onWindowThread([&] { return standing_.load().title; });
}

void ControlPanel::setTitle(std::string_view title) {
  onWindowThread([&] {
    // The whole struct is copied, changed and stored back; with writers on one thread alone, no
    // period written in between is lost.
    Standing standing = standing_.load();
    standing.title = title;
    standing_.store(standing);
    widgets_.setTitle(title);
  });
}

bool ControlPanel::isEnabled(Control control) {
  return onWindowThread([&] { return widgets_.isEnabled(control); });
}

void ControlPanel::setEnabled(Control control, bool enabled) {
  onWindowThread([&] { widgets_.setEnabled(control, enabled); });
}

std::string ControlPanel::text(Control control) {
  return onWindowThread([&] { return widgets_.text(control); });
}

void ControlPanel::setText(Control control, std::string_view text) {
  onWindowThread([&] {
    widgets_.setText(control, text);
    // Raised after the write and in the same hand-over, so the handler reads the new text back.
    if (control == Control::millisecondsEdit) events_.onMillisecondsChanged();
  });
}

bool ControlPanel::isChecked(Control control) {
  return onWindowThread([&] { return widgets_.isChecked(control); });
}

std::int32_t ControlPanel::sliderPosition() {
  return onWindowThread([&] { return widgets_.sliderPosition(); });
}

void ControlPanel::setSliderPosition(std::int32_t position) {
  // A period of 5000 typed as text thus puts the slider at 1000 while the text keeps 5000.
  onWindowThread([&] { widgets_.setSliderPosition(std::clamp(position, kSliderMin, kSliderMax)); });
}

std::int32_t ControlPanel::timerPeriod(PanelTimer timer) {
  return standing_.load().periods.at(static_cast<std::size_t>(timer));
}

void ControlPanel::setTimerPeriod(PanelTimer timer, std::int32_t periodMs) {
  if (periodMs == timerPeriod(timer)) return;
  onWindowThread([&] {
    Standing standing = standing_.load();
    std::int32_t& stored = standing.periods.at(static_cast<std::size_t>(timer));
    // Tested again here, because another thread's write may have been carried out since the first
    // test; restarting the timer with the same period would delay its next tick.
    if (periodMs == stored) return;
    stored = std::max(periodMs, 0);
    standing_.store(standing);
    widgets_.runTimer(timer, stored);
    // Comes last, so that a handler reading the period already finds 0.
    if (timer == PanelTimer::click && stored == 0) events_.onClickingEnded();
  });
}

bool ControlPanel::holds(std::string_view title, PanelTimer timer, std::int32_t periodMs) {
  // One load serves both comparisons; two loads could pair an old title with a new period.
  const Standing standing = standing_.load();
  return standing.title == title &&
         standing.periods.at(static_cast<std::size_t>(timer)) == periodMs;
}

void ControlPanel::setWarning(StatusWarning warning, WarningText text) {
  onWindowThread([&] {
    // Most reports repeat what holds: the bar's texts are composed only anew.
    if (!warnings_.set(warning, std::move(text))) return;
    // Line and tooltip are compared separately, so a change in one does not rewrite the other.
    if (std::string line = warnings_.line(); line != statusLine_) {
      statusLine_ = std::move(line);
      widgets_.setStatusText(statusLine_);
    }
    if (std::string tip = warnings_.tip(); tip != statusTip_) {
      statusTip_ = std::move(tip);
      widgets_.setStatusTip(statusTip_);
    }
  });
}

void ControlPanel::enable(PairStepPanel::Control control) {
  switch (control) {
    case PairStepPanel::Control::instantButton:
      return setEnabled(Control::instantButton, true);
    case PairStepPanel::Control::secondsEdit:
      return setEnabled(Control::secondsEdit, true);
    case PairStepPanel::Control::millisecondsEdit:
      return setEnabled(Control::millisecondsEdit, true);
    case PairStepPanel::Control::speedSlider:
      return setEnabled(Control::speedSlider, true);
  }
}

}  // namespace pairlink
