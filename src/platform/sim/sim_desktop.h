#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_event.h"
#include "platform/sim/sim_picture.h"

namespace pairlink {

// A deterministic stand-in for the desktop, for native tests: windows with
// titles, rectangles and client origins, and a record of what the tool asked
// the system to do.
class SimDesktop : public Desktop {
 public:
  struct Window {
    WindowHandle handle = 0;
    std::string title;
    Rect rect;
    // Offset of the client area's origin from the window rectangle's corner.
    Point clientOffset;
    bool alive = true;
    // What the window shows, in picture coordinates (origin at the rectangle's
    // top-left corner); black and of the rectangle's size when opened.
    SimPicture picture;
    // Receives the window's hotkey notifications, on the window's thread.
    std::function<void(std::int32_t id)> onHotkey;
  };

  // A message box as it was shown, and when it closed.
  struct MessageBox {
    WindowHandle owner = 0;
    std::string text;
    std::string caption;
    std::uint32_t style = 0;
    std::uint32_t timeoutMs = 0;
    SimTime shownAt = 0;
    SimTime closedAt = 0;
  };

  struct Trim {
    std::int32_t processId = 0;
    friend bool operator==(const Trim&, const Trim&) = default;
  };

  // Opens a top-level window; later windows with the same title are found after
  // earlier ones are closed.
  WindowHandle openWindow(std::string title, Rect rect, Point clientOffset = {4, 23});
  void closeWindow(WindowHandle window);
  Window& window(WindowHandle window);

  // Processes are listed in the order they were started.
  void startProcess(std::uint32_t processId, std::string exeName);
  void endProcess(std::uint32_t processId);
  // The screen's size and the colour shown where no window lies.
  void setScreen(std::int32_t width, std::int32_t height, std::uint32_t background);
  // The windows drawn over the background in the order they were opened, later
  // ones on top.
  SimPicture screenPicture() const;

  const std::vector<Trim>& trims() const { return trims_; }
  void clearTrims() { trims_.clear(); }

  WindowHandle findWindowByTitle(std::string_view title) override;
  bool isWindow(WindowHandle window) override;
  std::optional<Rect> windowRect(WindowHandle window) override;
  bool clientToScreen(WindowHandle window, Point& point) override;
  void trimWorkingSet(std::int32_t processId) override;
  std::vector<ProcessEntry> processSnapshot() override;
  std::vector<std::uint8_t> captureWindowBmp(WindowHandle window) override;

  // Input and timing: a virtual clock and a log of every action with its time.
  // A wait that dispatches messages runs what falls due on the clock, in order;
  // a sleep only moves the clock.
  enum class TimerFault { none, cannotStart, waitFails };
  SimClock& clock() { return clock_; }
  const std::vector<SimEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  Point cursor() const { return cursor_; }
  // Another program holds this key as its hotkey, so registering it fails.
  void holdHotkeyElsewhere(std::uint32_t virtualKey) { hotkeysElsewhere_.push_back(virtualKey); }
  // A box with a time-out stays open for that long, running what falls due
  // meanwhile; one without is answered with OK at once.
  const std::vector<MessageBox>& messageBoxes() const { return messageBoxes_; }
  // What the elevation query answers for a process; not elevated by default.
  void setElevation(std::int32_t processId, std::optional<bool> elevated) {
    elevation_[processId] = elevated;
  }
  void setDoubleClickTime(std::uint32_t ms) { doubleClickTime_ = ms; }
  // Sets what the tick count reads now; it goes on from there with the clock.
  void setTickCount(std::uint32_t ms);
  void setTimerFault(TimerFault fault) { timerFault_ = fault; }

  void sendKeyboardInput(const KeyboardInput& input) override;
  std::uint32_t scanCodeOf(std::uint32_t virtualKey) override;
  void mouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) override;
  void setCursorPos(Point screen) override;
  std::uint32_t doubleClickTime() override { return doubleClickTime_; }
  std::uint32_t tickCount() override;
  void focusWindow(WindowHandle window) override;
  TimerHandle startWaitableTimer(std::int64_t dueTime) override;
  WaitResult waitForTimerOrMessage(TimerHandle timer) override;
  void closeTimer(TimerHandle timer) override;
  void processPendingMessages() override;
  void sleep(std::uint32_t ms) override;
  bool registerHotkey(WindowHandle owner, std::int32_t id, std::uint32_t modifiers,
                      std::uint32_t virtualKey) override;
  std::int32_t messageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                          std::uint32_t style, std::uint32_t timeoutMs) override;
  std::optional<bool> isProcessElevated(std::int32_t processId) override;

 private:
  struct Hotkey {
    WindowHandle owner = 0;
    std::int32_t id = 0;
    std::uint32_t modifiers = 0;
    std::uint32_t virtualKey = 0;
  };

  Window* find(WindowHandle window);

  std::vector<Window> windows_;
  std::vector<Trim> trims_;
  std::vector<ProcessEntry> processes_;
  std::int32_t screenWidth_ = 1024;
  std::int32_t screenHeight_ = 768;
  std::uint32_t screenBackground_ = 0x808000;

  void log(SimAction action);

  SimClock clock_;
  std::vector<SimEvent> events_;
  Point cursor_;
  std::vector<Hotkey> hotkeys_;
  std::vector<std::uint32_t> hotkeysElsewhere_;
  std::vector<MessageBox> messageBoxes_;
  std::map<std::int32_t, std::optional<bool>> elevation_;
  std::uint32_t doubleClickTime_ = 500;
  std::uint32_t tickAtStart_ = 0;
  TimerFault timerFault_ = TimerFault::none;
  std::map<TimerHandle, SimTime> waitableTimers_;
  TimerHandle lastWaitableTimer_ = 0;
};

}  // namespace pairlink
