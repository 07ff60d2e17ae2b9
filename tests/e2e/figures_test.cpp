// Figures measured under Wine, printed for scripts/e2e-figures: F4's start
// path, to the first press as the driver's hook sees it, and the pace of
// "秒杀" from the simulator's log.
#include "figures.h"

#include <cstdio>

#include "injected_input.h"
#include "microsecond_clock.h"
#include "scenario.h"
#include "texts.h"

namespace pairlink::e2e {
namespace {

using testing::waitUntil;

class Figures : public Scenario {};

TEST_F(Figures, F4ToTheFirstClickTakesThePeriodAndTheStartPath) {
  start({"--board", sideBySidePairs(3), "--round"});
  panel->setChecked(Control::keepAliveCheck, false);
  constexpr double kPeriodMs = 100;
  panel->typeMilliseconds("100");
  // The first click counts from when the tool's press entered the input
  // stream: the driver's low-level hook sees it there first. What follows is
  // not the tool's: under Wine the tool's press waits for the driver's hook
  // to answer before any window gets it, and then the simulator takes it
  // from its queue; that part is printed on its own.
  std::vector<double> startPathsMs;
  std::vector<double> toSimulatorMs;
  // Where that goes: from F4 to the title that says clicking started, read
  // every millisecond or so, and from the title to the first press.
  std::vector<double> toTitleMs;
  std::vector<double> titleToPressMs;
  for (int start = 0; start < 9; ++start) {
    const std::size_t mark = logMark();
    const std::uint64_t pressed = outside::microsecondsNow();
    pressF4();
    ASSERT_TRUE(waitForRemovals(mark, 1, 5000));
    const PressLine first = playSince(mark).presses.front();
    const std::uint64_t clicked = clicks->firstPressSince(pressed);
    ASSERT_NE(clicked, 0u) << "the simulator took a press that the hook never saw";
    const std::uint64_t titled = titles->firstAt(kStarted, pressed);
    ASSERT_TRUE(panel->pressF4Until(kEnded));
    startPathsMs.push_back(static_cast<double>(clicked - pressed) / 1000.0 - kPeriodMs);
    toSimulatorMs.push_back(static_cast<double>(first.microseconds - clicked) / 1000.0);
    if (titled != 0) {
      toTitleMs.push_back(static_cast<double>(titled - pressed) / 1000.0);
      titleToPressMs.push_back(static_cast<double>(clicked - titled) / 1000.0 - kPeriodMs);
    }
    Sleep(150);
  }
  const double median = medianOf(startPathsMs);
  EXPECT_LT(median, 1000.0) << "F4 took a second or more to start clicking";
  double worst = 0;
  for (const double ms : startPathsMs) worst = std::max(worst, ms);
  char text[320];
  std::snprintf(text, sizeof text,
                "median %.1f ms, worst %.1f ms over %zu starts at %.0f ms, to the press entering "
                "the input stream (median %.1f ms to the title, %.1f ms from it to the first "
                "press less the period; the simulator had the press a median %.1f ms later)",
                median, worst, startPathsMs.size(), kPeriodMs, medianOf(toTitleMs),
                medianOf(titleToPressMs), medianOf(toSimulatorMs));
  reportFigure("F4 to the first click, less the period", text);
}

TEST_F(Figures, InstantClearsABoardAtTheTimersPace) {
  start({"--board", sideBySidePairs(5), "--round"});
  // With this box checked the run ends by itself once the board is cleared, which the wait for
  // kStopped below relies on.
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->click(Control::instantButton);
  // F4 has to wait until the new pace shows, or the run could start at the old one.
  ASSERT_TRUE(waitUntil([&] { return panel->text(Control::millisecondsEdit) == "1"; }, 3000));
  const std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForTitle(kStopped, 20000)) << "title '" << panel->title() << "'";
  const Play play = playSince(mark);
  // Two whole pairs at least, so that the time span below runs between two different pairs and is
  // not a division by zero.
  ASSERT_GE(play.presses.size(), 4u);
  // From the first pair's first press to the last pair's first press. With 90 presses that is
  // index 0 to index 88, which spans 44 intervals, hence the "- 1" below; 4.4 seconds would give
  // 10 pairs per second.
  const double seconds = static_cast<double>(play.presses[play.presses.size() - 2].microseconds -
                                             play.presses.front().microseconds) /
                         1e6;
  const double pairsPerSecond = static_cast<double>(play.presses.size() / 2 - 1) / seconds;
  EXPECT_GT(pairsPerSecond, 5.0);
  // Where a pair's time goes: its own two presses, and from its second press
  // to the next pair's first.
  std::vector<double> withinPairsMs;
  std::vector<double> betweenPairsMs;
  for (std::size_t i = 1; i < play.presses.size(); ++i) {
    const double ms =
        static_cast<double>(play.presses[i].microseconds - play.presses[i - 1].microseconds) /
        1000.0;
    (i % 2 ? withinPairsMs : betweenPairsMs).push_back(ms);
  }
  char text[200];
  std::snprintf(text, sizeof text,
                "%.1f pairs per second (median %.1f ms within a pair, %.1f ms to the next); %zu "
                "of 45 pairs removed",
                pairsPerSecond, medianOf(withinPairsMs), medianOf(betweenPairsMs),
                play.removals.size());
  reportFigure("秒杀 (1 ms per pair)", text);
}

}  // namespace
}  // namespace pairlink::e2e
