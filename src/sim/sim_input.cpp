/*
 * Simulates the desktop's input side on a virtual clock: hotkeys, keys, mouse, message boxes,
 * sleeps and waitable timers. Requests such as key input, cursor moves and sleeps are logged with
 * the current virtual time. What they cause, such as a hotkey notification, is posted to the clock
 * and reaches the window at a later dispatch. Button changes by the tool and by the user go into
 * one press list but are held in separate masks.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "input/input.h"
#include "platform/fatal_error.h"
#include "sim/sim_desktop.h"

namespace pairlink {

void SimDesktop::log(SimAction action) { events_.push_back({clock_.now(), std::move(action)}); }

bool SimDesktop::registerHotkey(WindowHandle owner, std::int32_t id, std::uint32_t modifiers,
                                std::uint32_t virtualKey) {
  // Owner 0 is the calling thread.
  if (owner != 0 && !find(owner)) return false;
  // A key taken elsewhere is refused whatever its modifiers, while the loop below refuses only the
  // same key with the same modifiers, even for the same owner.
  if (std::ranges::find(hotkeysElsewhere_, virtualKey) != hotkeysElsewhere_.end()) return false;
  for (const Hotkey& hotkey : hotkeys_) {
    if (hotkey.virtualKey == virtualKey && hotkey.modifiers == modifiers) return false;
  }
  hotkeys_.push_back({owner, id, modifiers, virtualKey});
  return true;
}

// One owner and id may stand for several keys, since registration does not compare ids; all of
// them go at once. False means nothing matched.
bool SimDesktop::unregisterHotkey(WindowHandle owner, std::int32_t id) {
  return std::erase_if(hotkeys_, [&](const Hotkey& hotkey) {
           return hotkey.owner == owner && hotkey.id == id;
         }) > 0;
}

std::vector<std::pair<WindowHandle, std::int32_t>> SimDesktop::registeredHotkeys() const {
  std::vector<std::pair<WindowHandle, std::int32_t>> registered;
  for (const Hotkey& hotkey : hotkeys_) registered.emplace_back(hotkey.owner, hotkey.id);
  return registered;
}

void SimDesktop::postHotkey(WindowHandle owner, std::int32_t id, std::uint32_t modifiers,
                            std::uint32_t virtualKey) {
  log(SimHotkeyPost{owner, id, modifiers, virtualKey});
  // The handle is captured and looked up again at dispatch, because the window may have closed by
  // then; the notification is then dropped.
  clock_.post(clock_.now(), [this, owner, id] {
    Window* window = find(owner);
    if (window && window->onHotkey) window->onHotkey(id);
  });
}

void SimDesktop::postOwnHotkey(WindowHandle owner) {
  log(SimOwnHotkeyPost{owner});
  clock_.post(clock_.now(), [this, owner] {
    Window* window = find(owner);
    if (window && window->onOwnHotkey) window->onOwnHotkey();
  });
}

std::int32_t SimDesktop::messageBox(WindowHandle owner, std::string_view text,
                                    std::string_view caption, std::uint32_t style,
                                    std::uint32_t timeoutMs) {
  const SimTime shownAt = clock_.now();
  // The box's modal loop dispatches what falls due while it is open.
  if (timeoutMs > 0) runMessages(shownAt + simMs(timeoutMs));
  // Recorded once the box has closed, so a box opened and closed from inside the modal loop comes
  // earlier in the list. With a timeout of 0 no virtual time passes and the answer is OK at once.
  messageBoxes_.push_back(
      {owner, std::string(text), std::string(caption), style, timeoutMs, shownAt, clock_.now()});
  return timeoutMs > 0 ? kMessageBoxTimedOut : kMessageBoxOk;
}

void SimDesktop::setTickCount(std::uint32_t ms) {
  // Unsigned wraparound is intended: setting 100 when the clock is at 500 ms stores 2^32 - 400,
  // and tickCount() at 700 ms then gives 300.
  tickAtStart_ = ms - static_cast<std::uint32_t>(clock_.now() / simMs(1));
}

void SimDesktop::sendKeyboardInput(const KeyboardInput& input) {
  log(input);
  constexpr std::uint32_t kKeyUp = 0x0002;
  // Releases are logged too, but only a press triggers hotkeys.
  if ((input.flags & kKeyUp) != 0) return;
  for (const Hotkey& hotkey : hotkeys_) {
    // Only hotkeys without modifiers: the sim holds no modifier key down.
    if (hotkey.virtualKey != input.virtualKey || hotkey.modifiers != 0) continue;
    // The hotkey is captured by value, so unregistering it before dispatch neither invalidates nor
    // cancels this notification.
    clock_.post(clock_.now(), [this, hotkey] {
      Window* owner = find(hotkey.owner);
      if (owner && owner->onHotkey) owner->onHotkey(hotkey.id);
    });
  }
}

std::uint32_t SimDesktop::scanCodeOf(std::uint32_t virtualKey) {
  // The function keys F1 to F10 and the arrow keys of a US keyboard; 0, as the
  // system answers, for a key without a translation.
  if (virtualKey >= 0x70 && virtualKey <= 0x79) return 0x3B + (virtualKey - 0x70);
  switch (virtualKey) {
    case 0x25:
      return 0x4B;
    case 0x26:
      return 0x48;
    case 0x27:
      return 0x4D;
    case 0x28:
      return 0x50;
    default:
      return 0;
  }
}

void SimDesktop::mouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) {
  log(SimMouseEvent{flags, dx, dy});
  for (const std::uint32_t down :
       {kMouseLeftDown, kMouseRightDown, kMouseMiddleDown, kMouseSideDown}) {
    // Each button's release flag is the bit above its press flag.
    if (flags & down) {
      // One call may carry several flags. A press and release of the same button are logged in
      // that order and leave the button up.
      logPress(down, false);
      injectedButtons_ |= down;
    }
    if (flags & (down << 1)) {
      logPress(down << 1, false);
      injectedButtons_ &= ~down;
    }
  }
}

bool SimDesktop::mouseButtonDown() { return (injectedButtons_ | userButtons_) != 0; }

void SimDesktop::holdMouseButton(std::uint32_t downFlag, bool held) {
  // Logged before the mask changes, so the entry holds the user's buttons as they were before this
  // press or release.
  logPress(held ? downFlag : downFlag << 1, true);
  userButtons_ = held ? userButtons_ | downFlag : userButtons_ & ~downFlag;
  if (held && onUserButtonDown) clock_.post(clock_.now(), onUserButtonDown);
}

void SimDesktop::logPress(std::uint32_t flags, bool byUser) {
  Press press{clock_.now(), flags, byUser, cursor_, 0, 0, {}, userButtons_};
  // Over no window, the window, process and inner position stay zero. Otherwise the position is
  // relative to the window's top left corner: cursor (130, 90) over a window at (100, 50) gives
  // (30, 40).
  if (const Window* w = windowAt(cursor_)) {
    press.window = w->handle;
    press.processId = w->processId;
    press.inWindow = {cursor_.x - w->rect.left, cursor_.y - w->rect.top};
  }
  presses_.push_back(press);
}

// The count is a total that includes presses already forgotten: with 3 forgotten, a count of 5
// drops the 2 oldest left. Repeating a count does nothing.
void SimDesktop::forgetPresses(std::size_t count) {
  if (count <= pressesForgotten_) return;
  const std::size_t drop = std::min(count - pressesForgotten_, presses_.size());
  presses_.erase(presses_.begin(), presses_.begin() + static_cast<std::ptrdiff_t>(drop));
  pressesForgotten_ += drop;
}

void SimDesktop::setCursorPos(Point screen) {
  log(SimCursorMove{screen});
  cursor_ = screen;
}

std::uint32_t SimDesktop::tickCount() {
  return tickAtStart_ + static_cast<std::uint32_t>(clock_.now() / simMs(1));
}

void SimDesktop::focusWindow(WindowHandle window) { log(SimFocus{window}); }

TimerHandle SimDesktop::startWaitableTimer(std::int64_t dueTime) {
  log(SimTimerStart{dueTime});
  if (timerFault_ == TimerFault::cannotStart) return 0;
  if (dueTime >= 0) fatalError("the simulated desktop has only relative timers");
  // The longest due times run past the end of the clock: such a timer never fires.
  constexpr SimTime kNever = std::numeric_limits<SimTime>::max();
  // Negating the smallest 64-bit value would overflow, so it is handled apart.
  const SimTime wait = dueTime == std::numeric_limits<std::int64_t>::min() ? kNever : -dueTime;
  const TimerHandle timer = ++lastWaitableTimer_;
  // Compared by subtraction, as the sum could overflow. At clock time 50000 a due time of -10000
  // is stored as 60000.
  waitableTimers_[timer] = wait > kNever - clock_.now() ? kNever : clock_.now() + wait;
  return timer;
}

WaitResult SimDesktop::waitForTimerOrMessage(TimerHandle timer) {
  const auto found = waitableTimers_.find(timer);
  if (timerFault_ == TimerFault::waitFails || found == waitableTimers_.end()) {
    return WaitResult::failed;
  }
  const SimTime timerDue = found->second;
  // Only the window's thread has messages to wake for.
  const bool window = onWindowThread();
  waitUntil([&]() -> std::optional<SimTime> {
    if (waitsEnded_) return clock_.now();
    const std::optional<SimTime> workDue = window ? clock_.nextDue() : std::nullopt;
    // On a tie the message wins over the timer. Work already overdue is clamped to now, so the
    // wait never aims at the past.
    if (workDue && *workDue <= timerDue) return std::max(*workDue, clock_.now());
    return timerDue;
  });
  if (waitsEnded_) return WaitResult::timerSignalled;
  // Looked up afresh, since the queue may have changed during the wait.
  const std::optional<SimTime> workDue = window ? clock_.nextDue() : std::nullopt;
  if (workDue && *workDue <= clock_.now()) return WaitResult::messageArrived;
  return WaitResult::timerSignalled;
}

void SimDesktop::closeTimer(TimerHandle timer) {
  // Timers stay in the map after they fire, so each needs one close; a second close of the same
  // handle is fatal.
  if (waitableTimers_.erase(timer) == 0) {
    fatalError("the simulated desktop has no timer " + std::to_string(timer));
  }
}

void SimDesktop::processPendingMessages() {
  if (onWindowThread()) clock_.runDue();
}

void SimDesktop::sleep(std::uint32_t ms) {
  log(SimSleep{ms});
  // The hook is cleared before it runs, so it serves one sleep and may install another. The end
  // time is taken after it returns.
  if (whileNextSleep_) std::exchange(whileNextSleep_, {})();
  const SimTime end = clock_.now() + simMs(ms);
  waitUntil([end] { return end; });
}

}  // namespace pairlink
