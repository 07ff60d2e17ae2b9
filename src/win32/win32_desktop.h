#pragma once

#include <vector>

#include "platform/desktop.h"

namespace pairlink {

// The real desktop: each operation makes the documented Win32 calls.
class Win32Desktop : public Desktop {
 public:
  Win32Desktop();
  ~Win32Desktop() override;
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;

  WindowHandle findWindowByTitle(std::string_view title) override;
  bool isWindow(WindowHandle window) override;
  std::optional<Rect> windowRect(WindowHandle window) override;
  bool clientToScreen(WindowHandle window, Point& point) override;
  std::optional<Rect> clientRect(WindowHandle window) override;
  bool isMinimized(WindowHandle window) override;
  std::uint32_t windowProcessId(WindowHandle window) override;
  std::uint32_t processIdAtPoint(Point screen) override;
  bool isOnMonitor(Point screen) override;
  // In win32_window_stack.cpp.
  std::optional<std::vector<Rect>> windowsAbove(WindowHandle window) override;
  std::vector<Rect> monitorRects() override;
  bool mouseButtonDown() override;
  MouseHold mouseHold() override;
  void trimWorkingSet(std::int32_t processId) override;
  std::optional<std::vector<ProcessEntry>> processSnapshot() override;
  std::optional<std::uint64_t> processStartTime(std::uint32_t processId) override;
  // In win32_capture.cpp.
  void captureWindowInto(WindowHandle window, std::vector<std::uint8_t>& bmp) override;
  void captureWindowAreaInto(WindowHandle window, const Rect& area,
                             std::vector<std::uint8_t>& bmp) override;

  // Input and timing (win32_input.cpp).
  void sendKeyboardInput(const KeyboardInput& input) override;
  std::uint32_t scanCodeOf(std::uint32_t virtualKey) override;
  void mouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) override;
  void setCursorPos(Point screen) override;
  std::uint32_t doubleClickTime() override;
  std::uint32_t tickCount() override;
  void focusWindow(WindowHandle window) override;
  TimerHandle startWaitableTimer(std::int64_t dueTime) override;
  WaitResult waitForTimerOrMessage(TimerHandle timer) override;
  void closeTimer(TimerHandle timer) override;
  void processPendingMessages() override;
  void sleep(std::uint32_t ms) override;

  // Hotkeys, message boxes and elevation (win32_session.cpp).
  bool registerHotkey(WindowHandle owner, std::int32_t id, std::uint32_t modifiers,
                      std::uint32_t virtualKey) override;
  bool unregisterHotkey(WindowHandle owner, std::int32_t id) override;
  void postOwnHotkey(WindowHandle owner) override;
  std::int32_t messageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                          std::uint32_t style, std::uint32_t timeoutMs) override;
  std::optional<bool> isProcessElevated(std::int32_t processId) override;

  // The system's version and display (win32_system.cpp).
  std::optional<WindowsVersion> windowsVersion() override;
  Size screenSize() override;
  std::uint32_t systemDpi() override;
  DpiAwareness dpiAwareness() override;

  // Files and programs (win32_files.cpp).
  std::string temporaryFolder() override;
  bool writeFile(std::string_view path, const std::vector<std::uint8_t>& bytes) override;
  bool startSystemProgram(std::string_view exeName, std::string_view commandLine) override;

  // Deleting (win32_files.cpp).
  bool deleteFile(std::string_view path) override;

  // One program per user session (win32_instance.cpp).
  std::optional<bool> claimName(std::string_view name) override;
  WindowHandle findWindowByClass(std::string_view className) override;
  void restoreWindow(WindowHandle window) override;
  void bringToFront(WindowHandle window) override;

  // Threads (win32_threads.cpp).
  ThreadHandle startThread(std::function<void()> body) override;
  void joinThread(ThreadHandle thread) override;
  void endWaits() override;

 private:
  // The named objects claimed, closed with the desktop.
  std::vector<void*> claimedNames_;
  // A manual-reset event, set once the program is closing; every timer wait
  // wakes for it. A void* rather than HANDLE keeps <windows.h> out of here.
  void* waitsEnded_;
};

}  // namespace pairlink
