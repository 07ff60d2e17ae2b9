#pragma once

#include <cstdint>
#include <string_view>

namespace pairlink {

// What the pair step may do to the control panel, and nothing more.
class PairStepPanel {
 public:
  enum class Control { instantButton, secondsEdit, millisecondsEdit, speedSlider };

  virtual ~PairStepPanel() = default;

  virtual bool stopWhenClearedChecked() = 0;
  // 0 stops the click timer.
  virtual void setClickTimerPeriod(std::int32_t ms) = 0;
  virtual void enable(Control control) = 0;
  virtual void setTitle(std::string_view title) = 0;
};

}  // namespace pairlink
