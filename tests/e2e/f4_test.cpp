// F4 and the speed controls, played against the simulator: the clicks, their
// order and places, their pace, the keep-alive, a game window that moves, and
// F4 between rounds.
#include <algorithm>
#include <cstdio>
#include <map>
#include <span>

#include "figures.h"
#include "injected_input.h"
#include "microsecond_clock.h"
#include "scenario.h"
#include "texts.h"

namespace pairlink::e2e {
namespace {

using testing::waitUntil;

class F4 : public Scenario {
 protected:
  // Starts clicking, waits for `pairs` pairs and stops clicking; the presses.
  std::vector<PressLine> clickPairs(std::size_t pairs, const std::string& periodText) {
    const std::size_t mark = logMark();
    EXPECT_TRUE(panel->pressF4Until(kStarted));
    EXPECT_TRUE(waitForRemovals(mark, pairs, 30000));
    EXPECT_EQ(panel->text(Control::periodLabel), periodText) << "the watchdog shows the period";
    EXPECT_TRUE(panel->pressF4Until(kEnded));
    return playSince(mark).presses;
  }
};

// The presses of the pairs, each "X,Y cell=C,R" at the tool's click point.
std::vector<std::string> expectedPresses(const Simulator& sim, std::span<const CellPair> pairs) {
  std::vector<std::string> presses;
  for (const CellPair& pair : pairs) {
    for (const CellPos cell : {pair.first, pair.second}) {
      const POINT at = sim.tilePoint(cell);
      presses.push_back(std::to_string(at.x) + "," + std::to_string(at.y) +
                        " cell=" + std::to_string(cell.column) + "," + std::to_string(cell.row));
    }
  }
  return presses;
}

std::vector<std::string> pressTexts(const Play& play) {
  std::vector<std::string> presses;
  for (const PressLine& press : play.presses) {
    presses.push_back(std::to_string(press.screen.x) + "," + std::to_string(press.screen.y) +
                      " cell=" + press.cell);
  }
  return presses;
}

TEST_F(F4, ClearsABoardWithExactlyTheExpectedClicksThenStops) {
  start({"--board", boardFile(kSevenPairs), "--round"});
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->typeMilliseconds("150");
  const std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  EXPECT_FALSE(panel->enabled(Control::millisecondsEdit));
  ASSERT_TRUE(waitForTitle(kStopped, 15000)) << "title '" << panel->title() << "'";

  const Play play = playSince(mark);
  std::vector<std::string> expectedRemovals;
  for (const CellPair& pair : kSevenPairsInOrder) expectedRemovals.push_back(removalText(pair));
  EXPECT_EQ(pressTexts(play), expectedPresses(*sim, kSevenPairsInOrder));
  // The desktop saw the same presses, and no other.
  EXPECT_EQ(clicks->presses().size(), play.presses.size());
  EXPECT_EQ(play.removals, expectedRemovals);
  EXPECT_TRUE(play.over) << "the game's board did not empty";
  const Board left = sim->board();
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    EXPECT_EQ(left.cell(index).type, 0) << "cell " << index;
  }
  EXPECT_EQ(titles->titles(), (std::vector<std::string>{"", kStarted, kStopped}));
  EXPECT_TRUE(panel->enabled(Control::millisecondsEdit));
  EXPECT_TRUE(panel->enabled(Control::speedSlider));
}

// Three pairs whose paths run through empty cells: read as tiles, those cells
// would wall every pair in.
constexpr std::string_view kPairsAcrossEmptyCells =
    "a.a.b.b\n"
    "c.....c\n";
const CellPair kPairsAcrossEmptyCellsInOrder[] = {
    {{1, 1}, {3, 1}}, {{5, 1}, {7, 1}}, {{1, 2}, {7, 2}}};

// The ready screen shows one colour where the board stands, not the look of a
// round's empty cells: F4 there reads no tile. The round after it is read
// afresh: its empty cells are empty, whatever that screen showed.
TEST_F(F4, BetweenRoundsOnAOneColourScreenLeavesTheNextRoundReadRight) {
  start({"--board", boardFile(kPairsAcrossEmptyCells), "--between", "6080A0"});
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->typeMilliseconds("150");
  ASSERT_TRUE(panel->pressF4Until(kStopped)) << "title '" << panel->title() << "'";
  EXPECT_TRUE(clicks->presses().empty()) << "a press on the ready screen";

  const std::vector<std::string> ready = sim->press(sim->clientPoint(647, 563), true).outcome;
  ASSERT_NE(std::ranges::find(ready, "screen round"), ready.end()) << "no round began";
  const std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  EXPECT_TRUE(waitForTitle(kStopped, 15000)) << "title '" << panel->title() << "'";

  const Play play = playSince(mark);
  EXPECT_EQ(pressTexts(play), expectedPresses(*sim, kPairsAcrossEmptyCellsInOrder));
  std::vector<std::string> removals;
  for (const CellPair& pair : kPairsAcrossEmptyCellsInOrder) removals.push_back(removalText(pair));
  EXPECT_EQ(play.removals, removals);
  EXPECT_TRUE(play.over) << "the game's board did not empty";
  EXPECT_EQ(clicks->presses().size(), play.presses.size());
  EXPECT_EQ(panel->statusText(1), std::string(texts::kStatusContact))
      << "the round's good reading leaves no hint standing";
}

TEST_F(F4, ClicksAPairPerPeriodSetWithTheSliderOrTheEditBox) {
  start({"--board", sideBySidePairs(3), "--round"});
  panel->setChecked(Control::keepAliveCheck, false);
  struct Case {
    const char* how;
    double periodMs;
    std::size_t pairs;
    const char* seconds;
  } cases[] = {{"slider", 250, 13, "0.25"}, {"edit box", 1000, 7, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const std::string period = std::to_string(static_cast<int>(c.periodMs));
    if (std::string(c.how) == "slider") {
      panel->slideTo(static_cast<int>(c.periodMs));
    } else {
      panel->typeMilliseconds(period);
    }
    EXPECT_EQ(panel->text(Control::secondsEdit), c.seconds);
    const std::vector<double> intervals = pairIntervalsMs(clickPairs(c.pairs, period));
    ASSERT_GE(intervals.size(), c.pairs - 2);
    // Loose bounds: they tell one period from another, not how precise it is.
    const double median = medianOf(intervals);
    EXPECT_GT(median, c.periodMs * 0.8);
    EXPECT_LT(median, c.periodMs * 1.5);
    reportFigure("per pair at " + period + " ms (" + c.how + ")",
                 intervalFigure(intervals, c.periodMs));
  }
}

TEST_F(F4, KeepAliveRestartsClickingOnAFreshCaptureAndUncheckedItStaysOff) {
  start({"--board", sideBySidePairs(3), "--round"});
  panel->typeMilliseconds("250");
  std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForRemovals(mark, 2));
  const std::uint64_t stopped = outside::microsecondsNow();
  ASSERT_TRUE(panel->pressF4Until(kEnded));
  ASSERT_TRUE(waitForTitle(kStarted, 3000)) << "the watchdog did not start clicking again";
  const std::uint64_t restarted = titles->firstAt(kStarted, stopped);
  EXPECT_LT(restarted - stopped, 1500000u) << "the watchdog ticks every 600 ms";
  mark = logMark();
  ASSERT_TRUE(waitForRemovals(mark, 1));

  // Unchecked, an F4 stop lasts.
  panel->setChecked(Control::keepAliveCheck, false);
  ASSERT_TRUE(panel->pressF4Until(kEnded));
  mark = logMark();
  Sleep(1500);
  EXPECT_EQ(playSince(mark).presses.size(), 0u);
  EXPECT_EQ(panel->title(), kEnded);

  // The game's board changes while clicking is off: the next pair, the first
  // one in reading order, goes by the driver's hand.
  const Board before = sim->board();
  CellPos first{};
  for (std::int32_t index = 1; index <= Board::kCellCount && first.column == 0; ++index) {
    if (before.cell(index).type != 0) first = Board::positionOf(index);
  }
  const CellPos second{first.column + 1, first.row};
  sim->press(sim->tilePoint(first));
  EXPECT_EQ(sim->press(sim->tilePoint(second)).outcome,
            std::vector<std::string>{"remove " + removalText({first, second})});

  // Checked again, the watchdog's F4 reads the board anew: the tool's next
  // pair is the one after, not the pair that has gone.
  mark = logMark();
  panel->setChecked(Control::keepAliveCheck, true);
  ASSERT_TRUE(waitForTitle(kStarted, 3000));
  ASSERT_TRUE(waitForRemovals(mark, 1));
  const Play play = playSince(mark);
  const CellPos next =
      second.column + 2 <= 18 ? CellPos{second.column + 1, second.row} : CellPos{1, second.row + 1};
  ASSERT_GE(play.presses.size(), 2u);
  EXPECT_EQ(play.presses[0].cell, std::to_string(next.column) + "," + std::to_string(next.row));
  EXPECT_EQ(play.removals.front(), removalText({next, {next.column + 1, next.row}}));
}

TEST_F(F4, EveryClickLandsWhereTheGameWindowIsNow) {
  start({"--board", sideBySidePairs(3), "--round", "--rect", "324", "10", "700", "640"});
  panel->setChecked(Control::keepAliveCheck, false);
  panel->typeMilliseconds("250");
  const std::size_t mark = logMark();
  const auto moveTo = [&](int x, int y) {
    SetWindowPos(sim->window(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT r = sim->rect();
    EXPECT_EQ(r.left, x);
    EXPECT_EQ(r.top, y);
  };
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForRemovals(mark, 3));
  // Right after a pair, well before the next tick.
  moveTo(322, 60);
  ASSERT_TRUE(waitForRemovals(mark, 6));
  ASSERT_TRUE(panel->pressF4Until(kEnded));
  moveTo(320, 120);
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForRemovals(mark, 9));
  ASSERT_TRUE(panel->pressF4Until(kEnded));

  const Play play = playSince(mark);
  ASSERT_GE(play.presses.size(), 18u);
  std::map<int, int> pressesByTop;
  for (const PressLine& press : play.presses) {
    CellPos cell{};
    ASSERT_EQ(std::sscanf(press.cell.c_str(), "%d,%d", &cell.column, &cell.row), 2) << press.cell;
    // The simulator gives the press relative to its window where it stands.
    EXPECT_EQ(press.window.x, 31 * cell.column - 2);
    EXPECT_EQ(press.window.y, 34 * cell.row + 163);
    EXPECT_EQ(press.screen.x - press.window.x, press.screen.y - press.window.y == 10   ? 324
                                               : press.screen.y - press.window.y == 60 ? 322
                                                                                       : 320);
    ++pressesByTop[press.screen.y - press.window.y];
  }
  EXPECT_EQ(pressesByTop.size(), 3u);
  for (const int top : {10, 60, 120}) EXPECT_GE(pressesByTop[top], 2) << "top " << top;
  EXPECT_EQ(play.removals.size() * 2, play.presses.size()) << "every pair clicked was removed";
}

}  // namespace
}  // namespace pairlink::e2e
