#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairlink {

// A window handle as the system hands it out; 0 means no window.
using WindowHandle = std::uintptr_t;

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A window's outer rectangle in screen pixels, as the window-rectangle query gives it.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// One entry of a process snapshot: the id and the executable file name, as
// bytes up to the terminating zero.
struct ProcessEntry {
  std::uint32_t processId = 0;
  std::string exeName;
};

// One keyboard event as SendInput takes it (an INPUT record of the keyboard
// kind; the fields not named here are zero).
struct KeyboardInput {
  std::uint16_t virtualKey = 0;
  std::uint16_t scanCode = 0;
  std::uint32_t flags = 0;
  std::uint32_t time = 0;
  friend bool operator==(const KeyboardInput&, const KeyboardInput&) = default;
};

// A thread started through the desktop; 0 means none.
using ThreadHandle = std::uintptr_t;

// A waitable timer; 0 means none.
using TimerHandle = std::uintptr_t;

// How a wait on a timer that also wakes for the thread's messages ended.
enum class WaitResult { timerSignalled, messageArrived, failed };

// Message box results.
inline constexpr std::int32_t kMessageBoxOk = 1;
inline constexpr std::int32_t kMessageBoxTimedOut = 32000;

// The version of Windows as the system itself reports it.
struct WindowsVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  friend bool operator==(const WindowsVersion&, const WindowsVersion&) = default;
};

// How a program tells the system that it draws for the display's scaling
// itself; an unaware one is drawn scaled, and its coordinates are scaled too.
enum class DpiAwareness { unknown, unaware, system, perMonitor };

// Who holds the mouse besides its buttons. A window that holds the capture
// gets every click wherever it lands; a move/size loop ends with the next
// click, whoever's window it moves, and moves the window with the cursor.
struct MouseHold {
  // The process whose window has the foreground thread's mouse capture; 0
  // for none.
  std::uint32_t captureProcessId = 0;
  // The foreground thread moves or sizes a window, from the mouse or from the
  // keyboard.
  bool moveSizeLoop = false;
  friend bool operator==(const MouseHold&, const MouseHold&) = default;
};

// Process id meaning "this program's own process".
inline constexpr std::int32_t kOwnProcess = -1;

// The one seam between the tool and the operating system. Each operation makes
// the raw system calls and nothing more; the rules built on top of them live in
// the portable code that calls it. Texts are byte strings in the system's ANSI
// code page (GBK).
class Desktop {
 public:
  virtual ~Desktop() = default;

  // Top-level window whose title is exactly `title`, with no class given; 0 if none.
  virtual WindowHandle findWindowByTitle(std::string_view title) = 0;
  virtual bool isWindow(WindowHandle window) = 0;
  // The outer rectangle; nothing when the query fails.
  virtual std::optional<Rect> windowRect(WindowHandle window) = 0;
  // Converts a client point to screen coordinates in place; the point is left
  // as the conversion leaves it when it fails.
  virtual bool clientToScreen(WindowHandle window, Point& point) = 0;
  // The client area in client coordinates: (0, 0) to its size.
  virtual std::optional<Rect> clientRect(WindowHandle window) = 0;
  virtual bool isMinimized(WindowHandle window) = 0;
  // The id of the process that made the window; 0 when it is not a window.
  virtual std::uint32_t windowProcessId(WindowHandle window) = 0;
  // The id of the process whose window lies at a screen point, the one a click
  // there would reach; 0 when no window does.
  virtual std::uint32_t processIdAtPoint(Point screen) = 0;
  // Whether some monitor shows the screen point; the cursor cannot be put on
  // one that none shows.
  virtual bool isOnMonitor(Point screen) = 0;
  // The screen rectangles of the windows that lie above `window` and show
  // there: visible, not minimized, not hidden by the system, and not ones
  // that every click passes through. Nothing when `window` is not a
  // top-level window.
  virtual std::optional<std::vector<Rect>> windowsAbove(WindowHandle window) = 0;
  // The screen rectangles that the monitors show.
  virtual std::vector<Rect> monitorRects() = 0;

  // The user's hold on the mouse. Whether any button is down now (left,
  // right, middle or a side button), whoever pressed it: the physical
  // buttons, swapped or not.
  virtual bool mouseButtonDown() = 0;
  // Who else holds the mouse: the foreground thread's capture and its
  // move/size loop, with nothing in it when the system does not say.
  virtual MouseHold mouseHold() = 0;

  // A 24-bit picture in the BMP byte form of the window's whole rectangle,
  // frame and title bar included, or of the whole screen for 0. Empty when the
  // handle is not a window or nothing could be captured.
  std::vector<std::uint8_t> captureWindowBmp(WindowHandle window) {
    std::vector<std::uint8_t> bmp;
    captureWindowInto(window, bmp);
    return bmp;
  }
  // The same picture into `bmp`, whose storage is reused when it is no larger
  // than the picture needs and given back when it is (bmp::fitStorage): a
  // caller that captures again and again touches the same pages each time, and
  // keeps no room a larger picture before it took.
  virtual void captureWindowInto(WindowHandle window, std::vector<std::uint8_t>& bmp) = 0;
  // The same picture of `area` alone, a rectangle in picture coordinates (from
  // the top-left corner of the window's whole rectangle, or of the screen for
  // 0): what the whole picture shows there, copied from the window alone.
  // Empty when the handle is not a window, the area is empty or does not lie
  // wholly inside the window's rectangle, or nothing could be captured.
  virtual void captureWindowAreaInto(WindowHandle window, const Rect& area,
                                     std::vector<std::uint8_t>& bmp) = 0;

  // Asks the system to page out as much as it can of a process's working set:
  // kOwnProcess for this program, otherwise the process with that id.
  virtual void trimWorkingSet(std::int32_t processId) = 0;

  // The running processes in the order a snapshot of the processes alone
  // lists them; nothing when no snapshot could be taken.
  virtual std::optional<std::vector<ProcessEntry>> processSnapshot() = 0;
  // When the process with this id was started, in the system's units (100 ns
  // since 1601 on Windows): with its id it tells one process from another that
  // is given the same id after it has ended. Nothing when the process is not
  // running or the system refuses to say.
  virtual std::optional<std::uint64_t> processStartTime(std::uint32_t processId) = 0;
  // Input injection and timing.
  virtual void sendKeyboardInput(const KeyboardInput& input) = 0;
  // MapVirtualKeyA(key, 0): the scan code of a virtual key.
  virtual std::uint32_t scanCodeOf(std::uint32_t virtualKey) = 0;
  // mouse_event(flags, dx, dy, 0, 0).
  virtual void mouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) = 0;
  virtual void setCursorPos(Point screen) = 0;
  virtual std::uint32_t doubleClickTime() = 0;
  // Milliseconds since the system started, wrapping at 2^32.
  virtual std::uint32_t tickCount() = 0;
  // Gives `window` the keyboard focus by attaching this thread's input to the
  // thread that created it for the SetFocus call.
  virtual void focusWindow(WindowHandle window) = 0;
  // A one-shot timer due after `dueTime` (100-ns units; negative is relative to
  // now, as the system reads it); 0 when it could not be created or set.
  virtual TimerHandle startWaitableTimer(std::int64_t dueTime) = 0;
  // Waits until the timer is signalled or input or a message for this thread
  // arrives (wake mask 0xFF).
  virtual WaitResult waitForTimerOrMessage(TimerHandle timer) = 0;
  virtual void closeTimer(TimerHandle timer) = 0;
  // Dispatches the thread's queued messages until the queue is empty or WM_QUIT
  // is next, which stays queued for the main loop.
  virtual void processPendingMessages() = 0;
  // Blocks the thread; dispatches nothing.
  virtual void sleep(std::uint32_t ms) = 0;

  // RegisterHotKey(owner, id, modifiers, virtualKey): from then on the key
  // raises the hotkey `id` on the owner's thread. False when the system refuses.
  // Owner 0 is the calling thread.
  virtual bool registerHotkey(WindowHandle owner, std::int32_t id, std::uint32_t modifiers,
                              std::uint32_t virtualKey) = 0;
  // UnregisterHotKey(owner, id): the key is free again for every program.
  virtual bool unregisterHotkey(WindowHandle owner, std::int32_t id) = 0;
  // Posts the program's own F4 to `owner`, a window of this program: a
  // message of its own, which no hotkey notification of any program is
  // taken for, and which needs no hotkey registered.
  virtual void postOwnHotkey(WindowHandle owner) = 0;
  // A modal message box; its modal loop keeps dispatching this thread's
  // messages. With a time-out above 0 it closes by itself after that many
  // milliseconds. Returns the box's result: kMessageBoxOk, or
  // kMessageBoxTimedOut when it closed by itself.
  virtual std::int32_t messageBox(WindowHandle owner, std::string_view text,
                                  std::string_view caption, std::uint32_t style,
                                  std::uint32_t timeoutMs) = 0;
  // Whether the process runs with an elevated token (kOwnProcess: this
  // program); nothing when the system refuses to say.
  virtual std::optional<bool> isProcessElevated(std::int32_t processId) = 0;

  // The system as it describes itself; nothing when it does not say.
  virtual std::optional<WindowsVersion> windowsVersion() = 0;
  // The primary screen's size in this program's coordinates: scaled down when
  // the program is not aware of the display's scaling.
  virtual Size screenSize() = 0;
  // The dots per inch of the display, as a program aware of its scaling reads
  // it (96 is 100 %).
  virtual std::uint32_t systemDpi() = 0;
  virtual DpiAwareness dpiAwareness() = 0;

  // Files. Paths are in the system's ANSI code page; a relative one lies in
  // the current folder. The temporary folder ends with a backslash; empty
  // when the system gives none.
  virtual std::string temporaryFolder() = 0;
  // Creates or replaces the file with exactly these bytes; false when it
  // cannot be written whole.
  virtual bool writeFile(std::string_view path, const std::vector<std::uint8_t>& bytes) = 0;
  // Starts the program `exeName` of the system folder with this command line,
  // as it is, through no shell; false when it cannot be started.
  virtual bool startSystemProgram(std::string_view exeName, std::string_view commandLine) = 0;

  // Deletes the file; true when it is gone, also when there was none.
  virtual bool deleteFile(std::string_view path) = 0;

  // One program per user session.
  // Claims the system-wide object name `name` (one that starts with "Local\\"
  // lies in the user's session) for as long as this desktop lives: true when
  // it is now ours, false when another claim holds it, nothing when the
  // system refuses to say.
  virtual std::optional<bool> claimName(std::string_view name) = 0;
  // A top-level window of this class, 0 if none.
  virtual WindowHandle findWindowByClass(std::string_view className) = 0;
  // Shows a minimized window at its place again.
  virtual void restoreWindow(WindowHandle window) = 0;
  // Makes the window the one in front, which takes the user's input.
  virtual void bringToFront(WindowHandle window) = 0;

  // Starts a thread running `body`; 0 when it could not be started.
  virtual ThreadHandle startThread(std::function<void()> body) = 0;
  // Waits until the thread has ended and forgets it. Meanwhile messages sent
  // to this thread from others are still handled, so a thread that hands work
  // to this one can finish; nothing else is dispatched.
  virtual void joinThread(ThreadHandle thread) = 0;
  // The program is closing: from now on every timer wait, on any thread, ends
  // at once.
  virtual void endWaits() = 0;
};

}  // namespace pairlink
