// Faults met from outside: the game gone mid-round, the panel closed while the
// supervisor waits, F4 hammered, and F4 held by another program.
#include "injected_input.h"
#include "microsecond_clock.h"
#include "scenario.h"
#include "texts.h"

namespace pairlink::e2e {
namespace {

using testing::waitUntil;

class Faults : public Scenario {};

TEST_F(Faults, TheGameKilledMidRoundGetsNoFurtherClickAndThePanelWorksOn) {
  start({"--board", sideBySidePairs(3), "--round"});
  panel->typeMilliseconds("100");
  const std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForRemovals(mark, 3));
  // Right after a pair, well before the next tick.
  const HWND game = sim->window();
  sim->kill();
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(game); }, 5000));
  const std::uint64_t gone = outside::microsecondsNow();
  EXPECT_TRUE(waitForTitle(kNoGameWindow, 3000)) << "title '" << panel->title() << "'";
  Sleep(1000);
  for (const RecordedPress& press : clicks->presses()) {
    EXPECT_LT(press.microseconds, gone)
        << "a press at " << press.at.x << "," << press.at.y << " after the game window had gone";
  }

  // The panel works on: the speed controls are free again and follow typing,
  // and F4 looks for the game again.
  EXPECT_TRUE(waitUntil([&] { return panel->text(Control::periodLabel) == "0"; }, 3000));
  EXPECT_TRUE(panel->enabled(Control::millisecondsEdit));
  panel->typeMilliseconds("300");
  EXPECT_EQ(panel->text(Control::secondsEdit), "0.3");
  panel->click(Control::instantButton);
  EXPECT_TRUE(waitUntil([&] { return panel->text(Control::millisecondsEdit) == "1"; }, 3000));
  pressF4();
  Sleep(1000);
  EXPECT_EQ(panel->title(), kNoGameWindow);
  EXPECT_EQ(panel->text(Control::periodLabel), "0");
}

TEST_F(Faults, ThePanelClosedWhileTheSupervisorWaitsEndsTheProgramWithinASecond) {
  // Nothing that the tool's rule takes: clicking stalls at once, and the
  // supervisor waits two seconds before it reshuffles.
  start({"--board", boardFile("ab\nba\n"), "--round"});
  const std::size_t mark = logMark();
  panel->click(Control::autoRunButton);
  ASSERT_TRUE(testing::waitUntil(
      [&] {
        return titles->firstAt(texts::kTitleReshuffleWait) != 0 ||
               titles->firstAt(texts::kTitleAwaitingReshuffle) != 0;
      },
      15000))
      << "the supervisor did not come to its wait before a reshuffle";
  titles.reset();
  const std::uint64_t closing = outside::microsecondsNow();
  EXPECT_EQ(panel->close(), 0u);
  const std::uint64_t closed = outside::microsecondsNow();
  EXPECT_LT(closed - closing, 1000000u)
      << "pairlink.exe took " << (closed - closing) / 1000 << " ms to end";
  Sleep(2500);
  EXPECT_EQ(playSince(mark).reshuffles, 0) << "a reshuffle after the panel had closed";
  for (const RecordedPress& press : clicks->presses()) EXPECT_LT(press.microseconds, closing);
}

TEST_F(Faults, FiftyQuickF4PressesLeaveAConsistentStateThatF4StillToggles) {
  start({"--board", sideBySidePairs(3), "--round"});
  panel->typeMilliseconds("250");
  for (int press = 0; press < 50; ++press) {
    pressF4();
    Sleep(10);
  }
  // Each press captures the board, so the presses take a while to be handled:
  // they have been once the title has stood still for a good while. Keep-alive
  // restarts any F4 stop within 600 ms, so by then clicking is on, and
  // everything on the panel says so.
  ASSERT_TRUE(waitUntil(
      [&] { return outside::microsecondsNow() - titles->changes().back().microseconds > 2000000; },
      30000))
      << "the title never settled";
  DWORD_PTR answered = 0;
  ASSERT_TRUE(SendMessageTimeoutA(panel->window(), WM_NULL, 0, 0, SMTO_BLOCK, 5000, &answered))
      << "the panel hangs";
  EXPECT_TRUE(panel->title() == kStarted || panel->title() == kStalled) << panel->title();
  EXPECT_EQ(panel->text(Control::periodLabel), "250");
  EXPECT_FALSE(panel->enabled(Control::millisecondsEdit));
  EXPECT_FALSE(panel->enabled(Control::speedSlider));

  panel->setChecked(Control::keepAliveCheck, false);
  ASSERT_TRUE(panel->pressF4Until(kEnded));
  EXPECT_TRUE(waitUntil([&] { return panel->text(Control::periodLabel) == "0"; }, 3000));
  EXPECT_TRUE(panel->enabled(Control::millisecondsEdit));
  const std::size_t mark = logMark();
  Sleep(1000);
  EXPECT_TRUE(playSince(mark).presses.empty());
}

TEST_F(Faults, WithF4HeldByAnotherProgramStartUpCompletesAndTheStatusBarSaysSo) {
  constexpr int kOurs = 1;
  ASSERT_TRUE(RegisterHotKey(nullptr, kOurs, 0, VK_F4));
  start({"--board", sideBySidePairs(1), "--round"});
  EXPECT_TRUE(waitUntil([&] { return panel->statusText(1) == texts::kStatusHotkeyTaken; }, 5000))
      << "status bar '" << panel->statusText(1) << "'";
  const std::size_t mark = logMark();
  pressF4();
  Sleep(1500);
  EXPECT_EQ(panel->title(), "");
  EXPECT_TRUE(playSince(mark).presses.empty());
  // F4 came to its holder.
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_HOTKEY, WM_HOTKEY, PM_REMOVE));
  EXPECT_EQ(panel->close(), 0u);
  UnregisterHotKey(nullptr, kOurs);
}

}  // namespace
}  // namespace pairlink::e2e
