#include "app/startup.h"

#include <gtest/gtest.h>

#include "game_screen.h"
#include "input/input.h"
#include "input/reference_patches.h"
#include "sim/sim_panel.h"
#include "texts.h"

namespace pairlink {
namespace {

using Titles = std::vector<SimPanel::TitleChange>;

TEST(ShowTimedNotice, CaptionDefaultAndResultMinusOne) {
  SimDesktop desktop;
  EXPECT_EQ(showTimedNotice(desktop, "text"), 0);
  EXPECT_EQ(showTimedNotice(desktop, "later", 0x30, "caption", 0x1234, 500),
            kMessageBoxTimedOut - 1);
  ASSERT_EQ(desktop.messageBoxes().size(), 2u);
  const SimDesktop::MessageBox& plain = desktop.messageBoxes()[0];
  EXPECT_EQ(plain.caption, texts::kDefaultNoticeCaption);
  EXPECT_EQ(plain.timeoutMs, 0u);
  const SimDesktop::MessageBox& timed = desktop.messageBoxes()[1];
  EXPECT_EQ(timed.caption, "caption");
  EXPECT_EQ(timed.style, 0x30u);
  EXPECT_EQ(timed.owner, 0x1234u);
  EXPECT_EQ(timed.closedAt - timed.shownAt, simMs(500));
}

TEST(HotkeyRegistrar, HandsOutIdsFrom33001) {
  SimDesktop desktop;
  const WindowHandle window = desktop.openWindow("owner", {0, 0, 10, 10});
  HotkeyRegistrar hotkeys;
  EXPECT_EQ(hotkeys.registerHotkey(desktop, window, 0, kVirtualKeyF4), 33001);
  EXPECT_EQ(hotkeys.registerHotkey(desktop, window, 0, 0x75), 33002);
  // F4 is taken by now.
  EXPECT_EQ(hotkeys.registerHotkey(desktop, window, 0, kVirtualKeyF4), 0);
}

// The whole program on the simulated desktop: F4 pressed while the notice is
// up does nothing, F4 after it runs the handler, and closing the panel ends
// the program with 0.
TEST(RunProgram, NoticeThenHotkeyThenCloseEndsWithZero) {
  SimDesktop desktop;
  SimPanel widgets(desktop);
  desktop.clock().post(simMs(1000), [&] { pressKey(desktop, 0, kVirtualKeyF4); });
  // The watchdog ticks while the notice shows: by its close the label reads the period.
  std::string periodAsTheNoticeCloses;
  desktop.clock().post(simMs(2000),
                       [&] { periodAsTheNoticeCloses = widgets.text(Control::periodLabel); });
  desktop.clock().post(simMs(3000), [&] { pressKey(desktop, 0, kVirtualKeyF4); });
  desktop.clock().post(simMs(5000), [&] { widgets.close(); });

  EXPECT_EQ(runProgram(desktop, widgets), 0);

  ASSERT_EQ(desktop.messageBoxes().size(), 1u);
  const SimDesktop::MessageBox& notice = desktop.messageBoxes()[0];
  EXPECT_EQ(notice.text, texts::kNoticeText);
  EXPECT_EQ(notice.caption, texts::kNoticeCaption);
  EXPECT_EQ(notice.style, 0u);
  EXPECT_EQ(notice.owner, 0u);
  EXPECT_EQ(notice.shownAt, 0);
  EXPECT_EQ(notice.closedAt, simMs(2000));
  EXPECT_EQ(periodAsTheNoticeCloses, "0");
  // No game runs, so F4 finds no window to click into.
  EXPECT_EQ(widgets.titles(), (Titles{{simMs(3000), std::string(texts::kTitleNoGameWindow)}}));
  EXPECT_EQ(widgets.text(Control::periodLabel), "0");
  EXPECT_EQ(widgets.statusText(), texts::kStatusContact);
  EXPECT_EQ(desktop.clock().now(), simMs(5000));
}

TEST(RunProgram, SaysInTheStatusBarWhenF4IsTaken) {
  SimDesktop desktop;
  desktop.holdHotkeyElsewhere(kVirtualKeyF4);
  SimPanel widgets(desktop);
  desktop.clock().post(simMs(3000), [&] { pressKey(desktop, 0, kVirtualKeyF4); });
  desktop.clock().post(simMs(4000), [&] { widgets.close(); });
  EXPECT_EQ(runProgram(desktop, widgets), 0);
  EXPECT_EQ(widgets.statusText(), texts::kStatusHotkeyTaken);
  EXPECT_TRUE(widgets.titles().empty());
}

// 开始 clicked while the notice still shows, beside a game in a round: the
// supervisor's first round begins once F4 is registered and presses it then.
// Its passes begin every 260 ms from 500 ms (three 20 ms captures: the ready
// screen's first spot and the round's two; then the 200 ms pause): the one
// at 2060 ms is the first after the notice, and its F4 goes out when its
// captures have shown the round, at 2120 ms. Clicking starts after F4's own
// 20 ms capture.
TEST(RunProgram, SupervisorStartedDuringTheNoticePressesF4OnceItIsRegistered) {
  SimDesktop desktop;
  desktop.setCaptureTime(20);
  SimPanel widgets(desktop);
  desktop.startProcess(testing::kGameWindowProcess, "kyodaiRPG.exe");
  const WindowHandle game = testing::openGameWindow(desktop);
  SimPicture& screen = desktop.window(game).picture;
  testing::paintPatch(screen, roundPatch1);
  testing::paintPatch(screen, roundPatch2);
  testing::paintTile(screen, {1, 1}, 1);
  testing::paintTile(screen, {2, 1}, 1);
  desktop.clock().post(simMs(500), [&] { widgets.click(Control::autoRunButton); });
  desktop.clock().post(simMs(2500), [&] { widgets.close(); });

  EXPECT_EQ(runProgram(desktop, widgets), 0);

  std::vector<SimEvent> hotkeys;
  for (const SimEvent& event : desktop.events()) {
    if (std::holds_alternative<SimOwnHotkeyPost>(event.action)) hotkeys.push_back(event);
  }
  EXPECT_EQ(hotkeys, (std::vector<SimEvent>{{simMs(2120), SimOwnHotkeyPost{widgets.window()}}}));
  EXPECT_EQ(widgets.titles(), (Titles{{simMs(2140), std::string(texts::kTitleClickingStarted)}}));
}

// A second start while the program runs: it opens no panel, shows no notice,
// registers no hotkey and ends with 0 at once, having brought the running
// panel to the front, restored if the user had minimized it.
TEST(RunProgram, ASecondStartBringsTheRunningPanelToTheFrontAndEnds) {
  for (const bool minimized : {false, true}) {
    SCOPED_TRACE(minimized ? "the running panel minimized" : "the running panel shown");
    SimDesktop desktop;
    SimPanel first(desktop);
    SimPanel second(desktop);
    const WindowHandle inFront = desktop.openWindow("another program", {400, 300, 600, 400});
    desktop.bringToFront(inFront);
    int secondResult = -1;
    SimTime secondEndedAt = 0;
    desktop.clock().post(simMs(3000), [&] {
      desktop.window(first.window()).minimized = minimized;
      secondResult = runProgram(desktop, second);
      secondEndedAt = desktop.clock().now();
    });
    // A second start that ran a panel of its own would wait for it to close.
    desktop.clock().post(simMs(3500), [&] {
      if (second.window() != 0) second.close();
    });
    desktop.clock().post(simMs(4000), [&] { first.close(); });

    EXPECT_EQ(runProgram(desktop, first), 0);

    EXPECT_EQ(secondResult, 0);
    EXPECT_EQ(secondEndedAt, simMs(3000));
    EXPECT_EQ(second.window(), 0u) << "the second start opened a panel";
    EXPECT_EQ(desktop.foregroundWindow(), first.window());
    EXPECT_FALSE(desktop.window(first.window()).minimized);
    // The first start's notice and hotkey only, and no input at all.
    EXPECT_EQ(desktop.messageBoxes().size(), 1u);
    EXPECT_EQ(desktop.registeredHotkeys(),
              (std::vector<std::pair<WindowHandle, std::int32_t>>{{first.window(), 33001}}));
    EXPECT_EQ(desktop.events(), std::vector<SimEvent>{});
  }
}

// Whether a start runs its own panel follows from what the claim of the
// session's name answers.
TEST(RunProgram, RunsItsOwnPanelUnlessAnotherStartHoldsTheSessionsName) {
  enum class Claim { free, heldElsewhere, refused };
  const struct {
    Claim claim;
    bool runs;
  } cases[] = {{Claim::free, true}, {Claim::heldElsewhere, false}, {Claim::refused, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.claim));
    SimDesktop desktop;
    if (c.claim == Claim::heldElsewhere) desktop.holdNameElsewhere(std::string(kSessionName));
    if (c.claim == Claim::refused) desktop.refuseNameClaims();
    SimPanel widgets(desktop);
    desktop.clock().post(simMs(3000), [&] { widgets.close(); });

    EXPECT_EQ(runProgram(desktop, widgets), 0);

    EXPECT_EQ(widgets.window() != 0, c.runs);
    ASSERT_EQ(desktop.messageBoxes().size(), 1u);
    EXPECT_EQ(desktop.messageBoxes()[0].text, c.runs ? texts::kNoticeText : texts::kNoticeNoPanel);
    EXPECT_EQ(desktop.foregroundWindow(), 0u);
  }
}

// The name held by a program whose panel is not up: it may be opening it or
// have closed it and be ending. The second start looks again every 100 ms;
// after 3 s with neither a panel nor the name, a notice says so and stays
// until the user closes it.
TEST(RunProgram, ASecondStartWaitsThreeSecondsForThePanelOrTheNameThenSaysItFoundNeither) {
  enum class Meanwhile { nothing, panelOpens, programEnds };
  const struct {
    Meanwhile meanwhile;
    const char* trace;
    bool ownPanel;
    bool broughtToFront;
    std::vector<std::string> boxes;
    SimTime endsAt;
  } cases[] = {
      {Meanwhile::nothing,
       "neither",
       false,
       false,
       {std::string(texts::kNoticeNoPanel)},
       simMs(3000)},
      // Seen at the next look after it opened.
      {Meanwhile::panelOpens, "the panel opens at 1250 ms", false, true, {}, simMs(1300)},
      {Meanwhile::programEnds,
       "the other program ends at 1250 ms",
       true,
       false,
       {std::string(texts::kNoticeText)},
       simMs(6000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trace);
    SimDesktop desktop;
    desktop.holdNameElsewhere(std::string(kSessionName));
    WindowHandle runningPanel = 0;
    // The other program, in a process of its own, carries on meanwhile.
    const ThreadHandle other = desktop.startThread([&] {
      desktop.sleep(1250);
      if (c.meanwhile == Meanwhile::panelOpens) {
        runningPanel = desktop.openWindow("", {50, 50, 320, 260});
        desktop.window(runningPanel).className = kPanelClassName;
      }
      if (c.meanwhile == Meanwhile::programEnds) desktop.releaseNameElsewhere(kSessionName);
    });
    SimPanel widgets(desktop);
    desktop.clock().post(simMs(6000), [&] { widgets.close(); });

    EXPECT_EQ(runProgram(desktop, widgets), 0);
    desktop.joinThread(other);

    EXPECT_EQ(widgets.window() != 0, c.ownPanel);
    std::vector<std::string> boxes;
    for (const SimDesktop::MessageBox& box : desktop.messageBoxes()) boxes.push_back(box.text);
    EXPECT_EQ(boxes, c.boxes);
    if (c.meanwhile == Meanwhile::nothing) {
      const SimDesktop::MessageBox& notice = desktop.messageBoxes().at(0);
      EXPECT_EQ(notice.caption, texts::kDefaultNoticeCaption);
      EXPECT_EQ(notice.timeoutMs, 0u);
      EXPECT_EQ(notice.shownAt, simMs(3000));
    }
    EXPECT_EQ(desktop.foregroundWindow(), c.broughtToFront ? runningPanel : 0u);
    EXPECT_EQ(desktop.clock().now(), c.endsAt);
  }
}

}  // namespace
}  // namespace pairlink
