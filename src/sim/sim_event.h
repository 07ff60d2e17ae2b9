#pragma once

#include <cstdint>
#include <iosfwd>
#include <variant>

#include "platform/desktop.h"
#include "sim/sim_clock.h"

namespace pairlink {

// What the tool asked the simulated desktop to do, one kind per call.
struct SimMouseEvent {
  std::uint32_t flags = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  friend bool operator==(const SimMouseEvent&, const SimMouseEvent&) = default;
};

struct SimCursorMove {
  Point to;
  friend bool operator==(const SimCursorMove&, const SimCursorMove&) = default;
};

struct SimFocus {
  WindowHandle window = 0;
  friend bool operator==(const SimFocus&, const SimFocus&) = default;
};

// A waitable timer started with this due time (100-ns units, negative: relative).
struct SimTimerStart {
  std::int64_t dueTime = 0;
  friend bool operator==(const SimTimerStart&, const SimTimerStart&) = default;
};

struct SimSleep {
  std::uint32_t ms = 0;
  friend bool operator==(const SimSleep&, const SimSleep&) = default;
};

// A hotkey notification posted to its owner, with no key event.
struct SimHotkeyPost {
  WindowHandle owner = 0;
  std::int32_t id = 0;
  std::uint32_t modifiers = 0;
  std::uint32_t virtualKey = 0;
  friend bool operator==(const SimHotkeyPost&, const SimHotkeyPost&) = default;
};

// The program's own F4 posted to one of its windows.
struct SimOwnHotkeyPost {
  WindowHandle owner = 0;
  friend bool operator==(const SimOwnHotkeyPost&, const SimOwnHotkeyPost&) = default;
};

using SimAction = std::variant<KeyboardInput, SimMouseEvent, SimCursorMove, SimFocus, SimTimerStart,
                               SimSleep, SimHotkeyPost, SimOwnHotkeyPost>;

// One entry of the simulated desktop's log: an action and the virtual time at
// which it was asked for.
struct SimEvent {
  SimTime time = 0;
  SimAction action;
  friend bool operator==(const SimEvent&, const SimEvent&) = default;
};

std::ostream& operator<<(std::ostream& out, const SimEvent& event);

}  // namespace pairlink
