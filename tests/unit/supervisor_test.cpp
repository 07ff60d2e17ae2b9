#include "app/supervisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game_screen.h"
#include "input/input.h"
#include "input/reference_patches.h"
#include "panel_rig.h"
#include "texts.h"

namespace pairlink {
namespace {

using Events = std::vector<SimEvent>;
using Titles = std::vector<SimPanel::TitleChange>;
using testing::PanelRig;

constexpr std::uint32_t kGameProcess = testing::kGameWindowProcess;
constexpr std::uint32_t kCaptureMs = 20;
// The game window's client origin on the screen.
constexpr Point kClientOrigin{PanelRig::kGameRect.left + 4, PanelRig::kGameRect.top + 23};
// A round under way when the supervisor starts is found by three captures:
// the ready screen's first spot and the round's two. Its F4 then captures the
// board.
constexpr SimTime kRoundFound = simMs(3 * kCaptureMs);
constexpr SimTime kClickingStarted = kRoundFound + simMs(kCaptureMs);

std::string str(std::string_view text) { return std::string(text); }

// The panel beside a running game whose screen the test sets, with the
// supervisor started by a click on "开始". Captures take 20 ms, as on a
// real desktop, so a probe that spins gives the other thread its turn.
struct SupervisorRig : PanelRig {
  SupervisorRig() { desktop.setCaptureTime(kCaptureMs); }

  void startGame() { desktop.startProcess(kGameProcess, "KyodaiRPG.EXE"); }
  void showReadyScreen() {
    showScreenOutsideRounds("");
    testing::paintPatch(picture(), readyPatch1);
    testing::paintPatch(picture(), readyPatch2);
  }
  void showRound(std::string_view rows) { showBoard(rows); }
  void showNoRound() { showScreenOutsideRounds(""); }
  void clickAutoRun() { widgets.click(Control::autoRunButton); }
  // Runs `change` on the window's thread at `at`.
  void at(SimTime time, std::function<void()> change) {
    desktop.clock().post(time, std::move(change));
  }

  SimPicture& picture() { return desktop.window(game).picture; }

  // The titles other than the pair step's stall signal.
  Titles titlesBesidesStalls() const {
    Titles titles;
    for (const auto& change : widgets.titles()) {
      if (change.title != texts::kTitleStalled) titles.push_back(change);
    }
    return titles;
  }
  // The program's own F4: the hotkey's notification posted to the panel.
  SimEvent f4At(SimTime at) { return {at, SimOwnHotkeyPost{widgets.window()}}; }
  // The injected key-downs, the posted hotkeys and the button events, without
  // the cursor moves and waits.
  Events keysAndButtons() const {
    Events events;
    for (const SimEvent& event : desktop.events()) {
      if (std::holds_alternative<KeyboardInput>(event.action) ||
          std::holds_alternative<SimOwnHotkeyPost>(event.action) ||
          std::holds_alternative<SimMouseEvent>(event.action)) {
        events.push_back(event);
      }
    }
    return events;
  }
};

SimEvent buttonAt(SimTime at, std::uint32_t flags, Point point = {}) {
  return {at, SimMouseEvent{flags, point.x, point.y}};
}

TEST(Supervisor, WithoutTheGameShowsSoUntilStoppedWithinOnePass) {
  SupervisorRig rig;
  rig.panel.setEnabled(Control::millisecondsEdit, false);
  rig.panel.setEnabled(Control::captureButton, false);
  rig.panel.setEnabled(Control::speedSlider, false);
  rig.clickAutoRun();
  EXPECT_EQ(rig.panel.text(Control::autoRunButton), texts::kAutoRunStop);
  rig.runUntil(simMs(300));
  rig.clickAutoRun();
  EXPECT_EQ(rig.panel.text(Control::autoRunButton), texts::kAutoRunStart);
  rig.runUntil(simMs(1000));

  const std::string notRunning = str(texts::kTitleGameNotRunning);
  EXPECT_EQ(rig.widgets.titles(), (Titles{{0, notRunning}, {simMs(200), notRunning}}));
  // It ended at the end of the pass that was under way: after its pause, at 400 ms.
  EXPECT_EQ(rig.desktop.events(),
            (Events{{0, SimTimerStart{-2000000}}, {simMs(200), SimTimerStart{-2000000}}}));
  EXPECT_TRUE(rig.panel.isEnabled(Control::millisecondsEdit));
  EXPECT_TRUE(rig.panel.isEnabled(Control::captureButton));
  EXPECT_FALSE(rig.panel.isEnabled(Control::speedSlider));
  EXPECT_EQ(rig.desktop.threadsStarted(), 1u);
}

// The button events among `events`.
Events buttonsOf(Events events) {
  std::erase_if(events, [](const SimEvent& event) {
    return !std::holds_alternative<SimMouseEvent>(event.action);
  });
  return events;
}

// Clicking started with F4 goes on while the supervisor finds no game; "停止"
// gives back instantButton, which clicking disabled, and autoRunButton itself.
TEST(Supervisor, WithoutTheGameLeavesClickingOnAndStopGivesBackItsButtons) {
  SupervisorRig rig;
  rig.showBoard("AA\nBB");
  rig.pressF4();
  rig.clickAutoRun();
  rig.runUntil(simMs(500));
  EXPECT_EQ(rig.panel.title(), texts::kTitleGameNotRunning);
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 1000);
  EXPECT_TRUE(rig.widgets.isTicking(PanelTimer::click));

  ASSERT_FALSE(rig.panel.isEnabled(Control::instantButton));
  // No click reaches a disabled button: this one comes straight to the handler.
  rig.panel.setEnabled(Control::autoRunButton, false);
  rig.handlers.onClicked(Control::autoRunButton);
  EXPECT_TRUE(rig.panel.isEnabled(Control::instantButton));
  EXPECT_TRUE(rig.panel.isEnabled(Control::autoRunButton));
  rig.runUntil(simMs(1100));
  const Point first = testing::cellClickPoint(PanelRig::kGameRect, {1, 1});
  const Point second = testing::cellClickPoint(PanelRig::kGameRect, {2, 1});
  EXPECT_EQ(buttonsOf(rig.keysAndButtons()), (Events{buttonAt(simMs(1020), kMouseLeftDown, first),
                                                     buttonAt(simMs(1020), kMouseLeftUp, first),
                                                     buttonAt(simMs(1030), kMouseLeftDown, second),
                                                     buttonAt(simMs(1030), kMouseLeftUp, second)}));
}

TEST(Supervisor, SaysWhenTheGameRunsAsAdministrator) {
  SupervisorRig rig;
  rig.startGame();
  rig.desktop.setElevation(kGameProcess, std::nullopt);
  rig.showNoRound();
  rig.clickAutoRun();
  rig.runUntil(simMs(100));
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusGameElevated);
  EXPECT_EQ(rig.panel.title(), texts::kTitleNoRound);
  // Once the game has gone, and its window with it, the warning no longer holds.
  rig.desktop.closeWindow(rig.game);
  rig.desktop.endProcess(kGameProcess);
  rig.runUntil(simMs(600));
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
  rig.clickAutoRun();
  rig.runUntil(simMs(1000));
}

TEST(Supervisor, PressesTheReadyButtonThenLooksAgain) {
  SupervisorRig rig;
  rig.startGame();
  rig.showReadyScreen();
  rig.panel.setEnabled(Control::instantButton, false);
  rig.at(simMs(100), [&] { rig.showNoRound(); });
  rig.clickAutoRun();
  rig.runUntil(simMs(370));
  rig.clickAutoRun();
  rig.runUntil(simMs(1000));

  // The ready probe's two captures end at 40 ms; the button is held 50 ms;
  // the next pass at 290 ms finds neither screen after two captures, one
  // spot of each, and a picture of the whole window confirms it.
  const Point button{kClientOrigin.x + 647, kClientOrigin.y + 563};
  EXPECT_EQ(rig.desktop.events(), (Events{{simMs(40), SimCursorMove{button}},
                                          buttonAt(simMs(40), kMouseLeftDown),
                                          {simMs(40), SimTimerStart{-500000}},
                                          buttonAt(simMs(90), kMouseLeftUp),
                                          {simMs(90), SimTimerStart{-2000000}},
                                          {simMs(350), SimTimerStart{-2000000}}}));
  EXPECT_EQ(rig.widgets.titles(), (Titles{{simMs(90), str(texts::kTitleReadyPressed)},
                                          {simMs(350), str(texts::kTitleNoRound)}}));
  EXPECT_TRUE(rig.panel.isEnabled(Control::instantButton));
}

TEST(Supervisor, AReadyClickLeftOutIsNoPressAndTheStatusBarSaysWhy) {
  SupervisorRig rig;
  rig.startGame();
  rig.showReadyScreen();
  rig.panel.setEnabled(Control::instantButton, false);
  const Point button{kClientOrigin.x + 647, kClientOrigin.y + 563};
  const WindowHandle chat =
      rig.desktop.openWindow("chat", {button.x - 5, button.y - 5, button.x + 5, button.y + 5});
  rig.desktop.window(chat).processId = 77;
  rig.clickAutoRun();
  rig.runUntil(simMs(500));

  EXPECT_EQ(rig.keysAndButtons(), Events{});
  const Titles titles = rig.widgets.titles();
  EXPECT_TRUE(std::ranges::none_of(
      titles, [](const auto& change) { return change.title == texts::kTitleReadyPressed; }));
  EXPECT_FALSE(rig.panel.isEnabled(Control::instantButton));
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusGameCovered);

  // Once the button shows, the next pass presses it and the warning goes.
  rig.desktop.closeWindow(chat);
  rig.runUntil(simMs(800));
  const Events pressed = rig.keysAndButtons();
  ASSERT_GE(pressed.size(), 2u);
  EXPECT_EQ(pressed[0].action, (SimAction{SimMouseEvent{kMouseLeftDown, 0, 0}}));
  EXPECT_EQ(pressed[1].action, (SimAction{SimMouseEvent{kMouseLeftUp, 0, 0}}));
  EXPECT_EQ(rig.widgets.titles().back().title, texts::kTitleReadyPressed);
  EXPECT_TRUE(rig.panel.isEnabled(Control::instantButton));
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
  rig.clickAutoRun();
  rig.runUntil(simMs(1500));
}

TEST(Supervisor, StartsClickingWhenARoundIsUnderWayAndCarriesOnAfterIt) {
  SupervisorRig rig;
  rig.startGame();
  rig.showRound("AA");
  rig.state.stallCount = 5;
  rig.at(simMs(1500), [&] { rig.showNoRound(); });
  rig.clickAutoRun();
  rig.runUntil(simMs(2000));

  // Three probe captures (the ready screen's first spot, the round's two),
  // then F4 at 60 ms; the hotkey's own capture ends at 80 ms, before the
  // supervisor reads the title at 110 ms and resets the count.
  const Point first = testing::cellClickPoint(PanelRig::kGameRect, {1, 1});
  const Point second = testing::cellClickPoint(PanelRig::kGameRect, {2, 1});
  EXPECT_EQ(rig.keysAndButtons(),
            (Events{rig.f4At(kRoundFound), buttonAt(simMs(1080), kMouseLeftDown, first),
                    buttonAt(simMs(1080), kMouseLeftUp, first),
                    buttonAt(simMs(1090), kMouseLeftDown, second),
                    buttonAt(simMs(1090), kMouseLeftUp, second)}));
  ASSERT_FALSE(rig.widgets.titles().empty());
  EXPECT_EQ(rig.widgets.titles().front(),
            (SimPanel::TitleChange{kClickingStarted, str(texts::kTitleClickingStarted)}));
  EXPECT_EQ(rig.state.stallCount, 0);
  // The round is over by the probe that ends after 1500 ms: the pass pauses,
  // then finds no round and stops the click timer.
  EXPECT_EQ(rig.widgets.titles().back().title, texts::kTitleNoRound);
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(rig.panel.text(Control::autoRunButton), texts::kAutoRunStop);
  rig.clickAutoRun();
  rig.runUntil(simMs(3000));
}

TEST(Supervisor, ARoundWithClickingStillOnStopsItAndTheKeepAliveRestartsIt) {
  for (bool keepAlive : {true, false}) {
    SCOPED_TRACE(keepAlive);
    SupervisorRig rig;
    rig.startGame();
    rig.showRound("AB");
    rig.widgets.setChecked(Control::keepAliveCheck, keepAlive);
    rig.pressF4();
    ASSERT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
    rig.state.stallCount = 5;
    rig.at(simMs(1500), [&] { rig.showNoRound(); });
    rig.clickAutoRun();
    rig.runUntil(simMs(1000));
    // Its F4 did not start clicking: the count is not reset.
    EXPECT_EQ(rig.state.stallCount, 5);

    // The F4 at 60+50 ms (after the user's own F4 and its 50 ms wait) stops
    // clicking; the watchdog's tick at 600 ms presses F4 again.
    Titles expected{{simMs(20), str(texts::kTitleClickingStarted)},
                    {simMs(130), str(texts::kTitleClickingEnded)}};
    if (keepAlive) expected.push_back({simMs(620), str(texts::kTitleClickingStarted)});
    EXPECT_EQ(rig.titlesBesidesStalls(), expected);
    EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), keepAlive ? 1000 : 0);
    rig.clickAutoRun();
    rig.runUntil(simMs(3000));
  }
}

// A round whose board has no pair for the tool: clicking starts at 80 ms and
// every tick from 1080 ms on signals a stall. The supervisor's in-round loop
// looks at the title every 40 ms (a probe of two captures) and, once it reads
// "1", every 240 ms (a 200 ms pause and a probe). At 2310 ms it finds the
// second stall.
struct StalledRound : SupervisorRig {
  static constexpr SimTime kReshuffleDecided = simMs(2310);

  StalledRound() {
    startGame();
    showRound("AB");
    widgets.onTitleWritten = [this](std::string_view title) {
      if (title == texts::kTitleReshuffleWait) stallsAtReshuffleWait.push_back(state.stallCount);
    };
    clickAutoRun();
  }

  std::vector<std::int32_t> stallsAtReshuffleWait;
};

// The titles of a stalled round through its reshuffle, up to the restart on
// the new board.
Titles titlesThroughTheReshuffle() {
  constexpr SimTime kDecided = StalledRound::kReshuffleDecided;
  constexpr SimTime kThree = kDecided + simMs(2000) + simMs(50) + simMs(5000);
  return {{kClickingStarted, str(texts::kTitleClickingStarted)},
          {kDecided, str(texts::kTitleAwaitingReshuffle)},
          {kDecided, str(texts::kTitleReshuffleWait)},
          {kThree, str(texts::kTitleReshuffleClicked)},
          // The F4 after the reshuffle stops the clicking still on; the
          // watchdog's next tick starts it on the new board.
          {kThree + simMs(20), str(texts::kTitleClickingEnded)},
          {simMs(9620), str(texts::kTitleClickingStarted)}};
}

TEST(Supervisor, ReshufflesAStalledRoundAndFinishesItWhetherOrNotF4IsOurs) {
  for (const bool f4Taken : {false, true}) {
    SCOPED_TRACE(f4Taken);
    StalledRound rig;
    // Its own F4 is no key: another program holding F4 changes nothing here.
    if (f4Taken) rig.takeF4Elsewhere();
    // The reshuffled board has a pair; the round is over at 11 s.
    rig.at(simMs(9000), [&] { rig.showRound("AA"); });
    rig.at(simMs(11000), [&] { rig.showNoRound(); });
    rig.runUntil(simMs(11300));

    constexpr SimTime kDecided = StalledRound::kReshuffleDecided;
    constexpr SimTime kClicked = kDecided + simMs(2000);
    constexpr SimTime kThree = kClicked + simMs(50) + simMs(5000);
    Titles titles = titlesThroughTheReshuffle();
    // The round's end is confirmed by a picture of the whole window, 20 ms
    // after its spots' pictures.
    titles.push_back({simMs(11270), str(texts::kTitleNoRound)});
    EXPECT_EQ(rig.titlesBesidesStalls(), titles);
    EXPECT_EQ(rig.stallsAtReshuffleWait, std::vector<std::int32_t>{0});
    const Point first = testing::cellClickPoint(PanelRig::kGameRect, {1, 1});
    const Point second = testing::cellClickPoint(PanelRig::kGameRect, {2, 1});
    EXPECT_EQ(rig.keysAndButtons(),
              (Events{rig.f4At(kRoundFound), buttonAt(kClicked, kMouseLeftDown),
                      buttonAt(kClicked + simMs(50), kMouseLeftUp), rig.f4At(kThree),
                      rig.f4At(simMs(9600)), buttonAt(simMs(10620), kMouseLeftDown, first),
                      buttonAt(simMs(10620), kMouseLeftUp, first),
                      buttonAt(simMs(10630), kMouseLeftDown, second),
                      buttonAt(simMs(10630), kMouseLeftUp, second)}));
    const Point reshufflePoint{kClientOrigin.x + 652, kClientOrigin.y + 199};
    EXPECT_NE(
        std::ranges::find(rig.desktop.events(), SimEvent{kClicked, SimCursorMove{reshufflePoint}}),
        rig.desktop.events().end());
    rig.clickAutoRun();
    rig.runUntil(simMs(12000));
  }
}

// 消完后自动停止 stops after a cleared board: a stalled one still has its
// tiles, and is reshuffled as without it.
TEST(Supervisor, ReshufflesAStalledRoundWithStopWhenClearedChecked) {
  StalledRound rig;
  rig.widgets.setChecked(Control::stopWhenClearedCheck, true);
  rig.runUntil(simMs(9700));
  EXPECT_EQ(rig.titlesBesidesStalls(), titlesThroughTheReshuffle());
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 1000);
}

TEST(Supervisor, AFirstStallOnlyRefreshesTheRectangleAndPauses) {
  StalledRound rig;
  rig.runUntil(simMs(1100));
  // The window moved; the supervisor's look at the "1" reads it anew.
  constexpr Rect kMoved{300, 40, 1100, 640};
  rig.desktop.window(rig.game).rect = kMoved;
  rig.runUntil(simMs(1400));
  EXPECT_EQ(rig.state.gameWindowRect.load(), kMoved);
  EXPECT_EQ(rig.titlesBesidesStalls(),
            (Titles{{kClickingStarted, str(texts::kTitleClickingStarted)}}));
  EXPECT_EQ(rig.state.stallCount, 1);
  // No reshuffle: a 200 ms pause after each look at the "1".
  const Events& events = rig.desktop.events();
  EXPECT_EQ(
      Events(events.end() - 2, events.end()),
      (Events{{simMs(1110), SimTimerStart{-2000000}}, {simMs(1350), SimTimerStart{-2000000}}}));
  rig.clickAutoRun();
  rig.showNoRound();
  rig.runUntil(simMs(2000));
}

// A picture of one colour (a locked screen, a secure desktop) shows neither
// spot of the round, but the round goes on underneath: its end needs a
// picture that did not fail.
TEST(Supervisor, APictureOfOneColourDuringARoundDoesNotEndIt) {
  SupervisorRig rig;
  rig.startGame();
  rig.showRound("AB\n\n\nBA");
  rig.at(simMs(1000),
         [&] { rig.picture() = SimPicture(rig.picture().width(), rig.picture().height(), 0); });
  rig.at(simMs(2500), [&] { rig.showRound("AB\n\n\nBA"); });
  rig.clickAutoRun();
  rig.runUntil(simMs(2000));
  EXPECT_EQ(rig.widgets.statusText(), texts::kHintBlankCapture);
  rig.runUntil(simMs(3000));
  for (const auto& change : rig.widgets.titles()) {
    EXPECT_NE(change.title, texts::kTitleNoRound) << change;
  }
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
}

// Started while every picture fails, the supervisor cannot tell a round from
// none: it says why, and finds the round once the pictures come back.
TEST(Supervisor, StartedWhilePicturesFailItSaysSoAndTakesUpTheRoundOnceTheyShowIt) {
  SupervisorRig rig;
  rig.startGame();
  rig.picture() = SimPicture(rig.picture().width(), rig.picture().height(), 0);
  rig.at(simMs(1000), [&] { rig.showRound("AB\n\n\nBA"); });
  rig.clickAutoRun();
  rig.runUntil(simMs(900));
  EXPECT_EQ(rig.widgets.statusText(), texts::kHintBlankCapture);
  EXPECT_EQ(rig.widgets.titles(), Titles{});
  rig.runUntil(simMs(1500));
  EXPECT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
}

TEST(Supervisor, ARoundEndWithStopWhenClearedEndsTheSupervisor) {
  SupervisorRig rig;
  rig.startGame();
  rig.showRound("AA");
  rig.widgets.setChecked(Control::stopWhenClearedCheck, true);
  rig.at(simMs(1500), [&] { rig.showNoRound(); });
  rig.clickAutoRun();
  rig.runUntil(simMs(1200));
  rig.panel.setEnabled(Control::millisecondsEdit, false);
  rig.runUntil(simMs(3000));

  EXPECT_EQ(rig.widgets.titles(),
            (Titles{{kClickingStarted, str(texts::kTitleClickingStarted)}, {simMs(1530), ""}}));
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(rig.panel.text(Control::autoRunButton), texts::kAutoRunStart);
  EXPECT_FALSE(rig.panel.isEnabled(Control::millisecondsEdit));

  // It no longer counts as running: "开始" starts a new one.
  rig.clickAutoRun();
  rig.runUntil(simMs(3300));
  EXPECT_EQ(rig.desktop.threadsStarted(), 2u);
  EXPECT_EQ(rig.widgets.titles().back().title, texts::kTitleNoRound);
  rig.clickAutoRun();
  rig.runUntil(simMs(4000));
}

TEST(Supervisor, StopDuringARoundTakesEffectAfterIt) {
  SupervisorRig rig;
  rig.startGame();
  rig.showRound("AA");
  rig.at(simMs(1500), [&] { rig.showNoRound(); });
  rig.clickAutoRun();
  rig.runUntil(simMs(500));
  rig.clickAutoRun();
  rig.runUntil(simMs(3000));
  // The round ends with the probe at 1510 ms and the picture that confirms
  // it at 1530 ms, the pass with its pause.
  EXPECT_EQ(rig.titlesBesidesStalls(),
            (Titles{{kClickingStarted, str(texts::kTitleClickingStarted)}}));
  EXPECT_EQ(rig.desktop.events().back(), (SimEvent{simMs(1530), SimTimerStart{-2000000}}));
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 1000);
  EXPECT_TRUE(rig.panel.isEnabled(Control::millisecondsEdit));
}

TEST(Supervisor, StopThenStartDuringARoundKeepsTheOneSupervisor) {
  SupervisorRig rig;
  rig.startGame();
  rig.showRound("AA");
  rig.at(simMs(1500), [&] { rig.showNoRound(); });
  rig.clickAutoRun();
  rig.runUntil(simMs(300));
  rig.clickAutoRun();
  rig.runUntil(simMs(400));
  rig.clickAutoRun();
  rig.runUntil(simMs(3000));
  EXPECT_EQ(rig.desktop.threadsStarted(), 1u);
  // The one supervisor goes on after the round: its next pass finds none.
  EXPECT_EQ(rig.widgets.titles().at(1),
            (SimPanel::TitleChange{simMs(1770), str(texts::kTitleNoRound)}));
  EXPECT_EQ(rig.panel.text(Control::autoRunButton), texts::kAutoRunStop);
  rig.clickAutoRun();
  rig.runUntil(simMs(4000));
  // Started again once the first has ended: a new one.
  rig.clickAutoRun();
  rig.runUntil(simMs(4100));
  EXPECT_EQ(rig.desktop.threadsStarted(), 2u);
  rig.clickAutoRun();
  rig.runUntil(simMs(5000));
}

TEST(Supervisor, ClosingThePanelDuringAWaitEndsItAtOnce) {
  StalledRound rig;
  SimTime closedAt = 0;
  rig.at(simMs(5000), [&] {
    rig.widgets.close();
    closedAt = rig.desktop.clock().now();
  });
  rig.runUntil(simMs(20000));
  EXPECT_EQ(closedAt, simMs(5000));
  const Events keys = rig.keysAndButtons();
  ASSERT_FALSE(keys.empty());
  EXPECT_LT(keys.back().time, simMs(5000));
  EXPECT_NE(rig.widgets.titles().back().title, texts::kTitleReshuffleClicked);
}

// A supervisor that missed the close would poll on for ever, its caption
// still reading "停止": a title written after the close sets the caption back,
// so that such a fault fails here rather than hangs.
TEST(Supervisor, ClosingThePanelWhileItPollsWithoutTheGameEndsItAtOnce) {
  SupervisorRig rig;
  rig.panel.setEnabled(Control::millisecondsEdit, false);
  rig.panel.setEnabled(Control::captureButton, false);
  bool closed = false;
  rig.widgets.onTitleWritten = [&](std::string_view) {
    if (closed) rig.widgets.setText(Control::autoRunButton, texts::kAutoRunStart);
  };
  rig.clickAutoRun();
  rig.at(simMs(300), [&] {
    closed = true;
    rig.widgets.close();
  });
  rig.runUntil(simMs(1000));

  const std::string notRunning = str(texts::kTitleGameNotRunning);
  EXPECT_EQ(rig.widgets.titles(), (Titles{{0, notRunning}, {simMs(200), notRunning}}));
  // The panel is going: nothing is enabled on it any more.
  EXPECT_FALSE(rig.panel.isEnabled(Control::millisecondsEdit));
  EXPECT_FALSE(rig.panel.isEnabled(Control::captureButton));
}

// Pairs are still being removed when the panel closes: the supervisor ends
// with the probe under way, not with the round. The game ends its round by
// itself at 5 s, on a thread of its own as another program would, so that a
// supervisor that missed the close ends there rather than never.
TEST(Supervisor, ClosingThePanelDuringARoundEndsItAtOnce) {
  SupervisorRig rig;
  rig.startGame();
  rig.showRound("AA\nBB\nCC");
  constexpr SimTime kRoundEnds = simMs(5000);
  const ThreadHandle game = rig.desktop.startThread([&] {
    rig.desktop.sleep(5000);
    rig.showNoRound();
  });
  rig.clickAutoRun();
  SimTime closedAt = 0;
  SimTime closeEnded = 0;
  rig.at(simMs(1500), [&] {
    closedAt = rig.desktop.clock().now();
    rig.widgets.close();
    closeEnded = rig.desktop.clock().now();
  });
  rig.runUntil(kRoundEnds + simMs(1000));
  rig.desktop.joinThread(game);

  EXPECT_EQ(closedAt, simMs(1500));
  EXPECT_LE(closeEnded, closedAt + simMs(kCaptureMs));
  const Point a1 = testing::cellClickPoint(PanelRig::kGameRect, {1, 1});
  const Point a2 = testing::cellClickPoint(PanelRig::kGameRect, {2, 1});
  EXPECT_EQ(
      buttonsOf(rig.keysAndButtons()),
      (Events{buttonAt(simMs(1080), kMouseLeftDown, a1), buttonAt(simMs(1080), kMouseLeftUp, a1),
              buttonAt(simMs(1090), kMouseLeftDown, a2), buttonAt(simMs(1090), kMouseLeftUp, a2)}));
  EXPECT_EQ(rig.widgets.titles(), (Titles{{kClickingStarted, str(texts::kTitleClickingStarted)}}));
}

TEST(Supervisor, ASkippedReshuffleIsNoReshuffleSaysWhyAndTheNextStallTriesAgain) {
  // The reshuffle point on the screen.
  const Point point{kClientOrigin.x + Supervisor::kReshufflePoint.x,
                    kClientOrigin.y + Supervisor::kReshufflePoint.y};
  struct Case {
    const char* name;
    // Hides the point; returns what shows it again.
    std::function<std::function<void()>(StalledRound&)> hide;
    std::string_view warning;
  };
  const Case cases[] = {
      {"another program over the point",
       [&](StalledRound& r) -> std::function<void()> {
         const WindowHandle chat =
             r.desktop.openWindow("chat", {point.x - 5, point.y - 5, point.x + 5, point.y + 5});
         r.desktop.window(chat).processId = 77;
         return [&r, chat] { r.desktop.closeWindow(chat); };
       },
       texts::kStatusGameCovered},
      {"the user holding a side button",
       [](StalledRound& r) -> std::function<void()> {
         r.desktop.holdMouseButton(kMouseSideDown, true);
         return [&r] { r.desktop.holdMouseButton(kMouseSideDown, false); };
       },
       texts::kStatusMouseButtonHeld},
      {"our own panel over the point",
       [&](StalledRound& r) -> std::function<void()> {
         SimDesktop::Window& panel = r.desktop.window(r.widgets.window());
         const Rect before = panel.rect;
         panel.rect = {point.x - 5, point.y - 5, point.x + 265, point.y + 205};
         return [&r, before] { r.desktop.window(r.widgets.window()).rect = before; };
       },
       texts::kStatusGameCovered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StalledRound rig;
    std::function<void()> show;
    rig.at(simMs(3000), [&] { show = c.hide(rig); });
    // Decided at 2310 ms, skipped at 4310 ms: nothing clicked, no "3", no F4,
    // and the next stall decides again.
    constexpr SimTime kSkipped = StalledRound::kReshuffleDecided + simMs(2000);
    // Said at the skip itself, not a pass later.
    std::string statusAtSkip;
    rig.at(kSkipped + simMs(1), [&] { statusAtSkip = rig.widgets.statusText(); });
    rig.runUntil(simMs(5000));
    EXPECT_TRUE(statusAtSkip.starts_with(c.warning)) << statusAtSkip;

    EXPECT_EQ(rig.keysAndButtons(), Events{rig.f4At(kRoundFound)});
    const Titles skipped = rig.titlesBesidesStalls();
    ASSERT_GE(skipped.size(), 4u);
    EXPECT_EQ(Titles(skipped.begin(), skipped.begin() + 3),
              (Titles{{kClickingStarted, str(texts::kTitleClickingStarted)},
                      {StalledRound::kReshuffleDecided, str(texts::kTitleAwaitingReshuffle)},
                      {StalledRound::kReshuffleDecided, str(texts::kTitleReshuffleWait)}}));
    EXPECT_EQ(skipped[3].title, texts::kTitleAwaitingReshuffle);
    EXPECT_GT(skipped[3].time, kSkipped);
    EXPECT_TRUE(std::ranges::none_of(
        skipped, [](const auto& change) { return change.title == texts::kTitleReshuffleClicked; }));
    // The stalled click ticks, which try no click, leave the warning up. The
    // click left out changed nothing: no press of ours is counted.
    EXPECT_TRUE(rig.widgets.statusText().starts_with(c.warning)) << rig.widgets.statusText();
    EXPECT_EQ(rig.state.mouseTurn.pressesMade(), 0u);

    // Once the point shows, the warning goes and the next stall's reshuffle
    // clicks it.
    show();
    rig.runUntil(simMs(12000));
    EXPECT_FALSE(rig.widgets.statusText().starts_with(c.warning)) << rig.widgets.statusText();
    const Events events = rig.keysAndButtons();
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[1].action, (SimAction{SimMouseEvent{kMouseLeftDown, 0, 0}}));
    EXPECT_GT(events[1].time, kSkipped);
    EXPECT_EQ(events[2].action, (SimAction{SimMouseEvent{kMouseLeftUp, 0, 0}}));
    const Titles titles = rig.titlesBesidesStalls();
    const auto three = std::ranges::find_if(
        titles, [](const auto& change) { return change.title == texts::kTitleReshuffleClicked; });
    ASSERT_NE(three, titles.end());
    EXPECT_EQ(three->time, events[2].time + simMs(5000));
    rig.clickAutoRun();
    rig.showNoRound();
    rig.runUntil(simMs(13000));
  }
}

// A window over the reshuffle point, right of the board, covers no tile.
WindowHandle coverTheReshufflePoint(SupervisorRig& rig) {
  const Point point{kClientOrigin.x + Supervisor::kReshufflePoint.x,
                    kClientOrigin.y + Supervisor::kReshufflePoint.y};
  const WindowHandle chat =
      rig.desktop.openWindow("chat", {point.x - 5, point.y - 5, point.x + 5, point.y + 5});
  rig.desktop.window(chat).processId = 77;
  return chat;
}

// Whether the status bar's tooltip names a covered game (the board's own hint
// may stand beside it).
bool saysCovered(const SupervisorRig& rig) {
  return rig.widgets.statusTip().find(texts::kTipGameCovered) != std::string::npos;
}

// When, every 10 ms from `from` to `to`, `holds` held; runs until `to`.
std::vector<SimTime> timesWhen(SupervisorRig& rig, SimTime from, SimTime to,
                               std::function<bool()> holds) {
  auto times = std::make_shared<std::vector<SimTime>>();
  for (SimTime at = from; at < to; at += simMs(10)) {
    rig.at(at, [times, holds, at] {
      if (holds()) times->push_back(at);
    });
  }
  rig.runUntil(to);
  return *times;
}

// When, every 10 ms from `from` to `to`, the status bar said the game was
// covered.
std::vector<SimTime> timesCovered(SupervisorRig& rig, SimTime from, SimTime to) {
  return timesWhen(rig, from, to, [&rig] { return saysCovered(rig); });
}

// The next stall after the skip comes while the supervisor waits to try
// again: it looks at the round's end once that try (skipped too) is over.
TEST(Supervisor, ASkippedReshufflesWarningEndsWithItsRoundAndStaysAwayInTheNext) {
  StalledRound rig;
  // The window stays over the point for good.
  rig.at(simMs(3000), [&] { coverTheReshufflePoint(rig); });
  rig.runUntil(simMs(4500));
  ASSERT_TRUE(saysCovered(rig));
  rig.at(simMs(5000), [&] { rig.showNoRound(); });
  rig.runUntil(simMs(7500));
  ASSERT_EQ(rig.panel.title(), texts::kTitleNoRound);
  rig.at(simMs(8000), [&] { rig.showRound("AA\nBB"); });
  // After the round, and through the next one while its pairs are clicked.
  EXPECT_EQ(timesCovered(rig, simMs(7500), simMs(11000)), std::vector<SimTime>{});
  const Point b = testing::cellClickPoint(PanelRig::kGameRect, {1, 2});
  const Events events = rig.keysAndButtons();
  EXPECT_TRUE(std::ranges::any_of(events, [&](const SimEvent& event) {
    return event.time > simMs(8000) &&
           event.action == SimAction{SimMouseEvent{kMouseLeftDown, b.x, b.y}};
  })) << ::testing::PrintToString(events);
  rig.clickAutoRun();
  rig.showNoRound();
  rig.runUntil(simMs(12000));
}

TEST(Supervisor, ASkippedReshufflesWarningEndsWhenItEndsAfterAClearedRound) {
  StalledRound rig;
  rig.at(simMs(3000), [&] { coverTheReshufflePoint(rig); });
  rig.runUntil(simMs(4500));
  ASSERT_TRUE(saysCovered(rig));
  rig.widgets.setChecked(Control::stopWhenClearedCheck, true);
  rig.at(simMs(5000), [&] { rig.showNoRound(); });
  rig.runUntil(simMs(7000));
  EXPECT_EQ(rig.panel.text(Control::autoRunButton), texts::kAutoRunStart);
  EXPECT_FALSE(saysCovered(rig));
}

// At one pair a 5 s, the next stall is 10 s away: meanwhile the supervisor
// looks again on every turn of its round, and the warning goes once the point
// shows or no reshuffle is wanted (clicking stopped, 防止断链 unchecked).
TEST(Supervisor, ASkippedReshufflesWarningIsCheckedAgainUntilItsCauseHasGone) {
  struct Case {
    const char* name;
    std::function<void(SupervisorRig&, WindowHandle)> end;
  };
  const Case cases[] = {
      {"the window goes", [](SupervisorRig& r, WindowHandle chat) { r.desktop.closeWindow(chat); }},
      {"clicking is stopped",
       [](SupervisorRig& r, WindowHandle) {
         r.widgets.setChecked(Control::keepAliveCheck, false);
         r.pressF4();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SupervisorRig rig;
    rig.startGame();
    rig.showRound("AB");
    rig.widgets.clearMilliseconds();
    rig.widgets.type("5000");
    rig.clickAutoRun();
    WindowHandle chat = 0;
    rig.at(simMs(3000), [&] { chat = coverTheReshufflePoint(rig); });
    rig.runUntil(simMs(12500));
    ASSERT_TRUE(saysCovered(rig));
    c.end(rig, chat);
    rig.runUntil(simMs(13500));
    EXPECT_FALSE(saysCovered(rig));
    rig.clickAutoRun();
    rig.showNoRound();
    rig.runUntil(simMs(14500));
  }
}

// A reshuffle decided goes ahead; its warning ends when clicking finds a pair
// again, here on a board F4 read anew during the wait.
TEST(Supervisor, ASkippedReshufflesWarningEndsWhenAPairIsClicked) {
  StalledRound rig;
  rig.at(simMs(3000), [&] { coverTheReshufflePoint(rig); });
  rig.runUntil(simMs(4400));
  ASSERT_TRUE(saysCovered(rig));
  rig.showRound("AA");
  rig.pressF4();
  rig.pressF4();
  ASSERT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
  const SimTime restarted = rig.desktop.clock().now();
  rig.runUntil(restarted + simMs(1050));
  EXPECT_FALSE(saysCovered(rig));
  // The pair clicked is the A pair.
  const Point second = testing::cellClickPoint(PanelRig::kGameRect, {2, 1});
  const SimEvent last = rig.keysAndButtons().back();
  EXPECT_GT(last.time, restarted);
  EXPECT_EQ(last.action, (SimAction{SimMouseEvent{kMouseLeftUp, second.x, second.y}}));
  rig.clickAutoRun();
  rig.showNoRound();
  rig.runUntil(simMs(9000));
}

// Whether the status bar's tooltip holds `tip` (other warnings may stand
// beside it).
bool tipSays(const SupervisorRig& rig, std::string_view tip) {
  return rig.widgets.statusTip().find(tip) != std::string::npos;
}

bool titleWasWritten(const SupervisorRig& rig, std::string_view title) {
  return std::ranges::any_of(rig.widgets.titles(),
                             [&](const auto& change) { return change.title == title; });
}

// Under Wine a picture of a covered part of the game shows the cover: paints
// that into the game's picture too, where `cover` lies on the screen.
void paintCover(SupervisorRig& rig, const Rect& cover) {
  for (std::int32_t y = cover.top; y < cover.bottom; ++y) {
    for (std::int32_t x = cover.left; x < cover.right; ++x) {
      rig.picture().set(x - PanelRig::kGameRect.left, y - PanelRig::kGameRect.top,
                        colourOf(0xFF, 0xFF, 0xFF));
    }
  }
}

WindowHandle openCover(SupervisorRig& rig, const Rect& cover) {
  const WindowHandle window = rig.desktop.openWindow("chat", cover);
  rig.desktop.window(window).processId = 77;
  paintCover(rig, cover);
  return window;
}

// A chat window comes up over the reshuffle point while the supervisor waits
// to reshuffle, and over the round's spot beside it, for 4.5 s: the round
// goes on unseen, clicking is not stopped, the status bar says why for as
// long as the window stays, and play goes on once it has gone.
TEST(Supervisor, AWindowOverTheReshufflePointAndTheRoundsSpotBesideItLeavesTheRoundUnderWay) {
  StalledRound rig;
  const Point point{kClientOrigin.x + Supervisor::kReshufflePoint.x,
                    kClientOrigin.y + Supervisor::kReshufflePoint.y};
  const Point spot{PanelRig::kGameRect.left + roundPatch2.x,
                   PanelRig::kGameRect.top + roundPatch2.y};
  const Rect chat{spot.x - 10, spot.y - 10, point.x + 30, point.y + 30};
  WindowHandle cover = 0;
  constexpr SimTime kUp = simMs(3000);
  constexpr SimTime kGone = kUp + simMs(4500);
  rig.at(kUp, [&] { cover = openCover(rig, chat); });
  rig.at(kGone, [&] {
    rig.desktop.closeWindow(cover);
    rig.showRound("AB");
  });
  // Said from the reshuffle left out on.
  constexpr SimTime kSkipped = StalledRound::kReshuffleDecided + simMs(2000);
  rig.runUntil(kSkipped);
  EXPECT_EQ(timesWhen(rig, kSkipped + simMs(10), kGone, [&] { return !saysCovered(rig); }),
            std::vector<SimTime>{});
  EXPECT_FALSE(titleWasWritten(rig, texts::kTitleNoRound));
  EXPECT_NE(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(rig.keysAndButtons(), Events{rig.f4At(kRoundFound)});

  // The next stall's reshuffle clicks the point, and the board is read anew;
  // the supervisor's next look at the round finds its spots in view.
  rig.runUntil(kGone + simMs(7500));
  const Events events = rig.keysAndButtons();
  ASSERT_GE(events.size(), 3u) << ::testing::PrintToString(events);
  EXPECT_GT(events[1].time, kGone);
  EXPECT_EQ(events[1].action, (SimAction{SimMouseEvent{kMouseLeftDown, 0, 0}}));
  EXPECT_TRUE(titleWasWritten(rig, texts::kTitleReshuffleClicked));
  EXPECT_FALSE(saysCovered(rig));
  rig.clickAutoRun();
  rig.showNoRound();
  rig.runUntil(kGone + simMs(9500));
}

// Minimized during a round the game shows none of it, and a picture that
// failed shows nothing: the round goes on, clicking is not stopped, and the
// status bar says why until the supervisor sees the round again. (The click
// ticks click the pairs of cells seen before unless the game is minimized.)
TEST(Supervisor, ARoundThatCannotBeSeenGoesOnAndIsSeenAgainOnceItShows) {
  struct Case {
    const char* what;
    std::function<void(SupervisorRig&, bool)> hide;
    std::string_view tip;
  };
  const Case cases[] = {
      {"the game minimized",
       [](SupervisorRig& r, bool hidden) { r.desktop.window(r.game).minimized = hidden; },
       texts::kTipGameMinimized},
      {"every picture failing",
       [](SupervisorRig& r, bool hidden) { r.desktop.setCapturesFail(hidden); },
       texts::kTipBlankCapture},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SupervisorRig rig;
    rig.startGame();
    rig.showRound("AA\nBB");
    rig.clickAutoRun();
    constexpr SimTime kHidden = simMs(500);
    constexpr SimTime kBack = simMs(2500);
    rig.at(kHidden, [&] { c.hide(rig, true); });
    rig.at(kBack, [&] { c.hide(rig, false); });
    // Said by the supervisor before any tick looks.
    EXPECT_EQ(timesWhen(rig, kHidden + simMs(250), kBack, [&] { return !tipSays(rig, c.tip); }),
              std::vector<SimTime>{});
    EXPECT_FALSE(titleWasWritten(rig, texts::kTitleNoRound));
    EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 1000);

    // Once the next tick has clicked a pair, as the click ticks' own warning
    // of the minimized game lasts till then.
    rig.runUntil(simMs(4500));
    EXPECT_FALSE(tipSays(rig, c.tip));
    EXPECT_EQ(buttonsOf(rig.keysAndButtons()).size(), 8u);
    rig.clickAutoRun();
    rig.showNoRound();
    rig.runUntil(simMs(5000));
  }
}

// Between rounds the ready screen comes up with a window over one of its
// spots: no round is read from it, the title stays, nothing is pressed, and
// the status bar says why until the window has gone.
TEST(Supervisor, AReadySpotUnderAWindowBetweenRoundsIsNoAnswerUntilItShows) {
  SupervisorRig rig;
  rig.startGame();
  rig.showNoRound();
  rig.clickAutoRun();
  rig.runUntil(simMs(400));
  ASSERT_EQ(rig.panel.title(), texts::kTitleNoRound);
  const std::size_t titlesSeen = rig.widgets.titles().size();
  const Point spot{PanelRig::kGameRect.left + readyPatch1.x,
                   PanelRig::kGameRect.top + readyPatch1.y};
  rig.showReadyScreen();
  const WindowHandle cover = openCover(rig, {spot.x - 20, spot.y - 20, spot.x + 1, spot.y + 1});
  // Said from the next pass on.
  EXPECT_EQ(timesWhen(rig, simMs(600), simMs(1500), [&] { return !saysCovered(rig); }),
            std::vector<SimTime>{});
  EXPECT_EQ(rig.widgets.titles().size(), titlesSeen);
  EXPECT_EQ(rig.keysAndButtons(), Events{});

  rig.desktop.closeWindow(cover);
  rig.showReadyScreen();
  rig.runUntil(simMs(1800));
  EXPECT_EQ(rig.panel.title(), texts::kTitleReadyPressed);
  EXPECT_EQ(buttonsOf(rig.keysAndButtons()).size(), 2u);
  EXPECT_FALSE(saysCovered(rig));
  rig.clickAutoRun();
  rig.showNoRound();
  rig.runUntil(simMs(2500));
}

// A ready press left out while the user holds the mouse, on a pass that also
// finds the round: the supervisor that ends after that round leaves no
// warning of its own behind.
// Starts the supervisor while the user holds the left button, on a screen
// that shows the ready button and the round at once: its first pass leaves
// the ready press out and then finds the round, as when the user pressed
// ready meanwhile.
void startWithTheButtonHeldOverReadyAndRound(SupervisorRig& rig, std::string_view rows) {
  rig.startGame();
  rig.showRound(rows);
  testing::paintPatch(rig.picture(), readyPatch1);
  testing::paintPatch(rig.picture(), readyPatch2);
  rig.desktop.holdMouseButton(kMouseLeftDown, true);
  rig.clickAutoRun();
  rig.runUntil(simMs(300));
}

TEST(Supervisor, EndingAfterAClearedRoundLeavesNoWarningOfItsPresses) {
  SupervisorRig rig;
  rig.widgets.setChecked(Control::stopWhenClearedCheck, true);
  startWithTheButtonHeldOverReadyAndRound(rig, "AA");
  ASSERT_TRUE(tipSays(rig, texts::kTipMouseButtonHeld));
  rig.desktop.holdMouseButton(kMouseLeftDown, false);
  // The button held at F4 puts the selection in doubt: the pair's first
  // click goes alone, and its second once a reading has shown the pair.
  rig.runUntil(simMs(2500));
  ASSERT_EQ(buttonsOf(rig.keysAndButtons()).size(), 4u);
  rig.showNoRound();
  rig.runUntil(simMs(3000));
  ASSERT_EQ(rig.panel.text(Control::autoRunButton), texts::kAutoRunStart);
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
}

// The game's window opens only once the game runs, or the game makes it
// anew: the supervisor looks at the window there is, not at one that has gone.
TEST(Supervisor, TakesUpTheGamesWindowOnceItOpensOrIsMadeAnew) {
  for (const bool anew : {false, true}) {
    SCOPED_TRACE(anew ? "made anew" : "opened late");
    SupervisorRig rig;
    rig.startGame();
    rig.showNoRound();
    if (!anew) rig.desktop.closeWindow(rig.game);
    rig.clickAutoRun();
    rig.runUntil(simMs(500));
    ASSERT_EQ(rig.panel.title(), texts::kTitleNoRound);
    if (anew) rig.desktop.closeWindow(rig.game);
    rig.game = testing::openGameWindow(rig.desktop, PanelRig::kGameRect);
    rig.showReadyScreen();
    rig.runUntil(simMs(1000));
    EXPECT_EQ(rig.panel.title(), texts::kTitleReadyPressed);
    EXPECT_EQ(rig.state.gameWindow, rig.game);
    rig.clickAutoRun();
    rig.showNoRound();
    rig.runUntil(simMs(1500));
  }
}

TEST(Supervisor, StoppingClickingBetweenRoundsLeavesTheReadyPresssWarningUp) {
  SupervisorRig rig;
  rig.startGame();
  rig.showReadyScreen();
  rig.pressF4();
  ASSERT_EQ(rig.panel.timerPeriod(PanelTimer::click), 1000);
  rig.desktop.holdMouseButton(kMouseLeftDown, true);
  rig.clickAutoRun();
  // Each pass finds the ready button and may not press it; with no round
  // under way it stops clicking.
  std::vector<SimTime> notSaid;
  for (SimTime at = simMs(100); at < simMs(1500); at += simMs(10)) {
    rig.at(at, [&rig, &notSaid, at] {
      if (rig.widgets.statusTip().find(texts::kTipMouseButtonHeld) == std::string::npos) {
        notSaid.push_back(at);
      }
    });
  }
  rig.runUntil(simMs(1500));
  EXPECT_EQ(rig.panel.timerPeriod(PanelTimer::click), 0);
  EXPECT_EQ(notSaid, std::vector<SimTime>{});
  rig.desktop.holdMouseButton(kMouseLeftDown, false);
  rig.clickAutoRun();
  rig.runUntil(simMs(2500));
}

TEST(Supervisor, AReadyClickWarningEndsWithTheSupervisorOrWithTheGame) {
  struct Case {
    const char* name;
    std::function<void(SupervisorRig&)> end;
  };
  const Case cases[] = {
      {"停止 pressed", [](SupervisorRig& r) { r.clickAutoRun(); }},
      {"the game closed",
       [](SupervisorRig& r) {
         r.desktop.closeWindow(r.game);
         r.desktop.endProcess(kGameProcess);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SupervisorRig rig;
    rig.startGame();
    rig.showReadyScreen();
    rig.desktop.holdMouseButton(kMouseLeftDown, true);
    rig.clickAutoRun();
    rig.runUntil(simMs(500));
    ASSERT_EQ(rig.widgets.statusText(), texts::kStatusMouseButtonHeld);

    // The button stays down, as on 停止 itself.
    c.end(rig);
    rig.runUntil(simMs(1000));
    EXPECT_EQ(rig.keysAndButtons(), Events{});
    EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
    if (rig.panel.text(Control::autoRunButton) == texts::kAutoRunStop) rig.clickAutoRun();
    rig.runUntil(simMs(1500));
  }
}

// A ready press left out while the user holds the mouse, on a pass that then
// finds the round (the user started it): once the user lets go, the warning
// goes, although the round goes on.
TEST(Supervisor, AReadyClickWarningEndsWithItsCauseDuringTheRound) {
  SupervisorRig rig;
  startWithTheButtonHeldOverReadyAndRound(rig, "AA..\nB..B");
  ASSERT_TRUE(tipSays(rig, texts::kTipMouseButtonHeld));

  rig.desktop.holdMouseButton(kMouseLeftDown, false);
  rig.runUntil(simMs(600));
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
  EXPECT_EQ(rig.panel.text(Control::autoRunButton), texts::kAutoRunStop);
  rig.clickAutoRun();
  rig.showNoRound();
  rig.runUntil(simMs(5000));
}

TEST(Supervisor, WithF4TakenByAnotherProgramItPressesReadyAndPlaysTheRound) {
  SupervisorRig rig;
  rig.takeF4Elsewhere();
  rig.startGame();
  rig.showReadyScreen();
  rig.at(simMs(500), [&] { rig.showRound("AA"); });
  rig.clickAutoRun();
  rig.runUntil(simMs(2000));

  // The ready button pressed on both passes that show it, then, the round
  // under way, its own F4 and the pair.
  const Events events = rig.keysAndButtons();
  ASSERT_EQ(events.size(), 9u) << ::testing::PrintToString(events);
  EXPECT_EQ(events[0], buttonAt(simMs(40), kMouseLeftDown));
  EXPECT_EQ(events[4].action, rig.f4At(0).action);
  const Point first = testing::cellClickPoint(PanelRig::kGameRect, {1, 1});
  EXPECT_EQ(events[5].action, (SimAction{SimMouseEvent{kMouseLeftDown, first.x, first.y}}));
  const Titles titles = rig.titlesBesidesStalls();
  ASSERT_FALSE(titles.empty());
  EXPECT_EQ(titles.front().title, texts::kTitleReadyPressed);
  EXPECT_EQ(titles.back(),
            (SimPanel::TitleChange{events[4].time + simMs(20), str(texts::kTitleClickingStarted)}));
  rig.clickAutoRun();
  rig.showNoRound();
  rig.runUntil(simMs(3000));
}

// A desktop on which a second close arrives while the first one waits for the
// supervisor, as a close sent by another thread does while the join handles
// sent messages.
struct ReenteringDesktop : SimDesktop {
  std::function<void()> duringJoin;
  int joins = 0;

  void joinThread(ThreadHandle thread) override {
    ++joins;
    if (const std::function<void()> again = std::exchange(duringJoin, {})) again();
    SimDesktop::joinThread(thread);
  }
};

TEST(Supervisor, ASecondCloseDuringTheJoinShutsNothingDownTwice) {
  ReenteringDesktop desktop;
  AppState state;
  SimPanel widgets{desktop};
  PanelHandlers handlers{desktop, state, widgets};
  widgets.open(handlers);
  widgets.click(Control::autoRunButton);
  desktop.runMessages(simMs(300));
  desktop.duringJoin = [&] {
    handlers.onClosing();
    // "停止" then "开始" once closing has begun starts nothing.
    widgets.click(Control::autoRunButton);
    widgets.click(Control::autoRunButton);
  };
  handlers.onClosing();
  EXPECT_EQ(desktop.joins, 1);
  EXPECT_EQ(desktop.threadsStarted(), 1u);
}

}  // namespace
}  // namespace pairlink
