#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "app/control_panel.h"
#include "app/shared.h"
#include "app/startup.h"
#include "app/supervisor.h"
#include "game_screen.h"
#include "input/input.h"
#include "input/reference_patches.h"
#include "sim/sim_desktop.h"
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
  Supervisor supervisor(desktop, state, panel, pauses);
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

  std::vector<std::uint8_t> captureWindowBmp(WindowHandle window) override {
    if (!registered.load(std::memory_order_relaxed)) {
      capturing.store(true, std::memory_order_relaxed);
      while (!registered.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
    return SimDesktop::captureWindowBmp(window);
  }
  void postHotkey(WindowHandle owner, std::int32_t id, std::uint32_t modifiers,
                  std::uint32_t virtualKey) override {
    SimDesktop::postHotkey(owner, id, modifiers, virtualKey);
    posted = true;
  }

  std::atomic<bool> capturing{false};
  std::atomic<bool> registered{false};
  std::atomic<bool> posted{false};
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
  Supervisor supervisor(desktop, state, panel, pauses);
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
  EXPECT_EQ(desktop.events(),
            (std::vector<SimEvent>{{0, SimHotkeyPost{widgets.window(), HotkeyRegistrar::kFirstId, 0,
                                                     kVirtualKeyF4}}}));
}

}  // namespace
}  // namespace pairlink
