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
// Its passes begin every 240 ms from 500 ms (two 20 ms captures, then the
// 200 ms pause): the one at 2180 ms is the first after the notice, and its
// F4 goes out when its captures have shown the round, at 2220 ms. Clicking
// starts after F4's own 20 ms capture.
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
    if (std::holds_alternative<SimHotkeyPost>(event.action)) hotkeys.push_back(event);
  }
  EXPECT_EQ(hotkeys, (std::vector<SimEvent>{
                         {simMs(2220), SimHotkeyPost{widgets.window(), HotkeyRegistrar::kFirstId, 0,
                                                     kVirtualKeyF4}}}));
  EXPECT_EQ(widgets.titles(), (Titles{{simMs(2240), std::string(texts::kTitleClickingStarted)}}));
}

}  // namespace
}  // namespace pairlink
