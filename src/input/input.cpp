#include "input/input.h"

#include <algorithm>
#include <limits>

namespace pairlink {

namespace {

constexpr std::int32_t kDefaultHoldMs = 50;

// Without a timer the wait is measured with the tick count, which moves in
// steps of up to 16 ms: two readings can overstate the time between them by a
// step, so one step more is waited. Messages are dispatched between sleeps of
// at most 10 ms.
constexpr std::uint64_t kTickStepMs = 16;
constexpr std::uint64_t kFallbackSleepMs = 10;

constexpr std::int64_t kHundredNsPerMs = 10000;

std::int32_t clampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

double millisecondsPerUnit(std::int32_t unit) {
  switch (unit) {
    case kMilliseconds:
      return 1;
    case kSeconds:
      return 1000;
    case kMinutes:
      return 60000;
    case kHours:
      return 3600000;
    case kDays:
      return 86400000;
    default:
      return unit;
  }
}

// Negative 100-ns units, which the timer reads as relative to now. Formed in
// double precision and truncated toward zero; a product beyond the 64-bit range
// (some tens of thousands of years) is held at its end.
std::int64_t dueTimeOf(std::int32_t amount, std::int32_t unit) {
  const double dueTime = unit == kMicroseconds
                             ? amount * -10.0
                             : amount * millisecondsPerUnit(unit) * -double(kHundredNsPerMs);
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (dueTime <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  if (dueTime >= kLimit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(dueTime);
}

void waitWithoutTimer(Desktop& desktop, std::uint32_t startTick, std::int64_t dueTime) {
  const std::uint64_t dueIn100Ns = 0 - static_cast<std::uint64_t>(dueTime);
  const std::uint64_t waitMs = (dueIn100Ns + kHundredNsPerMs - 1) / kHundredNsPerMs + kTickStepMs;
  std::uint64_t elapsedMs = 0;
  std::uint32_t lastTick = startTick;
  for (;;) {
    desktop.processPendingMessages();
    const std::uint32_t tick = desktop.tickCount();
    // Unsigned difference: right across the counter's wrap at 2^32.
    elapsedMs += static_cast<std::uint32_t>(tick - lastTick);
    lastTick = tick;
    if (elapsedMs >= waitMs) return;
    desktop.sleep(static_cast<std::uint32_t>(std::min(waitMs - elapsedMs, kFallbackSleepMs)));
  }
}

struct ButtonFlags {
  std::uint32_t down;
  std::uint32_t up;
};

std::optional<ButtonFlags> buttonFlags(std::int32_t button) {
  switch (button) {
    case 0:
    case 1:
      return ButtonFlags{kMouseLeftDown, kMouseLeftUp};
    case 2:
      return ButtonFlags{kMouseRightDown, kMouseRightUp};
    case 3:
      return ButtonFlags{kMouseMiddleDown, kMouseMiddleUp};
    default:
      return std::nullopt;
  }
}

}  // namespace

void pressKey(Desktop& desktop, WindowHandle window, std::uint16_t virtualKey, bool extended) {
  if (window != 0) {
    if (!desktop.isWindow(window)) return;
    desktop.focusWindow(window);
    delay(desktop, kKeyPressWaitMs);
  }
  KeyboardInput input;
  input.virtualKey = virtualKey;
  input.scanCode = static_cast<std::uint16_t>(desktop.scanCodeOf(virtualKey));
  input.flags = extended ? kKeyExtended : 0;
  input.time = desktop.tickCount();
  desktop.sendKeyboardInput(input);
  delay(desktop, kKeyPressWaitMs);
}

void delay(Desktop& desktop, std::int32_t amount, std::int32_t unit) {
  if (amount < 1) return;
  const std::int64_t dueTime = dueTimeOf(amount, unit);
  // Only a negative unit gives a due time that is not in the future: a negative
  // length of time, already passed.
  if (dueTime >= 0) return;
  const std::uint32_t startTick = desktop.tickCount();
  const TimerHandle timer = desktop.startWaitableTimer(dueTime);
  if (timer == 0) return waitWithoutTimer(desktop, startTick, dueTime);
  for (;;) {
    const WaitResult result = desktop.waitForTimerOrMessage(timer);
    if (result == WaitResult::timerSignalled) break;
    if (result == WaitResult::failed) {
      desktop.closeTimer(timer);
      return waitWithoutTimer(desktop, startTick, dueTime);
    }
    desktop.processPendingMessages();
  }
  desktop.closeTimer(timer);
}

void sleepMs(Desktop& desktop, std::int32_t ms) {
  desktop.sleep(static_cast<std::uint32_t>(std::max<std::int32_t>(ms, 0)));
}

void processPendingMessages(Desktop& desktop) { desktop.processPendingMessages(); }

void moveCursorToClientPoint(Desktop& desktop, WindowHandle window, std::int32_t x,
                             std::int32_t y) {
  Point origin{0, 0};
  if (window != 0) desktop.clientToScreen(window, origin);
  desktop.setCursorPos(
      {clampToInt32(std::int64_t{origin.x} + x), clampToInt32(std::int64_t{origin.y} + y)});
}

void mouseButtonAction(Desktop& desktop, std::int32_t button, std::int32_t action,
                       std::optional<std::int32_t> holdMs) {
  const std::optional<ButtonFlags> flags = buttonFlags(button);
  if (!flags) return;
  const std::int32_t hold = holdMs.value_or(kDefaultHoldMs);
  auto press = [&] { desktop.mouseEvent(flags->down, 0, 0); };
  auto release = [&] { desktop.mouseEvent(flags->up, 0, 0); };
  auto click = [&] {
    press();
    delay(desktop, hold);
    release();
  };
  switch (action) {
    case 0:
    case 1:
      click();
      break;
    case 2:
      click();
      delay(desktop, clampToInt32(desktop.doubleClickTime()));
      click();
      break;
    case 3:
      press();
      break;
    case 4:
      release();
      break;
    default:
      break;
  }
}

void clickAtPoint(Desktop& desktop, std::int32_t x, std::int32_t y) {
  desktop.setCursorPos({x, y});
  desktop.mouseEvent(kMouseLeftDown, x, y);
  desktop.mouseEvent(kMouseLeftUp, x, y);
}

}  // namespace pairlink
