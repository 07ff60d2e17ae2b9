#include "sim/sim_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace pairlink {
namespace {

TEST(SimClock, RunsDueWorkEarliestFirstAndTiesInQueueOrder) {
  SimClock clock;
  std::string order;
  clock.post(simMs(30), [&] { order += 'c'; });
  clock.post(simMs(10), [&] {
    order += 'a';
    // Work runs at the dispatch's time; what it queues for then runs in the
    // same dispatch, after what was queued before it.
    clock.post(clock.now(), [&] { order += 'x'; });
  });
  clock.post(simMs(10), [&] { order += 'b'; });
  clock.post(simMs(31), [&] { order += 'd'; });

  EXPECT_EQ(clock.nextDue(), simMs(10));
  clock.runDue();
  EXPECT_EQ(order, "");
  clock.advanceTo(simMs(30));
  clock.runDue();
  EXPECT_EQ(order, "abcx");
  EXPECT_EQ(clock.nextDue(), simMs(31));
}

TEST(SimClock, TimersTickOncePerDispatchAndRestartOnANewPeriod) {
  SimClock clock;
  std::vector<SimTime> ticks;
  const SimClock::TimerId timer = clock.startTimer(20, [&] { ticks.push_back(clock.now()); });

  clock.advanceTo(simMs(20));
  clock.runDue();
  // Several periods pass without a dispatch: one tick, the next a period later.
  clock.advanceTo(simMs(95));
  clock.runDue();
  EXPECT_EQ(clock.nextDue(), simMs(115));

  clock.setTimerPeriod(timer, 50);
  EXPECT_EQ(clock.nextDue(), simMs(145));
  clock.setTimerPeriod(timer, 0);
  EXPECT_EQ(clock.nextDue(), std::nullopt);
  clock.advanceTo(simMs(1000));
  clock.runDue();
  EXPECT_EQ(ticks, (std::vector<SimTime>{simMs(20), simMs(95)}));
}

TEST(SimClock, NeverGoesBack) {
  SimClock clock;
  clock.advanceTo(simMs(40));
  clock.advanceTo(simMs(10));
  EXPECT_EQ(clock.now(), simMs(40));
}

}  // namespace
}  // namespace pairlink
