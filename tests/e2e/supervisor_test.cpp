// The supervisor started with the panel's button: it presses the game's ready
// button, plays the round, reshuffles a board that stalls, and ends.
#include "scenario.h"
#include "texts.h"

namespace pairlink::e2e {
namespace {

using testing::waitUntil;

// The client points the tool clicks for the ready button and for a reshuffle.
constexpr POINT kReadyClientPoint{647, 563};
constexpr POINT kReshuffleClientPoint{652, 199};

class Supervisor : public Scenario {};

// The board read afresh after the reshuffle may be cleared within the 5 s the
// supervisor waits after its click: the end of the round is told after that
// wait and the F4 that ends it.
constexpr int kRoundEndToldWithinMs = 5000 + 5000;

// Whether `wanted` appear in `seen` in this order, others between them.
bool inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& wanted) {
  std::size_t next = 0;
  for (const std::string& title : seen) {
    if (next < wanted.size() && title == wanted[next]) ++next;
  }
  return next == wanted.size();
}

std::string joined(const std::vector<std::string>& titles) {
  std::string text;
  for (const std::string& title : titles) text += "'" + title + "' ";
  return text;
}

TEST_F(Supervisor, PressesReadyPlaysReshufflesAStallFinishesAndStopEndsIt) {
  start({"--board", boardFile(kStallingBoard), "--seed", "1", "--pause", "600000"});
  panel->typeMilliseconds("200");
  const std::size_t mark = logMark();
  panel->click(Control::autoRunButton);
  EXPECT_TRUE(waitUntil([&] { return panel->text(Control::autoRunButton) == kAutoRunStop; }, 3000));
  ASSERT_TRUE(
      sim->log().waitFor([](const std::string& l) { return l == "screen over"; }, mark, 40000));
  ASSERT_TRUE(waitForTitle(kNoRound, kRoundEndToldWithinMs))
      << "title '" << panel->title() << "' status '" << panel->statusText(1) << "'";

  const Play play = playSince(mark);
  ASSERT_FALSE(play.presses.empty());
  const POINT ready = sim->clientPoint(kReadyClientPoint.x, kReadyClientPoint.y);
  EXPECT_EQ(play.presses.front().screen.x, ready.x);
  EXPECT_EQ(play.presses.front().screen.y, ready.y);
  EXPECT_EQ(play.reshuffles, 1);
  const POINT reshuffle = sim->clientPoint(kReshuffleClientPoint.x, kReshuffleClientPoint.y);
  int reshufflePresses = 0;
  for (const PressLine& press : play.presses) {
    reshufflePresses += press.screen.x == reshuffle.x && press.screen.y == reshuffle.y;
  }
  EXPECT_EQ(reshufflePresses, 1);
  EXPECT_EQ(play.removals,
            (std::vector<std::string>{"5,5 6,5", "7,5 8,5", "11,8 12,8", "1,1 2,1", "1,2 2,2"}));
  // The ready button and the reshuffle point besides the tiles, nothing else.
  EXPECT_EQ(play.presses.size(), 2 + 2 * play.removals.size());
  EXPECT_TRUE(inOrder(titles->titles(), {kReady, kStarted, kStalled, kEnded, kStarted, kNoRound}))
      << joined(titles->titles());

  // 停止 ends it within a pass; no round is under way.
  panel->click(Control::autoRunButton);
  EXPECT_TRUE(
      waitUntil([&] { return panel->text(Control::autoRunButton) == kAutoRunStart; }, 3000));
  Sleep(1000);
  const std::size_t afterStop = logMark();
  Sleep(1000);
  EXPECT_TRUE(playSince(afterStop).presses.empty());
  EXPECT_TRUE(panel->enabled(Control::millisecondsEdit));
  EXPECT_TRUE(panel->enabled(Control::captureButton));
}

// Another process holds F4 (a second RegisterHotKey(F4) fails with 1409): the
// user's key does nothing for the tool, but unattended play presses ready,
// clicks, reshuffles and restarts clicking all the same.
TEST_F(Supervisor, WithF4HeldByAnotherProcessItPlaysTheRoundUnattended) {
  constexpr int kTheirs = 1;
  ASSERT_TRUE(RegisterHotKey(nullptr, kTheirs, 0, VK_F4));
  start({"--board", boardFile(kStallingBoard), "--seed", "1", "--pause", "600000"});
  ASSERT_TRUE(waitUntil([&] { return panel->statusText(1) == texts::kStatusHotkeyTaken; }, 5000))
      << "status bar '" << panel->statusText(1) << "'";
  panel->typeMilliseconds("200");
  const std::size_t mark = logMark();
  panel->click(Control::autoRunButton);
  ASSERT_TRUE(
      sim->log().waitFor([](const std::string& l) { return l == "screen over"; }, mark, 40000));
  ASSERT_TRUE(waitForTitle(kNoRound, kRoundEndToldWithinMs))
      << "title '" << panel->title() << "' status '" << panel->statusText(1) << "'";

  const Play play = playSince(mark);
  EXPECT_EQ(play.reshuffles, 1);
  EXPECT_EQ(play.removals,
            (std::vector<std::string>{"5,5 6,5", "7,5 8,5", "11,8 12,8", "1,1 2,1", "1,2 2,2"}));
  EXPECT_EQ(play.presses.size(), 2 + 2 * play.removals.size());
  // The reshuffle's F4 ended clicking and the keep-alive's started it again.
  EXPECT_TRUE(inOrder(titles->titles(), {kReady, kStarted, kStalled, kEnded, kStarted, kNoRound}))
      << joined(titles->titles());
  // No F4 of the tool's reached the holder.
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_HOTKEY, WM_HOTKEY, PM_REMOVE));
  panel->click(Control::autoRunButton);
  EXPECT_TRUE(
      waitUntil([&] { return panel->text(Control::autoRunButton) == kAutoRunStart; }, 3000));
  EXPECT_EQ(panel->close(), 0u);
  UnregisterHotKey(nullptr, kTheirs);
}

TEST_F(Supervisor, WithStopWhenClearedItEndsAfterTheRound) {
  start({"--board", boardFile("\n\n....ccdd\n\n..........ee\n"), "--pause", "600000"});
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->typeMilliseconds("200");
  const std::size_t mark = logMark();
  panel->click(Control::autoRunButton);
  ASSERT_TRUE(
      sim->log().waitFor([](const std::string& l) { return l == "screen over"; }, mark, 30000));
  EXPECT_TRUE(waitUntil([&] { return panel->text(Control::autoRunButton) == kAutoRunStart; }, 5000))
      << "the supervisor did not end by itself";
  EXPECT_EQ(panel->title(), "");
  EXPECT_TRUE(waitUntil([&] { return panel->text(Control::periodLabel) == "0"; }, 3000))
      << "clicking goes on";
  // The pair step's own stop may come before the supervisor's, or not at all.
  EXPECT_TRUE(inOrder(titles->titles(), {kReady, kStarted, ""})) << joined(titles->titles());
  const Play play = playSince(mark);
  EXPECT_EQ(play.removals, (std::vector<std::string>{"5,3 6,3", "7,3 8,3", "11,5 12,5"}));
  EXPECT_EQ(play.presses.size(), 7u);
}

}  // namespace
}  // namespace pairlink::e2e
