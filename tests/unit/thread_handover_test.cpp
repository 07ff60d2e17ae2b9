#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "app/control_panel.h"
#include "app/shared.h"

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
        if (!handedOver_.empty()) {
          auto [access, done] = handedOver_.front();
          handedOver_.pop_front();
          lock.unlock();
          (*access)();
          lock.lock();
          *done = true;
          finished_.notify_all();
          continue;
        }
        if (stopping_) return;
        lock.unlock();
        ownWork();
      }
    });
    started_.wait(false);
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

  void onHotkey(std::int32_t, std::int32_t) override {}
  void onTimer(PanelTimer) override {}
  void onSliderMoved() override {}
  void onMillisecondsChanged() override {}
  void onClicked(Control) override {}
  void onClosing() override {}

 private:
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

}  // namespace
}  // namespace pairlink
