/*
 * Checks key presses, delays and mouse actions by the events a simulated desktop records and by
 * the time its clock shows afterwards. Each test makes a fresh SimDesktop, whose clock starts at
 * 0, calls one input function and compares the complete event list, so an extra, absent or
 * reordered event fails. Waits come in two kinds: delay runs work that falls due while it waits,
 * and sleepMs does not. The helpers key, timer and mouse build the expected events.
 */
#include "input/input.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "sim/sim_desktop.h"

namespace pairlink {
namespace {

using Events = std::vector<SimEvent>;

constexpr std::uint16_t kVirtualKeyRight = 0x27;
constexpr std::uint16_t kScanF4 = 0x3E;
constexpr std::uint16_t kScanRight = 0x4D;
// Due times count units of 100 ns, and a negative one is relative to now: 50 ms is 500000 units.
// Simulated time uses the same unit.
constexpr std::int64_t k50Ms = -500000;
constexpr std::uint32_t kTickAtStart = 7000;

// The event carries the tick count of its moment, in milliseconds: a key sent at simMs(50) has
// 7000 + 50 = 7050. The test must set the desktop's tick count to kTickAtStart first.
SimEvent key(SimTime at, std::uint16_t vk, std::uint16_t scan, std::uint32_t flags) {
  return {at,
          KeyboardInput{vk, scan, flags, kTickAtStart + static_cast<std::uint32_t>(at / simMs(1))}};
}
SimEvent timer(SimTime at, std::int64_t dueTime) { return {at, SimTimerStart{dueTime}}; }
// The position is (0, 0), so this fits only tests that leave the cursor where it starts.
SimEvent mouse(SimTime at, std::uint32_t flags) { return {at, SimMouseEvent{flags, 0, 0}}; }

TEST(PressKey, SendsOneKeyDownAndWaits) {
  enum class Target { none, liveWindow, destroyedWindow };
  struct Case {
    const char* name;
    Target target;
    std::uint16_t key;
    bool extended;
    Events expected;
    SimTime returnsAt;
  };
  constexpr WindowHandle kWindow = 0x10010;  // the first window the sim opens
  const Case cases[] = {
      {"F4, no window",
       Target::none,
       kVirtualKeyF4,
       false,
       {key(0, kVirtualKeyF4, kScanF4, 0), timer(0, k50Ms)},
       simMs(50)},
      {"extended",
       Target::none,
       kVirtualKeyRight,
       true,
       {key(0, kVirtualKeyRight, kScanRight, kKeyExtended), timer(0, k50Ms)},
       simMs(50)},
      {"window: focus, wait, key, wait",
       Target::liveWindow,
       kVirtualKeyF4,
       false,
       {{0, SimFocus{kWindow}},
        timer(0, k50Ms),
        key(simMs(50), kVirtualKeyF4, kScanF4, 0),
        timer(simMs(50), k50Ms)},
       simMs(100)},
      {"destroyed window", Target::destroyedWindow, kVirtualKeyF4, false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimDesktop desktop;
    desktop.setTickCount(kTickAtStart);
    WindowHandle window = 0;
    if (c.target != Target::none) {
      window = desktop.openWindow("target", {600, 300, 900, 500});
      // The expected focus event names kWindow, so a different handle must stop the test here.
      ASSERT_EQ(window, kWindow);
      // The handle stays nonzero but names no window any more; the expected result is no key at
      // all, not a key sent without focus, and no wait.
      if (c.target == Target::destroyedWindow) desktop.closeWindow(window);
    }
    pressKey(desktop, window, c.key, c.extended);
    EXPECT_EQ(desktop.events(), c.expected);
    EXPECT_EQ(desktop.clock().now(), c.returnsAt);
  }
}

TEST(PressKey, AnInjectedHotkeyRunsItsNotificationInsideTheKeysWait) {
  SimDesktop desktop;
  const WindowHandle owner = desktop.openWindow("owner", {0, 0, 100, 100});
  std::optional<SimTime> notifiedAt;
  std::int32_t notifiedId = 0;
  // The handler notes the time at which it runs. It must see 0, the start of the 50 ms wait, while
  // pressKey itself returns at 50: the notification is handled during the wait and not after it.
  desktop.window(owner).onHotkey = [&](std::int32_t id) {
    notifiedAt = desktop.clock().now();
    notifiedId = id;
  };
  ASSERT_TRUE(desktop.registerHotkey(owner, 33001, 0, kVirtualKeyF4));
  pressKey(desktop, 0, kVirtualKeyF4);
  EXPECT_EQ(notifiedAt, SimTime{0});
  EXPECT_EQ(notifiedId, 33001);
  EXPECT_EQ(desktop.clock().now(), simMs(50));
}

TEST(Delay, TimerDueTimesForEveryUnit) {
  constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::min();
  constexpr SimTime kNever = std::numeric_limits<SimTime>::max();
  struct Case {
    std::int32_t amount;
    std::optional<std::int32_t> unit;
    std::optional<std::int64_t> dueTime;  // none: no timer, no wait
    SimTime returnsAt;
  };
  // The unit is a number of milliseconds unless it is one of the named constants that need special
  // treatment, such as kMicroseconds: 2 of unit 7 wait 14 ms, or 140000 units of 100 ns. The
  // largest amount in days would be about 1.9 * 10^21 units, past the 64-bit limit of about 9.2 *
  // 10^18, so it is held there instead of wrapping.
  const Case cases[] = {
      {50, std::nullopt, -500000, simMs(50)},
      {50, kMilliseconds, -500000, simMs(50)},
      {3, kMicroseconds, -30, 30},
      {2, kSeconds, -20000000, simMs(2000)},
      {2, kMinutes, -1200000000, simMs(120000)},
      {2, kHours, -72000000000, simMs(7200000)},
      {2, kDays, -1728000000000, simMs(172800000)},
      {2, 7, -140000, simMs(14)},
      {1, 1000000, -10000000000, simMs(1000000)},
      // Beyond the 64-bit range the due time holds at its end.
      {std::numeric_limits<std::int32_t>::max(), kDays, kLongest, kNever},
      {0, std::nullopt, std::nullopt, 0},
      {-5, std::nullopt, std::nullopt, 0},
      {-5, kSeconds, std::nullopt, 0},
      // A negative unit is a negative length of time: nothing to wait for.
      {5, -3, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "delay(" << c.amount << ", " << c.unit.value_or(-999) << ")");
    SimDesktop desktop;
    if (c.unit) {
      // The two calls are kept apart so that a case without a unit tests the default argument.
      delay(desktop, c.amount, *c.unit);
    } else {
      delay(desktop, c.amount);
    }
    // A wait of zero or less must not even start a timer.
    const Events expected = c.dueTime ? Events{timer(0, *c.dueTime)} : Events{};
    EXPECT_EQ(desktop.events(), expected);
    EXPECT_EQ(desktop.clock().now(), c.returnsAt);
  }
}

// When each piece of work posted at `postedAt` runs, if it runs.
struct Runs {
  std::vector<std::optional<SimTime>> at;

  // All slots exist, empty, before any work is posted. The posted work keeps a pointer to this
  // object, so it must stay where it is, and alive, for as long as the clock may run that work.
  Runs(SimDesktop& desktop, std::initializer_list<SimTime> postedAt) : at(postedAt.size()) {
    std::size_t i = 0;
    for (SimTime time : postedAt) {
      desktop.clock().post(time, [this, i, &desktop] { at[i] = desktop.clock().now(); });
      ++i;
    }
  }
};

TEST(Delay, RunsWhatFallsDueInOrderBeforeItReturns) {
  SimDesktop desktop;
  desktop.clock().advanceTo(simMs(5));
  // The clock stands at 5 ms and the delay ends at 55. Work due at 2 is already late and runs at
  // 5; work due at exactly 55 still runs before delay returns.
  Runs runs(desktop, {simMs(20), simMs(2), simMs(55), simMs(20)});
  std::vector<SimTime> ticks;
  desktop.clock().startTimer(15, [&] { ticks.push_back(desktop.clock().now()); });

  delay(desktop, 50);

  EXPECT_EQ(desktop.clock().now(), simMs(55));
  EXPECT_EQ(runs.at,
            (std::vector<std::optional<SimTime>>{simMs(20), simMs(5), simMs(55), simMs(20)}));
  // The timer's first tick comes one period after its start, 5 + 15 = 20, then every 15 ms; the
  // next, at 65, lies past the end.
  EXPECT_EQ(ticks, (std::vector<SimTime>{simMs(20), simMs(35), simMs(50)}));
}

TEST(SleepMs, BlocksWithoutDispatching) {
  SimDesktop desktop;
  Runs runs(desktop, {simMs(20)});
  sleepMs(desktop, 50);
  // The work fell due at 20 but stays queued through the sleep; it runs at 50, when
  // processPendingMessages lets it.
  EXPECT_EQ(runs.at[0], std::nullopt);
  EXPECT_EQ(desktop.clock().now(), simMs(50));

  processPendingMessages(desktop);
  EXPECT_EQ(runs.at[0], simMs(50));

  sleepMs(desktop, -1);
  EXPECT_EQ(desktop.clock().now(), simMs(50));
  // A negative time is recorded as a sleep of 0 and leaves the clock alone.
  EXPECT_EQ(desktop.events(), (Events{{0, SimSleep{50}}, {simMs(50), SimSleep{0}}}));
}

TEST(Delay, WithoutAWorkingTimerStillWaitsAtLeastTheTimeAndDispatches) {
  struct Case {
    const char* name;
    SimDesktop::TimerFault fault;
    std::uint32_t tickAtStart;
  };
  const Case cases[] = {
      {"timer cannot start", SimDesktop::TimerFault::cannotStart, 1000},
      {"wait fails", SimDesktop::TimerFault::waitFails, 1000},
      {"tick count wraps during the wait", SimDesktop::TimerFault::cannotStart, 0xFFFFFFF0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimDesktop desktop;
    desktop.setTickCount(c.tickAtStart);
    desktop.setTimerFault(c.fault);
    Runs runs(desktop, {simMs(20)});

    delay(desktop, 50);

    const SimTime returnedAt = desktop.clock().now();
    EXPECT_GE(returnedAt, simMs(50));
    EXPECT_LE(returnedAt, simMs(80));
    // An empty slot must stop the test before the next line reads its value.
    ASSERT_TRUE(runs.at[0]);
    EXPECT_LE(*runs.at[0], simMs(30));
    // It sleeps between looks, in short steps: never a spin, never a long block.
    std::size_t sleeps = 0;
    for (const SimEvent& event : desktop.events()) {
      if (const auto* sleep = std::get_if<SimSleep>(&event.action)) {
        ++sleeps;
        EXPECT_GE(sleep->ms, 1u);
        EXPECT_LE(sleep->ms, 10u);
      }
    }
    // With steps of at most 10 ms, 50 ms take at least five.
    EXPECT_GE(sleeps, 5u);
  }
}

TEST(MouseButtonAction, SendsTheEventsOfItsButtonAndAction) {
  struct Case {
    const char* name;
    std::optional<std::int32_t> button;
    std::optional<std::int32_t> action;
    std::optional<std::int32_t> holdMs;
    Events expected;
  };
  const Events leftClickHeld50 = {mouse(0, kMouseLeftDown), timer(0, k50Ms),
                                  mouse(simMs(50), kMouseLeftUp)};
  const Events leftClickAtOnce = {mouse(0, kMouseLeftDown), mouse(0, kMouseLeftUp)};
  const Case cases[] = {
      {"left click", 1, 1, std::nullopt, leftClickHeld50},
      {"all left out", std::nullopt, std::nullopt, std::nullopt, leftClickHeld50},
      {"button 0", 0, std::nullopt, std::nullopt, leftClickHeld50},
      {"action 0", 1, 0, std::nullopt, leftClickHeld50},
      {"held 0 ms", 1, 1, 0, leftClickAtOnce},
      {"held -5 ms", 1, 1, -5, leftClickAtOnce},
      {"held 20 ms",
       1,
       1,
       20,
       {mouse(0, kMouseLeftDown), timer(0, -200000), mouse(simMs(20), kMouseLeftUp)}},
      {"right double click",
       2,
       2,
       std::nullopt,
       {mouse(0, kMouseRightDown), timer(0, k50Ms), mouse(simMs(50), kMouseRightUp),
        timer(simMs(50), -4300000), mouse(simMs(480), kMouseRightDown), timer(simMs(480), k50Ms),
        mouse(simMs(530), kMouseRightUp)}},
      {"middle down only", 3, 3, std::nullopt, {mouse(0, kMouseMiddleDown)}},
      {"middle up only", 3, 4, std::nullopt, {mouse(0, kMouseMiddleUp)}},
      {"unknown button", 5, 1, std::nullopt, {}},
      {"negative button", -1, 1, std::nullopt, {}},
      {"unknown action", 1, 9, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimDesktop desktop;
    desktop.setDoubleClickTime(430);
    // Each branch leaves out one more trailing argument, so the defaults themselves are tested. A
    // case with a later argument but no button would pass 0, which acts as the left button.
    if (c.holdMs) {
      mouseButtonAction(desktop, c.button.value_or(0), c.action.value_or(0), *c.holdMs);
    } else if (c.action) {
      mouseButtonAction(desktop, c.button.value_or(0), *c.action);
    } else if (c.button) {
      mouseButtonAction(desktop, *c.button);
    } else {
      mouseButtonAction(desktop);
    }
    EXPECT_EQ(desktop.events(), c.expected);
    // The call must return with its last event: nothing is waited for after the final release.
    const SimTime lastEvent = c.expected.empty() ? 0 : c.expected.back().time;
    EXPECT_EQ(desktop.clock().now(), lastEvent);
  }
}

TEST(MoveCursorToClientPoint, AddsTheClientOriginOfTheWindow) {
  SimDesktop desktop;
  const WindowHandle window = desktop.openWindow("game", {200, 100, 1000, 700}, {4, 23});
  const WindowHandle closed = desktop.openWindow("closed", {300, 300, 400, 400});
  desktop.closeWindow(closed);
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

  // Window 0 means that the point is already in screen coordinates.
  moveCursorToClientPoint(desktop, 0, 647, 563);
  // The client origin is (200 + 4, 100 + 23) = (204, 123), so (652, 199) becomes (856, 322).
  // Negative points are allowed and land left of or above the client area.
  moveCursorToClientPoint(desktop, window, 652, 199);
  moveCursorToClientPoint(desktop, window, -10, -5);
  // A failed conversion leaves the origin at (0, 0).
  moveCursorToClientPoint(desktop, closed, 15, 25);
  // Both sums pass the 32-bit limit, kMax - 100 + 123 by 23, and are held at kMax instead of
  // wrapping to a negative position.
  moveCursorToClientPoint(desktop, window, kMax, kMax - 100);

  EXPECT_EQ(desktop.events(), (Events{{0, SimCursorMove{{647, 563}}},
                                      {0, SimCursorMove{{856, 322}}},
                                      {0, SimCursorMove{{194, 118}}},
                                      {0, SimCursorMove{{15, 25}}},
                                      {0, SimCursorMove{{kMax, kMax}}}}));
  EXPECT_EQ(desktop.cursor(), (Point{kMax, kMax}));
}

TEST(ClickAtPoint, MovesAndClicksAtOnce) {
  SimDesktop desktop;
  clickAtPoint(desktop, 100, 200);
  // Press and release share time 0 with no timer between them, unlike mouseButtonAction, which
  // holds for 50 ms by default.
  EXPECT_EQ(desktop.events(), (Events{{0, SimCursorMove{{100, 200}}},
                                      {0, SimMouseEvent{kMouseLeftDown, 100, 200}},
                                      {0, SimMouseEvent{kMouseLeftUp, 100, 200}}}));
  EXPECT_EQ(desktop.clock().now(), 0);
}

}  // namespace
}  // namespace pairlink
