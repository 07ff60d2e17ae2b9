#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "sim/sim_clock.h"
#include "sim/sim_event.h"
#include "sim/sim_picture.h"

namespace pairlink {

// A deterministic stand-in for the desktop, for native tests: windows with
// titles, rectangles and client origins, and a record of what the tool asked
// the system to do.
class SimDesktop : public Desktop {
 public:
  SimDesktop();
  ~SimDesktop() override;
  SimDesktop(const SimDesktop&) = delete;
  SimDesktop& operator=(const SimDesktop&) = delete;

  // The process the tool runs in, which owns every window unless a test says
  // otherwise.
  static constexpr std::uint32_t kOwnProcessId = 1000;

  struct Window {
    WindowHandle handle = 0;
    std::string title;
    Rect rect;
    // Offset of the client area's origin from the window rectangle's corner.
    Point clientOffset;
    // The client area's size; when opened, what a frame as wide at the sides
    // and the bottom as on the left leaves.
    Size clientSize;
    bool alive = true;
    // What the window shows, in picture coordinates (origin at the rectangle's
    // top-left corner); black and of the rectangle's size when opened.
    SimPicture picture;
    // Receives the window's hotkey notifications, on the window's thread.
    std::function<void(std::int32_t id)> onHotkey;
    // Receives the program's own F4, on the window's thread.
    std::function<void()> onOwnHotkey;
    std::uint32_t processId = kOwnProcessId;
    // A minimized window lies off the screen, as the system puts it.
    bool minimized = false;
    // Topmost windows lie above all others.
    bool topmost = false;
    // The window class, which tools outside the program look for.
    std::string className;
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
  // Where the system puts a minimized window.
  static constexpr Rect kMinimizedRect{-32000, -32000, -31840, -31972};

  // Processes are listed in the order they were started. Each one started
  // gets a start time later than any before it.
  void startProcess(std::uint32_t processId, std::string exeName);
  void endProcess(std::uint32_t processId);
  // What the start time query answers for a running process from now on.
  void setProcessStartTime(std::uint32_t processId, std::optional<std::uint64_t> startTime) {
    startTimes_[processId] = startTime;
  }
  // The screen's size and the colour shown where no window lies.
  void setScreen(std::int32_t width, std::int32_t height, std::uint32_t background);
  // How long a capture takes, as on a real desktop, where other threads run
  // meanwhile; 0 (at once) by default.
  void setCaptureTime(std::uint32_t ms) { captureMs_ = ms; }
  // Every capture fails from now on (gives no bytes, as the system's does
  // while the desktop is locked), or works again.
  void setCapturesFail(bool fail) { capturesFail_ = fail; }
  // How many window or screen captures have been taken.
  std::size_t capturesTaken() const { return capturesTaken_; }
  // The windows drawn over the background: topmost ones above the others, and
  // within each kind later ones above earlier ones.
  SimPicture screenPicture() const;

  const std::vector<Trim>& trims() const { return trims_; }
  void clearTrims() { trims_.clear(); }

  WindowHandle findWindowByTitle(std::string_view title) override;
  bool isWindow(WindowHandle window) override;
  std::optional<Rect> windowRect(WindowHandle window) override;
  bool clientToScreen(WindowHandle window, Point& point) override;
  std::optional<Rect> clientRect(WindowHandle window) override;
  bool isMinimized(WindowHandle window) override;
  std::uint32_t windowProcessId(WindowHandle window) override;
  std::uint32_t processIdAtPoint(Point screen) override;
  // A point is on the monitor when it lies on the screen.
  bool isOnMonitor(Point screen) override;
  std::optional<std::vector<Rect>> windowsAbove(WindowHandle window) override;
  // The screen alone, unless a test sets other monitors.
  std::vector<Rect> monitorRects() override;
  void setMonitors(std::vector<Rect> monitors) { monitors_ = std::move(monitors); }
  // A button is down from its injected press to its release, or while the
  // user holds it.
  bool mouseButtonDown() override;
  MouseHold mouseHold() override { return mouseHold_; }
  // The user presses (true) or lets go of (false) a button: kMouseLeftDown,
  // kMouseRightDown, kMouseMiddleDown or kMouseSideDown, where the cursor is.
  // Each press reaches `onUserButtonDown` on the window's thread, as raw
  // input does.
  void holdMouseButton(std::uint32_t downFlag, bool held);
  std::function<void()> onUserButtonDown;
  // The user moves the mouse: the cursor goes there, as the tool's own moves
  // put it, but nothing of the tool's is logged.
  void moveMouse(Point to) { cursor_ = to; }

  // A button pressed or let go, by the tool's injected input or by the user,
  // and where it landed.
  struct Press {
    SimTime time = 0;
    // One button's down or up flag, as mouse_event takes it.
    std::uint32_t flags = 0;
    bool byUser = false;
    Point screen;
    // The window at that point and its process; 0 for none.
    WindowHandle window = 0;
    std::uint32_t processId = 0;
    // The point in picture coordinates of that window.
    Point inWindow;
    // The down flags of the buttons the user held just before.
    std::uint32_t userButtons = 0;
  };
  // Every press and release since the desktop was made, but for those
  // forgotten: the one numbered n (from 0) is presses()[n - pressesForgotten()].
  const std::vector<Press>& presses() const { return presses_; }
  std::size_t pressesForgotten() const { return pressesForgotten_; }
  // Forgets the presses numbered below `count`, which every reader has seen.
  void forgetPresses(std::size_t count);
  // A window of this process holds the mouse capture; 0: none.
  void setMouseCaptureProcessId(std::uint32_t processId) {
    mouseHold_.captureProcessId = processId;
  }
  // The foreground thread moves or sizes a window, or stops doing so.
  void setMoveSizeLoop(bool moving) { mouseHold_.moveSizeLoop = moving; }
  void trimWorkingSet(std::int32_t processId) override;
  std::optional<std::vector<ProcessEntry>> processSnapshot() override;
  // Every snapshot fails from now on, or works again.
  void setProcessSnapshotFails(bool fails) { processSnapshotFails_ = fails; }
  // How many snapshots were asked for, failed ones included.
  std::size_t processSnapshots() const { return processSnapshots_; }
  std::optional<std::uint64_t> processStartTime(std::uint32_t processId) override;
  void captureWindowInto(WindowHandle window, std::vector<std::uint8_t>& bmp) override;
  // Looks at every capture as it ends, on the capturing thread, and may change
  // what it gives: a capture that fails, comes back blank or in one colour, or
  // shows what lies over the window, as one does under Wine. `area` is the
  // part of the whole picture that `bmp` shows, in picture coordinates; empty
  // with `bmp` when the capture gave nothing. None by default.
  using CaptureHook =
      std::function<void(WindowHandle window, const Rect& area, std::vector<std::uint8_t>& bmp)>;
  void setCaptureHook(CaptureHook hook) { captureHook_ = std::move(hook); }
  // What other programs do while a capture is taken, whatever the capturing
  // thread waits for: runs as the capture ends, before its picture is copied.
  void whileCapturing(std::function<void(WindowHandle window)> happening) {
    whileCapturing_ = std::move(happening);
  }
  // The window on the screen at a point, the one a click there would reach;
  // nothing when none lies there.
  const Window* windowAt(Point screen) const;
  // Puts the window above the others of its kind (topmost or not).
  void raiseWindow(WindowHandle window);
  // The windows on the screen, the lowest first.
  std::vector<const Window*> zOrder() const;
  // A minimized window's area shows what its whole picture does there. Only
  // the area's pixels are copied.
  void captureWindowAreaInto(WindowHandle window, const Rect& area,
                             std::vector<std::uint8_t>& bmp) override;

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
  // Something that happens on the desktop while the next sleep blocks its
  // thread, as other programs go on meanwhile; it runs once, at the sleep's
  // start.
  void whileNextSleep(std::function<void()> happening) { whileNextSleep_ = std::move(happening); }
  bool registerHotkey(WindowHandle owner, std::int32_t id, std::uint32_t modifiers,
                      std::uint32_t virtualKey) override;
  bool unregisterHotkey(WindowHandle owner, std::int32_t id) override;
  // The hotkeys registered now, as (owner, id).
  std::vector<std::pair<WindowHandle, std::int32_t>> registeredHotkeys() const;
  // The notification arrives on the owner's thread like a pressed hotkey's.
  void postOwnHotkey(WindowHandle owner) override;
  // Another program posts a hotkey notification to the window, as any
  // program may, without any key event.
  void postHotkey(WindowHandle owner, std::int32_t id, std::uint32_t modifiers,
                  std::uint32_t virtualKey);
  std::int32_t messageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                          std::uint32_t style, std::uint32_t timeoutMs) override;
  std::optional<bool> isProcessElevated(std::int32_t processId) override;

  // The system and its display; set to what a test wants the tool to see.
  std::optional<WindowsVersion> windowsVersion() override { return windowsVersion_; }
  void setWindowsVersion(std::optional<WindowsVersion> version) { windowsVersion_ = version; }
  Size screenSize() override { return {screenWidth_, screenHeight_}; }
  std::uint32_t systemDpi() override { return systemDpi_; }
  void setSystemDpi(std::uint32_t dpi) { systemDpi_ = dpi; }
  DpiAwareness dpiAwareness() override { return dpiAwareness_; }
  void setDpiAwareness(DpiAwareness awareness) { dpiAwareness_ = awareness; }

  // Files: every folder can be written unless a test says otherwise; a
  // relative path lies in the current folder, "".
  std::string temporaryFolder() override { return temporaryFolder_; }
  void setTemporaryFolder(std::string folder) { temporaryFolder_ = std::move(folder); }
  void setFolderWritable(std::string folder, bool writable);
  bool writeFile(std::string_view path, const std::vector<std::uint8_t>& bytes) override;
  // The files written, by path.
  const std::map<std::string, std::vector<std::uint8_t>>& files() const { return files_; }
  // A program started: its name and command line.
  struct StartedProgram {
    std::string exeName;
    std::string commandLine;
    friend bool operator==(const StartedProgram&, const StartedProgram&) = default;
  };
  bool startSystemProgram(std::string_view exeName, std::string_view commandLine) override;
  const std::vector<StartedProgram>& startedPrograms() const { return startedPrograms_; }

  // Deleting: a file in a folder that cannot be written, or one that another
  // program holds open, stays; a held file cannot be replaced either.
  bool deleteFile(std::string_view path) override;
  void holdFileOpen(std::string path) { heldFiles_.push_back(std::move(path)); }
  // The disk has room for no file larger than this.
  void limitFileSize(std::size_t bytes) { fileSizeLimit_ = bytes; }

  // One program per user session: the names claimed, and the window in front.
  // Another process holds `name`, as a program that runs already does.
  void holdNameElsewhere(std::string name) { namesElsewhere_.push_back(std::move(name)); }
  // That process has ended, and the name with it.
  void releaseNameElsewhere(std::string_view name) { std::erase(namesElsewhere_, name); }
  // The system refuses to say whether a name is held.
  void refuseNameClaims() { nameClaimsRefused_ = true; }
  std::optional<bool> claimName(std::string_view name) override;
  WindowHandle findWindowByClass(std::string_view className) override;
  void restoreWindow(WindowHandle window) override;
  void bringToFront(WindowHandle window) override;
  WindowHandle foregroundWindow() const { return foreground_; }

  // Threads. The thread that made the desktop is the window's thread: the
  // clock's queue is its message queue, and nothing is ever posted to another
  // thread, whose waits so dispatch nothing. A started thread is a real
  // thread, but only one simulated thread runs at a time: one that waits hands
  // over to the waiting thread whose wait ends first (the earlier started at
  // equal times), and the clock moves to that time. Every interleaving is so
  // fixed by virtual time.
  ThreadHandle startThread(std::function<void()> body) override;
  void joinThread(ThreadHandle thread) override;
  void endWaits() override { waitsEnded_ = true; }
  // How many threads have been started.
  std::size_t threadsStarted() const { return threads_.size() - 1; }
  // Whether the calling simulated thread is the window's thread.
  bool onWindowThread() const;
  // From another thread: hands `work` to the window thread, as a message sent
  // to `window`, and waits until it has run there. The window thread runs it
  // the next time it dispatches messages, or waits for a thread to end; a
  // window closed before that answers with nothing run.
  void sendToWindowThread(WindowHandle window, const std::function<void()>& work);

  // What the program holds open on the desktop now: what a real desktop would
  // count against the process until it is closed.
  struct OpenHandles {
    std::size_t waitableTimers = 0;
    // Started and not yet joined.
    std::size_t threads = 0;
    // Taken and not yet handed back: a real capture holds device contexts and
    // a bitmap meanwhile.
    std::size_t captures = 0;
    friend bool operator==(const OpenHandles&, const OpenHandles&) = default;
  };
  OpenHandles openHandles();
  // The window thread's message loop: dispatches what falls due, letting the
  // other threads run as their waits end, until `until` when given, until
  // `keepGoing` answers false, or until nothing can ever fall due again.
  void runMessages(std::optional<SimTime> until, const std::function<bool()>& keepGoing = {});

 private:
  struct SimThread;
  // When a waiting thread's wait ends; nothing while that is not known.
  using WakeTime = std::function<std::optional<SimTime>()>;

  // Parks the calling thread until its wait is the first of all to end, then
  // moves the clock to its end. False when no thread's wait can ever end.
  bool waitUntil(const WakeTime& wake);
  // Gives the turn to the waiting thread whose wait ends first; false if none can.
  bool handOver(std::unique_lock<std::mutex>& lock, std::size_t me);
  // Parks the calling thread, `lock` released meanwhile, until it has the turn.
  void awaitTurn(std::unique_lock<std::mutex>& lock, std::size_t me);
  // Whether the file may be written or deleted: not in a folder that cannot be
  // written, and not held open.
  bool canChange(std::string_view path) const;

  struct Hotkey {
    WindowHandle owner = 0;
    std::int32_t id = 0;
    std::uint32_t modifiers = 0;
    std::uint32_t virtualKey = 0;
  };

  Window* find(WindowHandle window);
  // The rectangle the system reports: off the screen while minimized.
  static Rect shownRect(const Window& window);
  // Counts a capture and lets it take its time; false when it fails.
  bool takeCaptureTime();

  std::vector<Window> windows_;
  std::vector<Trim> trims_;
  std::vector<ProcessEntry> processes_;
  std::map<std::uint32_t, std::optional<std::uint64_t>> startTimes_;
  std::uint64_t processesStarted_ = 0;
  bool processSnapshotFails_ = false;
  std::size_t processSnapshots_ = 0;
  std::int32_t screenWidth_ = 1024;
  std::int32_t screenHeight_ = 768;
  std::uint32_t screenBackground_ = 0x808000;
  std::optional<std::vector<Rect>> monitors_;
  std::uint32_t captureMs_ = 0;
  bool capturesFail_ = false;
  std::size_t capturesInFlight_ = 0;
  std::size_t capturesTaken_ = 0;

  void log(SimAction action);
  void logPress(std::uint32_t flags, bool byUser);
  // Takes a capture of the window's whole picture, or of an area of it, and
  // hands it to the capture hook.
  void capturePictureInto(WindowHandle window, const std::optional<Rect>& area,
                          std::vector<std::uint8_t>& bmp);
  // The pixels of the capture into `bmp`, and the part of the whole picture
  // they show: an empty rectangle when the capture gives none.
  Rect pictureTaken(WindowHandle window, const std::optional<Rect>& area,
                    std::vector<std::uint8_t>& bmp);

  SimClock clock_;
  std::vector<SimEvent> events_;
  Point cursor_;
  // Down flags of the buttons pressed by injected input and by the user.
  std::uint32_t injectedButtons_ = 0;
  std::uint32_t userButtons_ = 0;
  std::vector<Press> presses_;
  std::size_t pressesForgotten_ = 0;
  CaptureHook captureHook_;
  std::function<void(WindowHandle)> whileCapturing_;
  MouseHold mouseHold_;
  std::function<void()> whileNextSleep_;
  std::vector<Hotkey> hotkeys_;
  std::vector<std::uint32_t> hotkeysElsewhere_;
  std::vector<MessageBox> messageBoxes_;
  std::map<std::int32_t, std::optional<bool>> elevation_;
  std::uint32_t doubleClickTime_ = 500;
  std::uint32_t tickAtStart_ = 0;
  TimerFault timerFault_ = TimerFault::none;
  std::map<TimerHandle, SimTime> waitableTimers_;
  std::optional<WindowsVersion> windowsVersion_ = WindowsVersion{10, 0, 19045};
  std::uint32_t systemDpi_ = 96;
  DpiAwareness dpiAwareness_ = DpiAwareness::unaware;
  std::string temporaryFolder_ = "C:\\Temp\\";
  std::vector<std::string> unwritableFolders_;
  std::map<std::string, std::vector<std::uint8_t>> files_;
  std::vector<std::string> heldFiles_;
  std::optional<std::size_t> fileSizeLimit_;
  std::vector<StartedProgram> startedPrograms_;

  std::vector<std::string> claimedNames_;
  std::vector<std::string> namesElsewhere_;
  bool nameClaimsRefused_ = false;
  WindowHandle foreground_ = 0;

  std::mutex mutex_;
  std::size_t running_ = 0;
  // The window thread first.
  std::vector<std::unique_ptr<SimThread>> threads_;
  std::atomic<bool> waitsEnded_{false};
  TimerHandle lastWaitableTimer_ = 0;
};

}  // namespace pairlink
