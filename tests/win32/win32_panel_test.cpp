// The panel's Win32 skin in this process: which of its controls' notifications
// become events, the hand-over of accesses from other threads, and Tab in both
// of the program's message loops.
#include "win32/win32_panel.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/control_panel.h"
#include "input/input.h"
#include "test_window.h"
#include "win32/scoped_win.h"
#include "win32/win32_desktop.h"

namespace pairlink {
namespace {

using testing::pumpMessages;

struct Event {
  std::string what;
  int arg = 0;
  friend bool operator==(const Event&, const Event&) = default;
};

std::ostream& operator<<(std::ostream& out, const Event& event) {
  return out << event.what << "(" << event.arg << ")";
}

using Events = std::vector<Event>;

class RecordingEvents : public PanelEvents {
 public:
  void onHotkey(std::int32_t id, std::int32_t extra) override {
    events.push_back({"hotkey", id});
    EXPECT_EQ(extra, 0);
  }
  void onTimer(PanelTimer timer) override { events.push_back({"timer", static_cast<int>(timer)}); }
  void onSliderMoved() override { events.push_back({"sliderMoved"}); }
  void onMillisecondsChanged() override { events.push_back({"millisecondsChanged"}); }
  void onClicked(Control button) override {
    events.push_back({"clicked", static_cast<int>(button)});
  }
  void onClosing() override { events.push_back({"closing"}); }

  Events events;
};

Event clicked(Control button) { return {"clicked", static_cast<int>(button)}; }

int rowOf(Control control) {
  for (std::size_t row = 0; row < std::size(kPanelLayout); ++row) {
    if (kPanelLayout[row].control == control) return static_cast<int>(row);
  }
  ADD_FAILURE() << "no row for the control";
  return -1;
}

HWND panelWindow(Win32Panel& panel) { return reinterpret_cast<HWND>(panel.window()); }

HWND controlOf(Win32Panel& panel, Control control) {
  return GetDlgItem(panelWindow(panel), kFirstControlId + rowOf(control));
}

// Runs this thread's messages until `done` holds, at most `limitMs`.
template <typename Condition>
bool pumpUntil(Condition done, DWORD limitMs = 5000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > limitMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    pumpMessages();
  }
  return true;
}

class Win32PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.open(events);
    ASSERT_NE(panel.window(), 0u);
  }

  HWND control(Control c) { return controlOf(panel, c); }

  RecordingEvents events;
  Win32Panel panel;
};

TEST_F(Win32PanelTest, TheProgramsOwnWritesRaiseNoEvents) {
  panel.setText(Control::millisecondsEdit, "250");
  panel.setText(Control::secondsEdit, "0.25");
  panel.setSliderPosition(250);
  panel.setText(Control::periodLabel, "0");
  panel.setEnabled(Control::speedSlider, false);
  pumpMessages();

  EXPECT_EQ(events.events, Events{});
  EXPECT_EQ(panel.text(Control::millisecondsEdit), "250");
  EXPECT_EQ(panel.text(Control::secondsEdit), "0.25");
  EXPECT_EQ(panel.sliderPosition(), 250);
  EXPECT_EQ(panel.text(Control::periodLabel), "0");
  EXPECT_FALSE(panel.isEnabled(Control::speedSlider));
  EXPECT_TRUE(panel.isEnabled(Control::millisecondsEdit));
}

TEST_F(Win32PanelTest, TheUsersActionsRaiseTheirEvents) {
  const HWND edit = control(Control::millisecondsEdit);
  const HWND slider = control(Control::speedSlider);
  SendMessageA(edit, EM_SETSEL, 0, -1);

  // Typed characters: a refused one changes nothing, nor does one beyond ASCII
  // whose low byte is a digit's (U+0430, carried whole as a message can).
  const WPARAM typed[] = {'1', '2', 'x', 0x0430, '3', '4'};
  for (const WPARAM c : typed) SendMessageA(edit, WM_CHAR, c, 0);
  EXPECT_EQ(panel.text(Control::millisecondsEdit), "1234");
  const Event changed{"millisecondsChanged"};
  EXPECT_EQ(events.events, (Events{changed, changed, changed, changed}));
  // Nor does one past the limit (though Wine notifies a change of the same
  // text here, which the handlers take as it is).
  SendMessageA(edit, WM_CHAR, '5', 0);
  EXPECT_EQ(panel.text(Control::millisecondsEdit), "1234");
  events.events.clear();
  SendMessageA(edit, WM_CHAR, VK_BACK, 0);
  EXPECT_EQ(panel.text(Control::millisecondsEdit), "123");
  // Keys on the slider, each ending with the key-up's TB_ENDTRACK.
  for (const WPARAM key : {VK_PRIOR, VK_LEFT}) {
    SendMessageA(slider, WM_KEYDOWN, key, 0);
    SendMessageA(slider, WM_KEYUP, key, 0);
  }
  EXPECT_EQ(panel.sliderPosition(), kSliderStart - kSliderPageStep - kSliderLineStep);
  // Buttons raise clicks; check boxes only change.
  for (const Control button : {Control::instantButton, Control::stopWhenClearedCheck,
                               Control::testButton, Control::keepAliveCheck}) {
    SendMessageA(control(button), BM_CLICK, 0, 0);
  }
  EXPECT_TRUE(panel.isChecked(Control::stopWhenClearedCheck));
  EXPECT_FALSE(panel.isChecked(Control::keepAliveCheck));
  PostMessageA(panelWindow(panel), WM_HOTKEY, 33001, MAKELPARAM(0, VK_F4));
  pumpMessages();

  EXPECT_EQ(events.events, (Events{changed,
                                   {"sliderMoved"},
                                   {"sliderMoved"},
                                   clicked(Control::instantButton),
                                   clicked(Control::testButton),
                                   {"hotkey", 33001}}));
}

TEST_F(Win32PanelTest, OnlyTheTransparentLabelsLeaveTheirBackgroundUnpainted) {
  const win32::AutoDeleteDC dc(CreateCompatibleDC(nullptr));
  for (std::size_t row = 0; row < std::size(kPanelLayout); ++row) {
    const WidgetLayout& widget = kPanelLayout[row];
    if (widget.kind != WidgetKind::label && widget.kind != WidgetKind::transparentLabel) continue;
    SetBkMode(dc, OPAQUE);
    const HWND label = GetDlgItem(panelWindow(panel), kFirstControlId + static_cast<int>(row));
    const auto brush = reinterpret_cast<HGDIOBJ>(SendMessageA(panelWindow(panel), WM_CTLCOLORSTATIC,
                                                              reinterpret_cast<WPARAM>(HDC(dc)),
                                                              reinterpret_cast<LPARAM>(label)));
    const bool transparent = widget.kind == WidgetKind::transparentLabel;
    EXPECT_EQ(brush == GetStockObject(HOLLOW_BRUSH), transparent) << "row " << row;
    EXPECT_EQ(GetBkMode(dc) == TRANSPARENT, transparent) << "row " << row;
  }
}

TEST_F(Win32PanelTest, TimersTickOnTheWindowUntilStopped) {
  panel.runTimer(PanelTimer::watchdog, 10);
  ASSERT_TRUE(pumpUntil([&] { return !events.events.empty(); }));
  EXPECT_EQ(events.events.front(), (Event{"timer", static_cast<int>(PanelTimer::watchdog)}));

  panel.runTimer(PanelTimer::watchdog, 0);
  pumpMessages();
  events.events.clear();
  Sleep(100);
  pumpMessages();
  EXPECT_EQ(events.events, Events{});
}

TEST_F(Win32PanelTest, AnotherThreadsAccessRunsOnTheWindowsThreadAndWaitsForIt) {
  ControlPanel controlPanel(panel, events);
  std::atomic<bool> done = false;
  DWORD ranOn = 0;
  std::string readBack;
  std::thread other([&] {
    panel.onWindowThread([&] { ranOn = GetCurrentThreadId(); });
    controlPanel.setText(Control::millisecondsEdit, "250");
    readBack = controlPanel.text(Control::millisecondsEdit);
    done = true;
  });
  const bool finished = pumpUntil([&] { return done.load(); }, 10000);
  other.join();

  ASSERT_TRUE(finished);
  EXPECT_EQ(ranOn, GetCurrentThreadId());
  EXPECT_EQ(readBack, "250");
  // The write's one event is ControlPanel's own; the control raises none.
  EXPECT_EQ(events.events, Events{{"millisecondsChanged"}});
}

// Any process may send the window the hand-over's private message: a pointer
// that the hand-over did not register is never run.
TEST_F(Win32PanelTest, AHandOverMessageFromElsewhereRunsNothing) {
  constexpr UINT kHandOver = WM_APP + 1;
  bool ran = false;
  const std::function<void()> access = [&] { ran = true; };
  SendMessageA(panelWindow(panel), kHandOver, 0, reinterpret_cast<LPARAM>(&access));
  EXPECT_FALSE(ran);
}

TEST_F(Win32PanelTest, ClosingRaisesClosingEndsTheLoopAndLeavesNothingToHandOverTo) {
  PostMessageA(panelWindow(panel), WM_CLOSE, 0, 0);
  panel.runMessageLoop();

  EXPECT_EQ(events.events, Events{{"closing"}});
  EXPECT_EQ(panel.window(), 0u);
  bool ran = false;
  std::thread([&] { panel.onWindowThread([&] { ran = true; }); }).join();
  EXPECT_FALSE(ran);
}

// Both of the program's loops, the panel's own and the one inside its waits,
// let Tab move between the panel's controls.
TEST_F(Win32PanelTest, TabMovesBetweenTheVisibleControlsInBothMessageLoops) {
  Win32Desktop desktop;
  const struct {
    const char* loop;
    std::function<void()> run;
  } loops[] = {
      {"the panel's message loop",
       [&] {
         PostQuitMessage(0);
         panel.runMessageLoop();
       }},
      {"the waits' pending messages", [&] { processPendingMessages(desktop); }},
  };
  for (const auto& loop : loops) {
    SCOPED_TRACE(loop.loop);
    // The last control that Tab reaches leads back to the first: the buttons
    // placed beyond the window are out of its reach.
    const std::pair<Control, Control> steps[] = {
        {Control::secondsEdit, Control::millisecondsEdit},
        {Control::keepAliveCheck, Control::speedSlider},
        {Control::autoRunButton, Control::secondsEdit},
    };
    for (const auto& [from, to] : steps) {
      SetFocus(control(from));
      PostMessageA(control(from), WM_KEYDOWN, VK_TAB, 0);
      PostMessageA(control(from), WM_KEYUP, VK_TAB, 0);
      loop.run();
      EXPECT_EQ(GetFocus(), control(to)) << "Tab from row " << rowOf(from);
    }
  }
  EXPECT_EQ(events.events, Events{});
}

}  // namespace
}  // namespace pairlink
