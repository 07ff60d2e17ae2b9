#pragma once

#include <cstdint>
#include <optional>

#include "platform/desktop.h"

namespace pairlink {

// Injected keyboard and mouse input and the two kinds of wait. Injected events
// go into the system's input stream: they reach whatever window has the focus
// or lies under the cursor. A window argument of 0 means no window.

inline constexpr std::uint16_t kVirtualKeyF4 = 115;

// The wait after an injected key press, for the program it reaches to take it.
inline constexpr std::int32_t kKeyPressWaitMs = 50;

// mouse_event button flags.
inline constexpr std::uint32_t kMouseLeftDown = 0x0002;
inline constexpr std::uint32_t kMouseLeftUp = 0x0004;
inline constexpr std::uint32_t kMouseRightDown = 0x0008;
inline constexpr std::uint32_t kMouseRightUp = 0x0010;
inline constexpr std::uint32_t kMouseMiddleDown = 0x0020;
inline constexpr std::uint32_t kMouseMiddleUp = 0x0040;
// A side button, XBUTTON1 or XBUTTON2 as the event's data says.
inline constexpr std::uint32_t kMouseSideDown = 0x0080;
inline constexpr std::uint32_t kMouseSideUp = 0x0100;

// KEYEVENTF_EXTENDEDKEY, the only flag a key press ever carries.
inline constexpr std::uint32_t kKeyExtended = 0x0001;

// Delay units; any other unit value is itself the factor to milliseconds.
enum DelayUnit : std::int32_t {
  kMilliseconds = 0,
  kMicroseconds = 1,
  kSeconds = 2,
  kMinutes = 3,
  kHours = 4,
  kDays = 5,
};

// One key-down, never a key-up, then a 50 ms wait. With a window, focuses it
// first and waits 50 ms more; a window that no longer exists sends nothing.
void pressKey(Desktop& desktop, WindowHandle window, std::uint16_t virtualKey,
              bool extended = false);

// Waits `amount` units while dispatching the calling thread's messages, so
// other handlers may run inside it. Returns at once for an amount below 1.
void delay(Desktop& desktop, std::int32_t amount, std::int32_t unit = kMilliseconds);

// Blocks without dispatching anything; a negative time counts as 0.
void sleepMs(Desktop& desktop, std::int32_t ms);

void processPendingMessages(Desktop& desktop);

// Puts the cursor at a point of the window's client area (of the screen for
// window 0). Sends no button event.
void moveCursorToClientPoint(Desktop& desktop, WindowHandle window, std::int32_t x, std::int32_t y);

// Buttons 0 and 1 left, 2 right, 3 middle. Actions 0 and 1 click, 2 double
// click (the system's double-click time apart), 3 press, 4 release. Each press
// is held `holdMs` (50 when left out; 0 or less, no wait). Other codes send
// nothing.
void mouseButtonAction(Desktop& desktop, std::int32_t button = 0, std::int32_t action = 0,
                       std::optional<std::int32_t> holdMs = std::nullopt);

// Moves the cursor to a screen point and clicks the left button there, with no
// wait at all.
void clickAtPoint(Desktop& desktop, std::int32_t x, std::int32_t y);

}  // namespace pairlink
