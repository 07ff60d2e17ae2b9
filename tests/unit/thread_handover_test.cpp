#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/control_panel.h"
#include "app/shared.h"
#include "app/startup.h"
#include "app/supervisor.h"
#include "board_fixture.h"
#include "game_screen.h"
#include "input/input.h"
#include "input/probes.h"
#include "input/reference_patches.h"
#include "sim/sim_desktop.h"
#include "solver/pair_step.h"
#include "texts.h"

namespace pairlink {
namespace {

// Plain controls owned by a real window thread, which runs the accesses handed
// to it from other threads one at a time, as a window procedure runs sent
// messages, and does work of its own in between.
class WindowThreadWidgets : public PanelWidgets, public PanelEvents {
 public:
  ~WindowThreadWidgets() override { stop(); }

  void start(std::function<void()> ownWork) {
    windowThread_ = std::thread([this, ownWork] {
      windowThreadId_ = std::this_thread::get_id();
      started_.test_and_set();
      started_.notify_all();
      for (;;) {
        std::unique_lock lock(mutex_);
        if (runOneHandedOver(lock)) continue;
        if (stopping_) return;
        lock.unlock();
        ownWork();
      }
    });
    started_.wait(false);
  }

  // On the window's thread: runs what is handed over until `done` holds, as
  // the window's thread does while it waits for another thread to end.
  void runHandedOverUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (runOneHandedOver(lock)) continue;
      lock.unlock();
      std::this_thread::yield();
    }
  }

  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    if (windowThread_.joinable()) windowThread_.join();
  }

  void onWindowThread(const std::function<void()>& access) override {
    if (std::this_thread::get_id() == windowThreadId_) return access();
    bool done = false;
    std::unique_lock lock(mutex_);
    handedOver_.push_back({&access, &done});
    finished_.wait(lock, [&] { return done; });
  }

  void open(PanelEvents&) override {}
  void runMessageLoop() override {}
  WindowHandle window() override { return 1; }
  void setTitle(std::string_view title) override { shownTitle_ = title; }
  bool isEnabled(Control control) override { return enabled_[control]; }
  void setEnabled(Control control, bool enabled) override { enabled_[control] = enabled; }
  std::string text(Control control) override { return texts_[control]; }
  void setText(Control control, std::string_view text) override { texts_[control] = text; }
  bool isChecked(Control) override { return false; }
  std::int32_t sliderPosition() override { return slider_; }
  void setSliderPosition(std::int32_t position) override { slider_ = position; }
  void runTimer(PanelTimer, std::int32_t periodMs) override { lastRun_ = periodMs; }
  void setStatusText(std::string_view) override {}
  void setStatusTip(std::string_view) override {}

  void onHotkey(std::int32_t, std::int32_t) override {}
  void onOwnHotkey() override {}
  void onTimer(PanelTimer) override {}
  void onSliderMoved() override {}
  void onMillisecondsChanged() override {}
  void onClicked(Control) override {}
  void onClickingEnded() override {}
  void onClosing() override {}

 private:
  // Runs the first access handed over, if any, with `lock` released meanwhile.
  bool runOneHandedOver(std::unique_lock<std::mutex>& lock) {
    if (handedOver_.empty()) return false;
    auto [access, done] = handedOver_.front();
    handedOver_.pop_front();
    lock.unlock();
    (*access)();
    lock.lock();
    *done = true;
    finished_.notify_all();
    return true;
  }

  std::thread windowThread_;
  std::thread::id windowThreadId_;
  std::atomic_flag started_;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::deque<std::pair<const std::function<void()>*, bool*>> handedOver_;
  bool stopping_ = false;

  std::string shownTitle_;
  std::map<Control, bool> enabled_;
  std::map<Control, std::string> texts_;
  std::int32_t slider_ = 0;
  std::int32_t lastRun_ = 0;
};

// The window's thread and another hammer the same properties: every access
// from the other thread is carried over, so the sanitizer sees no race and
// every read gives a value one of the two wrote whole.
TEST(ThreadHandover, TwoThreadsHammeringThePanelRaceNowhere) {
  WindowThreadWidgets widgets;
  ControlPanel panel(widgets, widgets);
  AppState state;
  const std::set<std::string> titles{"window", "other", ""};
  std::atomic<int> windowRounds{0};
  widgets.start([&] {
    const int round = ++windowRounds;
    panel.setTitle(round % 2 ? "window" : "");
    panel.setTimerPeriod(PanelTimer::click, round % 3 * 100);
    panel.setText(Control::autoRunButton, "window");
    state.stallCount.fetch_add(1);
    state.gameWindowRect.store(Rect{round, round, round + 10, round + 10});
  });

  int badTitles = 0;
  int badRects = 0;
  for (int i = 0; i < 2000; ++i) {
    panel.setTitle("other");
    if (!titles.contains(panel.title())) ++badTitles;
    panel.setTimerPeriod(PanelTimer::click, i % 2 ? 0 : 50);
    panel.timerPeriod(PanelTimer::click);
    panel.setText(Control::autoRunButton, "other");
    panel.text(Control::autoRunButton);
    panel.setEnabled(Control::instantButton, i % 2 == 0);
    panel.runOnWindowThread([&] {
      // Several accesses as one: nothing of the window thread comes between.
      panel.setTitle("other");
      if (panel.title() != "other") ++badTitles;
    });
    state.stallCount = 0;
    const Rect rect = state.gameWindowRect.load();
    if (rect.right - rect.left != 10 && rect != Rect{}) ++badRects;
  }
  widgets.stop();
  EXPECT_EQ(badTitles, 0);
  EXPECT_EQ(badRects, 0);
  EXPECT_GT(windowRounds, 0);
}

// The simulated desktop's windows and processes, but with real threads: its
// timer waits end at once, so that passes follow each other as fast as they
// can, and a join runs what is handed over to the window's thread meanwhile,
// as the real one does.
class RealThreadsDesktop : public SimDesktop {
 public:
  explicit RealThreadsDesktop(WindowThreadWidgets& window) : window_(window) {}

  ThreadHandle startThread(std::function<void()> body) override {
    auto started = std::make_unique<Started>();
    Started& thread = *started;
    thread.thread = std::thread([this, &thread, body = std::move(body)] {
      const int running = ++running_;
      int most = mostAtOnce_;
      while (most < running && !mostAtOnce_.compare_exchange_weak(most, running)) {
      }
      body();
      --running_;
      thread.finished = true;
    });
    started_.push_back(std::move(started));
    return started_.size();
  }
  void joinThread(ThreadHandle handle) override {
    Started& thread = *started_.at(handle - 1);
    window_.runHandedOverUntil([&] { return thread.finished.load(); });
    thread.thread.join();
  }
  TimerHandle startWaitableTimer(std::int64_t) override { return 1; }
  WaitResult waitForTimerOrMessage(TimerHandle) override { return WaitResult::timerSignalled; }
  void closeTimer(TimerHandle) override {}

  std::size_t started() const { return started_.size(); }
  // The most threads that ran at one time.
  int mostAtOnce() const { return mostAtOnce_; }

 private:
  struct Started {
    std::thread thread;
    std::atomic<bool> finished{false};
  };

  WindowThreadWidgets& window_;
  std::vector<std::unique_ptr<Started>> started_;
  std::atomic<int> running_{0};
  std::atomic<int> mostAtOnce_{0};
};

// Supervisors on threads of their own, without the game, while the window's
// thread clicks autoRunButton over and over until it has started 200: each end
// of a pass decides on the window's thread whether its supervisor still counts
// as running, so the sanitizer sees no race with the clicks that read that,
// and one supervisor runs at a time.
TEST(ThreadHandover, SupervisorsEndTheirPassesOnTheWindowsThread) {
  WindowThreadWidgets widgets;
  RealThreadsDesktop desktop(widgets);
  AppState state;
  ControlPanel panel(widgets, widgets);
  ClickPauses pauses(panel);
  ElevationCheck elevation;
  Supervisor supervisor(desktop, state, panel, pauses, elevation);
  widgets.setText(Control::autoRunButton, texts::kAutoRunStart);
  constexpr std::size_t kSupervisors = 200;
  std::atomic<bool> shutDown{false};
  widgets.start([&] {
    if (desktop.started() < kSupervisors) {
      supervisor.onAutoRunClicked();
    } else if (!shutDown) {
      supervisor.shutdown();
      shutDown = true;
      shutDown.notify_all();
    }
  });
  shutDown.wait(false);
  widgets.stop();
  // Each was joined before the next started.
  EXPECT_EQ(desktop.mostAtOnce(), 1);
}

// The game in a round on that desktop. Its captures hold the supervisor's
// thread until the window's thread has registered F4; the two step each other
// on through relaxed flags only, which order nothing for the sanitizer, so an
// id not read and written atomically shows as a race.
class RegisteringDesktop : public RealThreadsDesktop {
 public:
  explicit RegisteringDesktop(WindowThreadWidgets& window) : RealThreadsDesktop(window) {
    startProcess(testing::kGameWindowProcess, "kyodaiRPG.exe");
    SimPicture& screen = this->window(testing::openGameWindow(*this)).picture;
    testing::paintPatch(screen, roundPatch1);
    testing::paintPatch(screen, roundPatch2);
  }

  void captureWindowInto(WindowHandle window, std::vector<std::uint8_t>& bmp) override {
    awaitRegistration();
    SimDesktop::captureWindowInto(window, bmp);
  }
  void captureWindowAreaInto(WindowHandle window, const Rect& area,
                             std::vector<std::uint8_t>& bmp) override {
    awaitRegistration();
    SimDesktop::captureWindowAreaInto(window, area, bmp);
  }
  void postOwnHotkey(WindowHandle owner) override {
    SimDesktop::postOwnHotkey(owner);
    posted = true;
  }

  std::atomic<bool> capturing{false};
  std::atomic<bool> registered{false};
  std::atomic<bool> posted{false};

 private:
  void awaitRegistration() {
    if (registered.load(std::memory_order_relaxed)) return;
    capturing.store(true, std::memory_order_relaxed);
    while (!registered.load(std::memory_order_relaxed)) std::this_thread::yield();
  }
};

// 开始 before F4 is registered, as during the start-up notice: the window's
// thread registers F4 while the supervisor's looks at the game, and the
// supervisor's first round presses it.
TEST(ThreadHandover, ASupervisorReadsF4sIdRaceFreeWhileTheWindowsThreadRegistersIt) {
  WindowThreadWidgets widgets;
  RegisteringDesktop desktop(widgets);
  AppState state;
  ControlPanel panel(widgets, widgets);
  ClickPauses pauses(panel);
  ElevationCheck elevation;
  Supervisor supervisor(desktop, state, panel, pauses, elevation);
  widgets.setText(Control::autoRunButton, texts::kAutoRunStart);
  HotkeyRegistrar hotkeys;
  std::atomic<bool> shutDown{false};
  widgets.start([&] {
    if (desktop.started() == 0) {
      supervisor.onAutoRunClicked();
    } else if (desktop.capturing.load(std::memory_order_relaxed) &&
               !desktop.registered.load(std::memory_order_relaxed)) {
      state.hotkeyId = hotkeys.registerHotkey(desktop, 0, 0, kVirtualKeyF4);
      desktop.registered.store(true, std::memory_order_relaxed);
    } else if (desktop.posted && !shutDown) {
      supervisor.shutdown();
      shutDown = true;
      shutDown.notify_all();
    }
  });
  shutDown.wait(false);
  widgets.stop();
  // This desktop's clock stands still.
  EXPECT_EQ(desktop.events(), (std::vector<SimEvent>{{0, SimOwnHotkeyPost{widgets.window()}}}));
}

// Whether this thread is the window's, running the click ticks.
thread_local bool onClickTicks = false;

// The game on a desktop with real threads, on which the click ticks and the
// supervisor's presses meet in the middle of each other whenever the mouse
// lets them. Each mouse event of either party is recorded with whether the
// other party's click or press was under way then (from its cursor move to
// its button-up) and how many presses had taken the mouse.
//
// A press made ready with readyPress() is held back at the thread's next
// picture or timer wait until a tick's click is under way, and that click then
// lingers (a while at most) for a press to take the mouse or move the cursor
// meanwhile. A press, from its cursor move on, waits for the ticks to try two
// steps more. Neither waits once finish() is called.
class TurnTakingDesktop : public RealThreadsDesktop {
 public:
  // How long a click lingers for a press at most: a press that does not wait
  // for the click needs far less to come.
  static constexpr auto kLinger = std::chrono::milliseconds(100);
  // How long either party waits for the other at most, which it never needs.
  static constexpr auto kPatience = std::chrono::seconds(2);

  enum class Party { clickTick, press };
  enum class Kind { cursorMove, buttonDown, buttonUp };
  struct MouseRecord {
    Party party;
    Kind kind;
    bool amidTheOther;
    std::uint32_t pressesMade;
  };

  TurnTakingDesktop(WindowThreadWidgets& window, MouseTurn& mouseTurn)
      : RealThreadsDesktop(window), mouseTurn_(mouseTurn) {
    startProcess(testing::kGameWindowProcess, std::string(texts::kGameExecutableName));
  }

  const WindowHandle game = testing::openGameWindow(*this);

  void show(const ReferencePatch& first, const ReferencePatch& second) {
    testing::paintPatch(window(game).picture, first);
    testing::paintPatch(window(game).picture, second);
  }

  void readyPress() {
    std::lock_guard lock(mutex_);
    pressReady_ = true;
  }
  void tickStepEnded() {
    std::lock_guard lock(mutex_);
    ++tickSteps_;
    changed_.notify_all();
  }
  void finish() {
    std::lock_guard lock(mutex_);
    finishing_ = true;
    changed_.notify_all();
  }

  std::vector<MouseRecord> records() {
    std::lock_guard lock(mutex_);
    return records_;
  }
  // How many presses came while a tick's click was under way.
  int pressesMetMidClick() {
    std::lock_guard lock(mutex_);
    return pressesMetMidClick_;
  }
  int pressesMade() {
    std::lock_guard lock(mutex_);
    return pressesMade_;
  }

  void captureWindowInto(WindowHandle window, std::vector<std::uint8_t>& bmp) override {
    RealThreadsDesktop::captureWindowInto(window, bmp);
    holdReadyPressForAClick();
  }
  void captureWindowAreaInto(WindowHandle window, const Rect& area,
                             std::vector<std::uint8_t>& bmp) override {
    RealThreadsDesktop::captureWindowAreaInto(window, area, bmp);
    holdReadyPressForAClick();
  }
  WaitResult waitForTimerOrMessage(TimerHandle timer) override {
    holdReadyPressForAClick();
    return RealThreadsDesktop::waitForTimerOrMessage(timer);
  }
  void setCursorPos(Point) override {
    std::unique_lock lock(mutex_);
    record(Kind::cursorMove);
    if (onClickTicks) {
      clickUnderWay_ = true;
      if (pressDue_) lingerForAPress(lock);
      return;
    }
    pressUnderWay_ = true;
    const int stepsSoFar = tickSteps_;
    waitAWhile(lock, kPatience, [&] { return tickSteps_ >= stepsSoFar + 2; });
  }
  void mouseEvent(std::uint32_t flags, std::int32_t, std::int32_t) override {
    std::lock_guard lock(mutex_);
    // Only the left button is ever pressed here.
    const bool down = (flags & kMouseLeftDown) != 0;
    record(down ? Kind::buttonDown : Kind::buttonUp);
    buttonDown_ = down;
    if (down && !onClickTicks) ++pressesMade_;
    if (down) return;
    (onClickTicks ? clickUnderWay_ : pressUnderWay_) = false;
  }
  bool mouseButtonDown() override {
    std::lock_guard lock(mutex_);
    return buttonDown_;
  }
  // The clock stands still: a sleep between a pair's clicks ends at once.
  void sleep(std::uint32_t) override {}

 private:
  void record(Kind kind) {
    const bool amidTheOther = onClickTicks ? pressUnderWay_ : clickUnderWay_;
    records_.push_back({onClickTicks ? Party::clickTick : Party::press, kind, amidTheOther,
                        mouseTurn_.pressesMade()});
  }
  // On the pressing thread, before the press takes the mouse.
  void holdReadyPressForAClick() {
    if (onClickTicks) return;
    std::unique_lock lock(mutex_);
    if (!pressReady_) return;
    pressReady_ = false;
    pressDue_ = true;
    waitAWhile(lock, kPatience, [&] { return !pressDue_; });
  }
  // In a tick's click, before its button goes down.
  void lingerForAPress(std::unique_lock<std::mutex>& lock) {
    pressDue_ = false;
    ++pressesMetMidClick_;
    changed_.notify_all();
    const std::uint32_t taken = mouseTurn_.pressesMade();
    waitAWhile(lock, kLinger, [&] { return pressUnderWay_ || mouseTurn_.pressesMade() != taken; });
  }
  // Waits until `done` holds, finish() is called or `most` has passed. A press
  // that takes the mouse tells nobody, so `done` is looked at every millisecond.
  template <typename Done>
  void waitAWhile(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds most, Done done) {
    const auto end = std::chrono::steady_clock::now() + most;
    while (!finishing_ && !done() && std::chrono::steady_clock::now() < end) {
      changed_.wait_for(lock, std::chrono::milliseconds(1));
    }
  }

  MouseTurn& mouseTurn_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<MouseRecord> records_;
  bool pressReady_ = false;
  bool pressDue_ = false;
  bool clickUnderWay_ = false;
  bool pressUnderWay_ = false;
  bool buttonDown_ = false;
  bool finishing_ = false;
  int tickSteps_ = 0;
  int pressesMetMidClick_ = 0;
  int pressesMade_ = 0;
};

// The click timer's ticks on the window's thread: each a pair step on a board
// of one pair, which is dealt again once two steps have found it cleared, as a
// reading of the board after a reshuffle would, and once a press of the
// program's own made the tick forget it. The cleared board's steps signal
// stalls, as they do in play.
struct ClickTicks {
  ClickTicks(TurnTakingDesktop& desktop, AppState& state, ControlPanel& panel)
      : desktop(desktop), state(state), panel(panel) {
    state.gameWindow = desktop.game;
    state.gameWindowRect.store(*desktop.windowRect(desktop.game));
  }

  void tick() {
    onClickTicks = true;
    notePressesMade(board, selection, state.mouseTurn.pressesMade());
    if (board.hasCellNotSeen()) board = dealt();
    // The board is the game's here: a reading shows it as it stands.
    if (selection.boardInDoubt()) selection.boardRead(board);
    const PairStepResult step =
        pairStep(board, panel, {desktop, desktop.game, state.gameWindowRect, state.mouseTurn},
                 selection, state.stallCount);
    if (step.outcome == PairStepOutcome::noPairLeft && ++clearedSteps % 2 == 0) board = dealt();
    desktop.tickStepEnded();
  }

  static Board dealt() { return testing::boardFromPicture("AA"); }

  TurnTakingDesktop& desktop;
  AppState& state;
  ControlPanel& panel;
  Board board = dealt();
  GameSelection selection;
  int clearedSteps = 0;
};

// What the records show of the two parties' turns.
struct Turns {
  // Mouse events sent while the other party's click or press was under way.
  int amidTheOther = 0;
  // Clicks of the ticks during which a press took the mouse.
  int pressesMadeMidClick = 0;
  int clicks = 0;
};

Turns turnsIn(const std::vector<TurnTakingDesktop::MouseRecord>& records) {
  using Party = TurnTakingDesktop::Party;
  using Kind = TurnTakingDesktop::Kind;
  Turns turns;
  std::uint32_t takenAtMove = 0;
  for (const TurnTakingDesktop::MouseRecord& record : records) {
    if (record.amidTheOther) ++turns.amidTheOther;
    if (record.party != Party::clickTick) continue;
    if (record.kind == Kind::cursorMove) takenAtMove = record.pressesMade;
    if (record.kind != Kind::buttonUp) continue;
    ++turns.clicks;
    if (record.pressesMade != takenAtMove) ++turns.pressesMadeMidClick;
  }
  return turns;
}

constexpr int kPresses = 4;

// The supervisor's ready press on a thread of its own, each time asked for
// while a tick's click is under way, and the click ticks on the window's
// thread over and over: the press takes the mouse only once that click has
// let go, and no click moves the cursor or a button in the middle of the
// 50 ms press.
TEST(ThreadHandover, ReadyPressesWaitOutTheClickTicksClicksAndHoldTheMouseFromThem) {
  WindowThreadWidgets widgets;
  AppState state;
  TurnTakingDesktop desktop(widgets, state.mouseTurn);
  desktop.show(readyPatch1, readyPatch2);
  ControlPanel panel(widgets, widgets);
  ClickTicks ticks(desktop, state, panel);
  widgets.start([&] { ticks.tick(); });

  int pressed = 0;
  std::thread supervisor([&] {
    for (int press = 0; press < kPresses; ++press) {
      desktop.readyPress();
      if (lookBetweenRounds(desktop, state.gameWindow, state.mouseTurn).ready.pressed) ++pressed;
    }
  });
  supervisor.join();
  desktop.finish();
  widgets.stop();

  const Turns turns = turnsIn(desktop.records());
  EXPECT_EQ(turns.amidTheOther, 0);
  EXPECT_EQ(turns.pressesMadeMidClick, 0);
  EXPECT_EQ(pressed, kPresses);
  EXPECT_EQ(desktop.pressesMetMidClick(), kPresses);
  EXPECT_GE(turns.clicks, kPresses);
}

// The window thread's widgets, telling of each title written.
class TitleTellingWidgets : public WindowThreadWidgets {
 public:
  std::function<void(std::string_view)> onTitle;

  void setTitle(std::string_view title) override {
    WindowThreadWidgets::setTitle(title);
    onTitle(title);
  }
};

// A round whose board stalls every few ticks, with the supervisor on a thread
// of its own: each reshuffle it decides on, and waits 2 s for, comes while a
// tick's click is under way. The reshuffle click takes the mouse only once
// that click has let go, and no click comes in the middle of it.
TEST(ThreadHandover, ReshufflesWaitOutTheClickTicksClicksAndHoldTheMouseFromThem) {
  TitleTellingWidgets widgets;
  AppState state;
  TurnTakingDesktop desktop(widgets, state.mouseTurn);
  desktop.show(roundPatch1, roundPatch2);
  state.hotkeyId = 0;
  ControlPanel panel(widgets, widgets);
  ClickPauses pauses(panel);
  ElevationCheck elevation;
  Supervisor supervisor(desktop, state, panel, pauses, elevation);
  ClickTicks ticks(desktop, state, panel);
  widgets.setText(Control::autoRunButton, texts::kAutoRunStart);
  widgets.onTitle = [&](std::string_view title) {
    if (title == texts::kTitleReshuffleWait) desktop.readyPress();
  };
  std::atomic<bool> shutDown{false};
  widgets.start([&] {
    if (shutDown) return;
    if (desktop.started() == 0) supervisor.onAutoRunClicked();
    if (desktop.pressesMade() < kPresses) return ticks.tick();
    desktop.finish();
    supervisor.shutdown();
    shutDown = true;
    shutDown.notify_all();
  });
  shutDown.wait(false);
  widgets.stop();

  const Turns turns = turnsIn(desktop.records());
  EXPECT_EQ(turns.amidTheOther, 0);
  EXPECT_EQ(turns.pressesMadeMidClick, 0);
  EXPECT_GE(desktop.pressesMetMidClick(), kPresses);
  EXPECT_GE(turns.clicks, kPresses);
}

}  // namespace
}  // namespace pairlink
