#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/pair_step_panel.h"

namespace pairlink::testing {

// The panel as plain values, recording what was done to it.
class MemoryPanel : public PairStepPanel {
 public:
  bool stopWhenCleared = false;
  std::int32_t clickTimerPeriod = 0;
  std::vector<Control> enabled;
  std::string title;
  // Called after each write of the click timer's period.
  std::function<void(std::int32_t)> onPeriodSet;

  bool stopWhenClearedChecked() override { return stopWhenCleared; }
  void setClickTimerPeriod(std::int32_t ms) override {
    clickTimerPeriod = ms;
    if (onPeriodSet) onPeriodSet(ms);
  }
  void enable(Control control) override { enabled.push_back(control); }
  void setTitle(std::string_view text) override { title = text; }
};

}  // namespace pairlink::testing
