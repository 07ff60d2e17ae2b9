/*
 * Drives the panel's handlers on a simulated desktop and compares what they leave behind: injected
 * events, window titles, the click timer's period, the status bar and the board that was read. F4
 * toggles clicking; starting it reads the game's picture, and each tick of the click timer then
 * tries one pair. A watchdog ticks every 600 ms on the same simulated clock and may post the F4
 * that restarts clicking. Expected times therefore follow from the moment of the F4 plus the
 * period shown, 1000 ms unless a test changes it.
 */
#include "app/panel_handlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game_screen.h"
#include "input/input.h"
#include "panel_rig.h"
#include "texts.h"

namespace pairlink {
namespace {

using Events = std::vector<SimEvent>;
using Titles = std::vector<SimPanel::TitleChange>;
using testing::cellClickPoint;
using testing::PanelRig;

// speedControlsEnabled() reports in this order, and kAllEnabled and kAllDisabled must hold as many
// entries as this array.
constexpr Control kSpeedControls[] = {Control::instantButton, Control::secondsEdit,
                                      Control::millisecondsEdit, Control::speedSlider};

// An injected F4 key-down at `at` and the 50 ms wait after it.
Events f4(SimTime at) {
  // The key event carries its time in whole milliseconds, so simulated time is divided by one
  // millisecond: an F4 at simMs(1500) has tick 1500.
  const auto tick = static_cast<std::uint32_t>(at / simMs(1));
  return {{at, KeyboardInput{kVirtualKeyF4, 0x3E, 0, tick}}, {at, SimTimerStart{-500000}}};
}

// The keep-alive's F4: the hotkey's notification posted to the panel, with
// no wait after it on the window's thread.
Events ownF4(PanelRig& rig, SimTime at) { return {{at, SimOwnHotkeyPost{rig.widgets.window()}}}; }

// The pair step's clicks on two cells of the game window at `rect`.
Events pair(SimTime at, const Rect& rect, CellPos first, CellPos second) {
  // For the rig's game window at left 340, top 60, cell {1, 1} gives the point (369, 257) and {2,
  // 1} gives (400, 257).
  const Point a = cellClickPoint(rect, first);
  const Point b = cellClickPoint(rect, second);
  // The pointer moves before each press, and the 10 ms sleep between the two clicks puts the
  // second one at `at` + 10 ms. A test that expects a pair must therefore run at least 10 ms past
  // the tick.
  return {{at, SimCursorMove{a}},
          {at, SimMouseEvent{kMouseLeftDown, a.x, a.y}},
          {at, SimMouseEvent{kMouseLeftUp, a.x, a.y}},
          {at, SimSleep{10}},
          {at + simMs(10), SimCursorMove{b}},
          {at + simMs(10), SimMouseEvent{kMouseLeftDown, b.x, b.y}},
          {at + simMs(10), SimMouseEvent{kMouseLeftUp, b.x, b.y}}};
}

// Tests compare the result with the desktop's whole event log, so an extra, missing or reordered
// event fails them as surely as a wrong one.
Events concat(std::initializer_list<Events> parts) {
  Events all;
  for (const Events& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<bool> speedControlsEnabled(ControlPanel& panel) {
  std::vector<bool> enabled;
  for (Control control : kSpeedControls) enabled.push_back(panel.isEnabled(control));
  return enabled;
}

const std::vector<bool> kAllEnabled(4, true);
const std::vector<bool> kAllDisabled(4, false);

// Clicking starts at 0 and ticks at 1000; the second F4 ends it at 1500. The watchdog's next tick,
// at 1800, posts the F4 that starts it again, so the next pair goes out at 2800. Running to 2810
// takes in that pair's second click.
TEST(Hotkey, StartsClickingThenEndsItAndTheWatchdogRestartsItOnAFreshCapture) {
  PanelRig rig;
  constexpr Rect kGame = PanelRig::kGameRect;
  rig.showBoard("AA");
  rig.pressF4();
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 1000);
  EXPECT_EQ(speedControlsEnabled(rig.panel), kAllDisabled);
  rig.runUntil(simMs(1500));
  // The watchdog writes this label, so the running period shows only after one of its ticks, here
  // those at 600 and 1200.
  EXPECT_EQ(rig.panel.text(Control::periodLabel), "1000");

  // The game's board changes while clicking is off: the restart reads it anew.
  rig.pressF4();
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(speedControlsEnabled(rig.panel), kAllEnabled);
  // "B.B" has its pair in columns 1 and 3, where the old board had columns 1 and 2. The click on
  // {3, 1} below thus proves that the restart used a new reading.
  rig.showBoard("B.B");
  rig.runUntil(simMs(2810));

  EXPECT_EQ(rig.desktop.events(),
            concat({f4(0), pair(simMs(1000), kGame, {1, 1}, {2, 1}), f4(simMs(1500)),
                    ownF4(rig, simMs(1800)), pair(simMs(2800), kGame, {1, 1}, {3, 1})}));
  EXPECT_EQ(rig.widgets.titles(),
            (Titles{{0, std::string(texts::kTitleClickingStarted)},
                    {simMs(1500), std::string(texts::kTitleClickingEnded)},
                    {simMs(1800), std::string(texts::kTitleClickingStarted)}}));
}

// The watchdog goes on ticking, as the label's "0" shows, but posts no F4. With the box checked,
// its tick at 600 would have restarted clicking.
TEST(Hotkey, WithKeepAliveUncheckedClickingStaysOff) {
  PanelRig rig;
  rig.showBoard("AA");
  rig.widgets.setChecked(Control::keepAliveCheck, false);
  rig.pressF4();
  rig.runUntil(simMs(100));
  rig.pressF4();
  rig.runUntil(simMs(5000));
  EXPECT_EQ(rig.desktop.events(), concat({f4(0), f4(simMs(100))}));
  EXPECT_EQ(rig.panel.title(), texts::kTitleClickingEnded);
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(rig.panel.text(Control::periodLabel), "0");
}

// The only pair goes at 1000, so the tick at 2000 is the first to find nothing. Either it ends
// clicking, or it counts a stall, sets the title "1" and keeps the timer running, which gives two
// stalls by 3000.
TEST(ClickTick, WithNoPairLeftStopsOrSignalsAStall) {
  for (bool stopWhenCleared : {true, false}) {
    SCOPED_TRACE(stopWhenCleared);
    PanelRig rig;
    rig.showBoard("AA");
    rig.widgets.setChecked(Control::stopWhenClearedCheck, stopWhenCleared);
    rig.pressF4();
    rig.runUntil(simMs(3000));
    if (stopWhenCleared) {
      // The watchdog also ticks at 2400 and 3000 with the keep-alive still checked, yet no second
      // start appears: this title, unlike the one F4 leaves, does not bring a restart.
      EXPECT_EQ(rig.widgets.titles(),
                (Titles{{0, std::string(texts::kTitleClickingStarted)},
                        {simMs(2000), std::string(texts::kTitleClickingStopped)}}));
      EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
      EXPECT_EQ(speedControlsEnabled(rig.panel), kAllEnabled);
      EXPECT_EQ(rig.state.stallCount, 0);
    } else {
      EXPECT_EQ(rig.widgets.titles(), (Titles{{0, std::string(texts::kTitleClickingStarted)},
                                              {simMs(2000), "1"},
                                              {simMs(3000), "1"}}));
      EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 1000);
      EXPECT_EQ(speedControlsEnabled(rig.panel), kAllDisabled);
      EXPECT_EQ(rig.state.stallCount, 2);
    }
  }
}

TEST(Hotkey, StartsAtTheTypedPeriod) {
  PanelRig rig;
  rig.showBoard("AA");
  rig.widgets.clearMilliseconds();
  rig.widgets.type("9999");
  rig.pressF4();
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 9999);
  // A speed change while clicking does not reach the running timer.
  rig.handlers.onInstantClicked();
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 9999);
  // The next F4 starts at the period shown then, however it was set.
  rig.pressF4();
  rig.widgets.moveSlider(900);
  rig.pressF4();
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 900);
  rig.pressF4();
  rig.widgets.clearMilliseconds();
  rig.widgets.type("5000");
  rig.pressF4();
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 5000);
}

TEST(Hotkey, AForeignIdIsIgnoredBeforeTheCapture) {
  // With `ownId` empty the rig's real registration stays, and `foreign` is unused: the test posts
  // the real id plus one instead. Otherwise `ownId` replaces the stored id and `foreign` is
  // posted, which in these cases equals it, so comparing the two ids alone is not enough to reject
  // the message.
  struct Case {
    const char* name;
    // F4's id as start-up left it; nothing for the one registered.
    std::optional<std::int32_t> ownId;
    // Another program may post any id to the panel, 0 and -1 among them.
    std::int32_t foreign;
  };
  const Case cases[] = {
      {"F4 registered, another id", std::nullopt, 0},
      {"F4 refused", 0, 0},
      {"F4 still pending, its own placeholder", kHotkeyPending, kHotkeyPending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelRig rig;
    rig.showBoard("AB");
    const std::int32_t foreign = c.ownId ? c.foreign : rig.state.hotkeyId + 1;
    if (c.ownId) rig.state.hotkeyId = *c.ownId;
    rig.desktop.postHotkey(rig.widgets.window(), foreign, 0, kVirtualKeyF4);
    rig.runFor(simMs(10));
    // A capture would have filled these two cells from "AB". Finding them empty shows that the id
    // was rejected before the picture was read, not merely before clicking started.
    EXPECT_TRUE(rig.state.board.isEmpty({1, 1}));
    EXPECT_TRUE(rig.state.board.isEmpty({2, 1}));
    EXPECT_TRUE(rig.widgets.titles().empty());
    EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
    EXPECT_EQ(speedControlsEnabled(rig.panel), kAllEnabled);
  }
}

TEST(Hotkey, WithTheGameMinimizedNeitherCapturesNorStartsClicking) {
  PanelRig rig;
  rig.showBoard("A.A");
  // The game's empty cells look unlike anything a minimized window shows.
  for (std::int32_t index = 2; index <= Board::kCellCount; ++index) {
    if (index == 3) continue;
    testing::paintPlainTile(rig.desktop.window(rig.game).picture, Board::positionOf(index),
                            0x405060);
  }
  rig.desktop.window(rig.game).minimized = true;
  rig.pressF4();
  EXPECT_EQ(rig.panel.title(), texts::kTitleGameMinimized);
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(speedControlsEnabled(rig.panel), kAllEnabled);
  EXPECT_TRUE(rig.state.board.isEmpty({1, 1}));

  // Back on the screen, the game is read as if the first F4 had never been.
  rig.desktop.window(rig.game).minimized = false;
  rig.pressF4();
  EXPECT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
  // Both tiles get type 1, because types are numbered from 1 as new pictures turn up in cell
  // order.
  EXPECT_EQ(rig.state.board.type({1, 1}), 1);
  EXPECT_TRUE(rig.state.board.isEmpty({2, 1}));
  EXPECT_EQ(rig.state.board.type({3, 1}), 1);

  // An F4 that stops clicking still stops it, and captures nothing.
  rig.showBoard("B.B");
  rig.desktop.window(rig.game).minimized = true;
  rig.pressF4();
  EXPECT_EQ(rig.panel.title(), texts::kTitleClickingEnded);
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(rig.state.board.type({1, 1}), 1);
}

TEST(Watchdog, KeepAlivePostsOurOwnHotkeyAndNoKeyEventWhetherOrNotF4IsOurs) {
  for (const bool registered : {true, false}) {
    SCOPED_TRACE(registered);
    PanelRig rig;
    rig.showBoard("AA");
    // Without a registration the stored id is 0, so the restart cannot depend on F4 being ours.
    // The user's key press is still logged as an event, which is why the log is cleared below.
    if (!registered) {
      // Another program holds F4: the user's key does nothing here.
      rig.takeF4Elsewhere();
      rig.pressF4();
      EXPECT_EQ(rig.panel.title(), "");
    }
    // This title, with the timer off, is the state the watchdog acts on. Setting it directly gives
    // both cases the same start without any earlier clicking. Running to 650 then takes in just
    // one watchdog tick.
    rig.panel.setTitle(texts::kTitleClickingEnded);
    rig.desktop.clearEvents();
    rig.runUntil(simMs(650));
    // The posted F4 starts clicking at the watchdog's tick.
    EXPECT_EQ(rig.desktop.events(), ownF4(rig, simMs(600)));
    EXPECT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
  }
}

TEST(ClickTick, SaysWhyClickingPausesAndClearsItOnceAPairIsClicked) {
  PanelRig rig;
  constexpr Rect kGame = PanelRig::kGameRect;
  rig.showBoard("AA\nBB\nCC");
  rig.panel.setWarning(StatusWarning::hotkeyTaken, texts::kStatusHotkeyTaken);
  rig.pressF4();
  const Point b = cellClickPoint(kGame, {2, 2});
  // The window covers x 400 to 450 and y 291 to 311: the click point of {2, 2} at (400, 291), but
  // none of row 1 at y 257 or row 3 at y 325. Only the B pair is blocked.
  const WindowHandle chat = rig.desktop.openWindow("chat", {b.x, b.y, b.x + 50, b.y + 20});
  // The cover must belong to a process other than the game's to count as another program's window.
  rig.desktop.window(chat).processId = 77;
  // The status bar's tooltip names every warning that holds.
  std::vector<std::string> tips;
  // `change` is captured by value because the posted callback runs after this call has returned.
  // An empty function stands for no change and must be tested first, since calling it would throw.
  const auto at = [&](SimTime time, std::function<void()> change) {
    rig.desktop.clock().post(time, [&, change] {
      if (change) change();
      tips.push_back(rig.widgets.statusTip());
    });
  };
  // Ticks at 1, 2, 3, 4 and 5 s: A clicked, B covered, B with the game
  // minimized, B and C clicked once the game is back; the status bar is read
  // half a second after each of the first four.
  at(simMs(1500), {});
  // The tooltip read here still says covered although the game has just been minimized: the
  // warning changes only at the next tick, at 3000. In the same way the reading at 3500 still says
  // minimized after the game is back.
  at(simMs(2500), [&] { rig.desktop.window(rig.game).minimized = true; });
  at(simMs(3500), [&] {
    rig.desktop.window(rig.game).minimized = false;
    rig.desktop.closeWindow(chat);
  });
  at(simMs(4500), {});
  rig.runUntil(simMs(5500));

  const std::string taken(texts::kTipHotkeyTaken);
  const std::string covered = taken + "\r\n" + std::string(texts::kTipGameCovered);
  const std::string minimized = taken + "\r\n" + std::string(texts::kTipGameMinimized);
  EXPECT_EQ(tips, (std::vector<std::string>{taken, covered, minimized, taken}));
  EXPECT_EQ(rig.desktop.events(), concat({f4(0), pair(simMs(1000), kGame, {1, 1}, {2, 1}),
                                          pair(simMs(4000), kGame, {1, 2}, {2, 2}),
                                          pair(simMs(5000), kGame, {1, 3}, {2, 3})}));
  // The pauses touch only the status bar. The title stays as the start left it, and the timer
  // keeps ticking, so clicking resumes without another F4.
  EXPECT_EQ(rig.widgets.titles(), (Titles{{0, std::string(texts::kTitleClickingStarted)}}));

  // Clicking ended while the game is covered leaves no warning of a pause.
  rig.showBoard("DD");
  // Clicking is still running, so the first F4 ends it and the second starts it on the new "DD"
  // board.
  rig.pressF4();
  rig.pressF4();
  const Point d = cellClickPoint(kGame, {1, 1});
  rig.desktop.window(rig.desktop.openWindow("chat", {d.x, d.y, d.x + 1, d.y + 1})).processId = 77;
  rig.runFor(simMs(1000));
  EXPECT_EQ(rig.widgets.statusTip(), covered);
  rig.pressF4();
  // Ending clicking removes the pause's warning and keeps the one about the hotkey, which has
  // nothing to do with clicking.
  EXPECT_EQ(rig.widgets.statusTip(), taken);
}

// Runs each pause against each way of ending clicking, nine rigs in all, so that no way out leaves
// a stale reason in the status bar.
TEST(ClickTick, SaysWhyClicksWaitAndClearsThatWhateverEndsClicking) {
  struct Pause {
    const char* name;
    std::function<void(PanelRig&)> begin;
    std::string_view status;
  };
  const Pause pauses[] = {
      {"a held button", [](PanelRig& rig) { rig.desktop.holdMouseButton(kMouseLeftDown, true); },
       texts::kStatusMouseButtonHeld},
      {"another program dragging a window",
       [](PanelRig& rig) { rig.desktop.setMouseCaptureProcessId(77); },
       texts::kStatusMouseButtonHeld},
      {"the game reaching below the screen",
       [](PanelRig& rig) { rig.desktop.setScreen(1024, PanelRig::kGameRect.top + 150, 0); },
       texts::kStatusGameOffScreen},
  };
  struct End {
    const char* name;
    std::function<void(PanelRig&)> act;
  };
  const End ends[] = {
      {"F4", [](PanelRig& rig) { rig.pressF4(); }},
      {"the supervisor stopping the timer",
       [](PanelRig& rig) { rig.panel.setTimerPeriod(PanelTimer::click, 0); }},
      {"the test button", [](PanelRig& rig) { rig.widgets.click(Control::testButton); }},
  };
  for (const Pause& pause : pauses) {
    for (const End& end : ends) {
      SCOPED_TRACE(std::string(pause.name) + ", ended by " + end.name);
      PanelRig rig;
      rig.showBoard("AA");
      rig.pressF4();
      pause.begin(rig);
      // Takes in the ticks at 1000 and 2000; both must wait, and the first must not use up the
      // pair.
      rig.runFor(simMs(2500));
      EXPECT_EQ(rig.widgets.statusText(), pause.status);
      // Nothing but F4 itself went out meanwhile.
      EXPECT_EQ(rig.desktop.events(), f4(0));
      end.act(rig);
      EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
    }
  }
}

TEST(ClickTick, ATickAfterAPressOfTheProgramsOwnReadsTheBoardAfreshAndClicksOnlyOnceItEnds) {
  PanelRig rig;
  constexpr Rect kGame = PanelRig::kGameRect;
  rig.showBoard("AA");
  rig.pressF4();
  const Point a = cellClickPoint(kGame, {1, 1});
  // A window of one pixel on the first tile's click point is enough to block the pair.
  const WindowHandle chat = rig.desktop.openWindow("chat", {a.x, a.y, a.x + 1, a.y + 1});
  rig.desktop.window(chat).processId = 77;
  rig.runFor(simMs(1500));
  ASSERT_EQ(rig.widgets.statusText(), texts::kStatusGameCovered);

  // The tick at 2 s finds a press of the program's own under way, which may
  // deal a new board: it forgets the board and reads what shows of it (the
  // cover's cell not), and tries no click while the press holds the mouse.
  {
    // The hold lasts to the end of this block, so the tick at 2 s falls inside it and the tick at
    // 3 s after it.
    const MouseTurn::Hold press = rig.state.mouseTurn.take();
    rig.state.mouseTurn.pressMade();
    rig.runFor(simMs(1000));
    EXPECT_EQ(rig.widgets.statusText(), texts::kStatusGameCovered);
    EXPECT_EQ(rig.desktop.events(), f4(0));
    EXPECT_FALSE(rig.state.board.isSeen({1, 1}));
  }

  rig.desktop.closeWindow(chat);
  rig.runFor(simMs(1000));
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
  // The tick at 2 s left {1, 1} unseen, so the tick at 3 s has to read the uncovered cell before
  // it can click the pair.
  EXPECT_EQ(rig.desktop.events(), concat({f4(0), pair(simMs(3000), kGame, {1, 1}, {2, 1})}));
}

// The milliseconds box takes at most four characters, digits and "-", and the seconds box shows
// that number divided by 1000. The slider stays within 1 to 1000: 9999 leaves it at 1000, while an
// empty box or -5 leaves it at 1.
TEST(SpeedControls, MirrorEachOther) {
  struct Case {
    const char* name;
    std::function<void(PanelRig&)> act;
    std::string milliseconds;
    std::string seconds;
    std::int32_t slider;
  };
  const Case cases[] = {
      {"at start", [](PanelRig&) {}, "1000", "1", 1000},
      {"typed 250",
       [](PanelRig& r) {
         r.widgets.clearMilliseconds();
         r.widgets.type("250");
       },
       "250", "0.25", 250},
      {"typed 9999, a fifth character refused",
       [](PanelRig& r) {
         r.widgets.clearMilliseconds();
         r.widgets.type("99999");
       },
       "9999", "9.999", 1000},
      {"a letter refused",
       [](PanelRig& r) {
         r.widgets.clearMilliseconds();
         r.widgets.type("1x2");
       },
       "12", "0.012", 12},
      {"emptied", [](PanelRig& r) { r.widgets.clearMilliseconds(); }, "", "0", 1},
      {"typed -5",
       [](PanelRig& r) {
         r.widgets.clearMilliseconds();
         r.widgets.type("-5");
       },
       "-5", "-0.005", 1},
      {"instant", [](PanelRig& r) { r.widgets.click(Control::instantButton); }, "1", "0.001", 1},
      {"slider moved to 250", [](PanelRig& r) { r.widgets.moveSlider(250); }, "250", "0.25", 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelRig rig;
    c.act(rig);
    EXPECT_EQ(rig.panel.text(Control::millisecondsEdit), c.milliseconds);
    EXPECT_EQ(rig.panel.text(Control::secondsEdit), c.seconds);
    EXPECT_EQ(rig.panel.sliderPosition(), c.slider);
  }
}

// Unlike F4, the button sets no title and leaves the speed controls enabled; it only switches the
// click timer between off and the period shown.
TEST(TestButton, TogglesThePeriodAndNothingElse) {
  PanelRig rig;
  rig.widgets.click(Control::testButton);
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 1000);
  rig.widgets.click(Control::testButton);
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_TRUE(rig.widgets.titles().empty());
  EXPECT_EQ(speedControlsEnabled(rig.panel), kAllEnabled);
}

// Running to 3000 passes several watchdog ticks, so the single F4 in the log also shows that the
// keep-alive does not retry after this title.
TEST(Hotkey, ASpeedOfZeroOrLessDoesNotStartClicking) {
  for (const char* typed : {"", "0", "-5"}) {
    SCOPED_TRACE(typed);
    PanelRig rig;
    rig.showBoard("AA");
    rig.widgets.clearMilliseconds();
    rig.widgets.type(typed);
    rig.pressF4();
    rig.runUntil(simMs(3000));
    EXPECT_EQ(rig.panel.title(), texts::kTitleSpeedInvalid);
    EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
    EXPECT_EQ(speedControlsEnabled(rig.panel), kAllEnabled);
    EXPECT_EQ(rig.desktop.events(), f4(0));
  }
}

TEST(Hotkey, WithNoGameWindowCapturesButDoesNotStartClicking) {
  PanelRig rig;
  rig.showBoard("AA");
  rig.desktop.closeWindow(rig.game);
  rig.pressF4();
  rig.runUntil(simMs(3000));
  // 0 means that no game window was found.
  EXPECT_EQ(rig.state.gameWindow, 0u);
  // The capture fell back to the screen and was classified.
  EXPECT_GT(rig.state.captureImage.width(), 0);
  EXPECT_EQ(rig.widgets.titles(), (Titles{{0, std::string(texts::kTitleNoGameWindow)}}));
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(speedControlsEnabled(rig.panel), kAllEnabled);
  EXPECT_EQ(rig.desktop.events(), f4(0));
}

TEST(ClickTick, ClicksIntoTheGameWindowWhereItIsNow) {
  PanelRig rig;
  rig.showBoard("AA\nBB");
  rig.pressF4();
  rig.runUntil(simMs(1500));
  // The same size as the rig's window, 800 by 600, at another place: {1, 2} is now clicked at (49,
  // 271) instead of (369, 291). The board read at the start stays valid, and only the window's
  // position is looked up again.
  constexpr Rect kMoved{20, 40, 820, 640};
  rig.desktop.window(rig.game).rect = kMoved;
  rig.runUntil(simMs(2010));
  EXPECT_EQ(rig.desktop.events(),
            concat({f4(0), pair(simMs(1000), PanelRig::kGameRect, {1, 1}, {2, 1}),
                    pair(simMs(2000), kMoved, {1, 2}, {2, 2})}));
}

// The window goes at 500, but the tick at 1000 is what notices. Nothing restarts clicking in the
// four seconds after that, though the watchdog keeps ticking.
TEST(ClickTick, EndsClickingWhenTheGameWindowIsGone) {
  PanelRig rig;
  rig.showBoard("AA\nBB");
  rig.pressF4();
  rig.runUntil(simMs(500));
  rig.desktop.closeWindow(rig.game);
  rig.runUntil(simMs(5000));
  EXPECT_EQ(rig.desktop.events(), f4(0));
  EXPECT_EQ(rig.widgets.titles(), (Titles{{0, std::string(texts::kTitleClickingStarted)},
                                          {simMs(1000), std::string(texts::kTitleNoGameWindow)}}));
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(speedControlsEnabled(rig.panel), kAllEnabled);
}

// Windows keeps injected input from reaching a program that runs with higher rights, so the clicks
// may have no effect. The status bar warns of that, and the start itself is the same in both
// cases.
TEST(Hotkey, StartsClickingIntoAnElevatedGameButSaysWhyNothingMayHappen) {
  for (bool gameElevated : {true, false}) {
    SCOPED_TRACE(gameElevated);
    PanelRig rig;
    rig.showBoard("AA");
    rig.desktop.startProcess(77, "kyodaiRPG.exe");
    rig.desktop.setElevation(77, gameElevated);
    rig.pressF4();
    EXPECT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
    EXPECT_EQ(rig.widgets.statusText(),
              gameElevated ? texts::kStatusGameElevated : texts::kStatusContact);
  }
}

TEST(Watchdog, ShowsThePeriodFromItsFirstTick) {
  PanelRig rig;
  // "-1" stands until the watchdog first ticks at 600; "0" then means that the click timer is off.
  EXPECT_EQ(rig.panel.text(Control::periodLabel), "-1");
  rig.runUntil(simMs(600));
  EXPECT_EQ(rig.panel.text(Control::periodLabel), "0");
}

TEST(Hotkey, SaysWhenTheBoardReadsWrongAndStartsClickingAllTheSame) {
  const auto s = [](std::string_view text) { return std::string(text); };
  // The tooltip puts the count of odd kinds between two fixed texts. In "AAAB\nCC.D", A occurs
  // three times and B and D once each, which makes 3; C occurs twice and does not count.
  const auto oddTip = [&](int kinds) {
    return s(texts::kTipOddKindsBefore) + std::to_string(kinds) + s(texts::kTipOddKindsAfter);
  };
  struct Case {
    const char* name;
    std::function<void(PanelRig&)> show;
    // The status bar, then its tooltip.
    std::string hint;
    std::string tip;
  };
  const Case cases[] = {
      {"a sound board", [](PanelRig& r) { r.showBoard("AAB\n..B"); }, s(texts::kStatusContact),
       s(texts::kTipContact)},
      {"a pair in the first and the last cell",
       [](PanelRig& r) { r.showBoard("A\n\n\n\n\n\n\n\n\n\n..................A"); },
       s(texts::kStatusContact), s(texts::kTipContact)},
      {"three kinds an odd number of times", [](PanelRig& r) { r.showBoard("AAAB\nCC.D"); },
       s(texts::kHintOddKinds), oddTip(3)},
      {"one kind an odd number of times", [](PanelRig& r) { r.showBoard("AAAB\nB"); },
       s(texts::kHintOddKinds), oddTip(1)},
      {"no tile in a picture of the game", [](PanelRig& r) { r.showBoard(""); },
       s(texts::kHintNoTiles), s(texts::kTipNoTiles)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelRig rig;
    c.show(rig);
    rig.pressF4();
    EXPECT_EQ(rig.widgets.statusText(), c.hint);
    EXPECT_EQ(rig.widgets.statusTip(), c.tip);
    EXPECT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
    // The next F4 that reads a sound board takes the hint away.
    rig.showBoard("AA");
    // Clicking runs despite the hint, so this F4 ends it and the next one reads the new board.
    rig.pressF4();
    rig.pressF4();
    EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
    EXPECT_EQ(rig.widgets.statusTip(), texts::kTipContact);
  }
}

// F4 on a screen of one colour (the round over, the next not yet dealt), then
// on a round: the round's own empty cells are read as empty.
TEST(Hotkey, ReadsARoundExactlyAfterAPictureOfOneColour) {
  PanelRig rig;
  constexpr Rect kGame = PanelRig::kGameRect;
  rig.desktop.window(rig.game).picture =
      SimPicture(kGame.right - kGame.left, kGame.bottom - kGame.top, 0x808080);
  rig.pressF4();
  // No reading: nothing of it is seen.
  EXPECT_TRUE(rig.state.board.hasCellNotSeen());
  // The first F4 started clicking even without a reading, so this one ends it and the third is the
  // one that captures.
  rig.pressF4();

  rig.showBoard("AB\nAB");
  rig.pressF4();
  std::vector<TileType> types;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    types.push_back(rig.state.board.cell(index).type);
  }
  // One entry for each cell of the 19 by 11 board, offset by one from the cell index: cell 20, the
  // first of row 2, is expected[19]. A is met first and gets type 1, B type 2.
  std::vector<TileType> expected(209, 0);
  expected[0] = expected[19] = 1;
  expected[1] = expected[20] = 2;
  EXPECT_EQ(types, expected);
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
}

}  // namespace
}  // namespace pairlink
