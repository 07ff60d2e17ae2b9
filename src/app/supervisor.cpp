#include "app/supervisor.h"

#include <utility>

#include "app/elevation_check.h"
#include "app/own_hotkey.h"
#include "input/game_process.h"
#include "input/game_reach.h"
#include "input/input.h"
#include "input/probes.h"
#include "texts.h"

namespace pairlink {

void Supervisor::onAutoRunClicked() {
  captionWritten_ = true;
  if (panel_.text(Control::autoRunButton) == texts::kAutoRunStart) {
    panel_.setText(Control::autoRunButton, texts::kAutoRunStop);
    // One that was asked to stop but has not ended reads "停止" again and goes on.
    if (running_ || closing_) return;
    // One that has ended only needs forgetting.
    if (thread_ != 0) desktop_.joinThread(thread_);
    // What the last one saw of the game may have changed since.
    noRoundConfirmed_ = false;
    noRoundTold_ = false;
    thread_ = desktop_.startThread([this] { supervisorLoop(); });
    running_ = thread_ != 0;
    return;
  }
  panel_.setText(Control::autoRunButton, texts::kAutoRunStart);
  panel_.setEnabled(Control::autoRunButton, true);
  panel_.setEnabled(Control::instantButton, true);
}

void Supervisor::shutdown() {
  closing_ = true;
  // A second close can arrive while the join below still handles sent
  // messages: the handle is taken first, so it is waited on and closed once.
  const ThreadHandle thread = std::exchange(thread_, 0);
  if (thread == 0) return;
  desktop_.endWaits();
  desktop_.joinThread(thread);
  running_ = false;
}

bool Supervisor::pause(std::int32_t ms) {
  delay(desktop_, ms);
  return !closing_;
}

bool Supervisor::carriesOn() {
  // Until a click writes the caption again, it reads "停止" as the last look found.
  if (!closing_ && !captionWritten_) return true;
  bool carryOn = false;
  panel_.runOnWindowThread([&] {
    captionWritten_ = false;
    carryOn = !closing_ && panel_.text(Control::autoRunButton) == texts::kAutoRunStop;
    if (!carryOn) running_ = false;
  });
  return carryOn;
}

void Supervisor::endAfterRound() {
  panel_.runOnWindowThread([&] {
    panel_.setText(Control::autoRunButton, texts::kAutoRunStart);
    running_ = false;
    pauses_.supervisorEnded();
  });
}

void Supervisor::supervisorLoop() {
  for (;;) {
    const ProcessIdentity game = findGameProcess(desktop_, state_.gameLookup, state_.gameWindow);
    elevation_.show(desktop_, panel_, game);
    if (game.id == 0) {
      pauses_.report(PauseSource::readyPress, GameReach::onGame);
      pauses_.report(PauseSource::probeSpots, GameReach::onGame);
      panel_.setTitle(texts::kTitleGameNotRunning);
    } else if (lookAtTheGame() == RoundEnd::supervisorEnds) {
      return;
    }
    pause(kPassPauseMs);
    if (!carriesOn()) break;
  }
  if (closing_) return;
  pauses_.supervisorEnded();
  panel_.setEnabled(Control::millisecondsEdit, true);
  panel_.setEnabled(Control::captureButton, true);
}

Supervisor::RoundEnd Supervisor::lookAtTheGame() {
  const BetweenRounds seen = lookBetweenRounds(desktop_, state_.gameWindow, state_.mouseTurn);
  const ReadyPress& ready = seen.ready;
  // Only a ready button shown and not pressed keeps the warning up. One that
  // could not be seen may still be waiting: its warning says what would keep
  // its press from going out now.
  if (ready.look.answer != ScreenAnswer::unknown) {
    pauses_.report(PauseSource::readyPress, ready.skippedFor);
  } else {
    pauses_.recheck(PauseSource::readyPress,
                    [this] { return readyPressReach(desktop_, state_.gameWindow.load()); });
  }
  if (ready.look.answer != ScreenAnswer::notShown) noRoundConfirmed_ = false;
  if (ready.pressed) {
    pauses_.report(PauseSource::probeSpots, GameReach::onGame);
    panel_.setEnabled(Control::instantButton, true);
    panel_.setTitle(texts::kTitleReadyPressed);
    return RoundEnd::carryOn;
  }
  const ScreenLook round = seen.round ? *seen.round : lookForRound(desktop_, state_.gameWindow);
  if (round.answer != ScreenAnswer::notShown) noRoundConfirmed_ = false;
  if (round.answer == ScreenAnswer::shown) {
    pauses_.report(PauseSource::probeSpots, GameReach::onGame);
    return roundSequence();
  }
  // The ready screen and a round never show at once.
  const bool noRound =
      ready.look.answer == ScreenAnswer::shown ||
      (ready.look.answer == ScreenAnswer::notShown && round.answer == ScreenAnswer::notShown);
  if (!noRound) {
    // A round or the ready screen may be there unseen: what was seen last
    // stands until the spots show again.
    pauses_.report(PauseSource::probeSpots,
                   round.hiddenFor != GameReach::onGame ? round.hiddenFor : ready.look.hiddenFor);
    return RoundEnd::carryOn;
  }
  // Both in one hand-over to the window's thread, and none while both stand:
  // a pass between rounds tells them every 0.2 s.
  const bool told = panel_.holds(texts::kTitleNoRound, PanelTimer::click, 0);
  // Once told, an F4 of the user's may start clicking again: spots that show
  // no round then may be pictures that failed, as the first time.
  if (noRoundTold_ && !told) noRoundConfirmed_ = false;
  noRoundTold_ = told;
  // Spots that show neither screen may be a picture that failed: the first
  // time, a picture of the whole window tells.
  if (ready.look.answer == ScreenAnswer::notShown && !noRoundConfirmed_) {
    const ScreenLook whole = confirmRoundGone(desktop_, state_.gameWindow);
    if (whole.answer != ScreenAnswer::notShown) {
      pauses_.report(PauseSource::probeSpots, whole.hiddenFor);
      return RoundEnd::carryOn;
    }
    noRoundConfirmed_ = true;
  }
  pauses_.report(PauseSource::probeSpots, GameReach::onGame);
  if (told) return RoundEnd::carryOn;
  noRoundTold_ = true;
  panel_.runOnWindowThread([this] {
    panel_.setTitle(texts::kTitleNoRound);
    panel_.setTimerPeriod(PanelTimer::click, 0);
  });
  return RoundEnd::carryOn;
}

Supervisor::RoundEnd Supervisor::roundSequence() {
  // 开始 may be clicked while the start-up notice still shows: the round is
  // taken up at a later pass, once start-up has tried to register F4 (its
  // own F4 works whether that succeeded or not).
  if (state_.hotkeyId == kHotkeyPending) return RoundEnd::carryOn;
  pressOwnHotkey(desktop_, panel_);
  // The hotkey runs on the window's thread in its own time: this may still
  // read the title from before it.
  if (panel_.title() == texts::kTitleClickingStarted) state_.stallCount = 0;
  // A reshuffle decided and left out: it goes ahead once its point shows, as
  // no stall may ask for it again (消完后自动停止 stops clicking on a board
  // with no pair).
  bool reshuffleDue = false;
  do {
    if (closing_) return RoundEnd::supervisorEnds;
    // A skipped reshuffle's warning holds while its cause does, and while a
    // reshuffle is still wanted: with clicking off no stall is signalled.
    pauses_.recheck(PauseSource::reshuffle, [this] {
      return panel_.timerPeriod(PanelTimer::click) == 0 ? GameReach::onGame : reshuffleReach();
    });
    // A ready press skipped just before the round showed: its warning holds
    // while its cause does.
    pauses_.recheck(PauseSource::readyPress,
                    [this] { return readyPressReach(desktop_, state_.gameWindow.load()); });
    if (reshuffleDue && reshuffleReach() == GameReach::onGame) {
      reshuffleDue = !reshuffle();
      if (closing_) return RoundEnd::supervisorEnds;
      continue;
    }
    if (panel_.title() != texts::kTitleStalled) continue;
    if (state_.stallCount > kStallThreshold) {
      // Through the reshuffle's waits the round is not looked at: what its
      // spots showed last is said no longer.
      pauses_.report(PauseSource::probeSpots, GameReach::onGame);
      state_.stallCount = 0;
      panel_.setTitle(texts::kTitleAwaitingReshuffle);
      panel_.setTitle(texts::kTitleReshuffleWait);
      if (!pause(kBeforeReshuffleMs)) return RoundEnd::supervisorEnds;
      reshuffleDue = !reshuffle();
      if (closing_) return RoundEnd::supervisorEnds;
    }
    // A failed query leaves the rectangle as it was.
    if (const std::optional<Rect> rect = desktop_.windowRect(state_.gameWindow)) {
      state_.gameWindowRect.store(*rect);
    }
    if (!pause(kStallPauseMs)) return RoundEnd::supervisorEnds;
  } while (roundGoesOn());
  // The round's stall ended with it.
  pauses_.report(PauseSource::reshuffle, GameReach::onGame);
  if (!panel_.isChecked(Control::stopWhenClearedCheck)) return RoundEnd::carryOn;
  panel_.setTimerPeriod(PanelTimer::click, 0);
  panel_.setTitle("");
  endAfterRound();
  return RoundEnd::supervisorEnds;
}

bool Supervisor::roundGoesOn() {
  ScreenLook round = lookForRound(desktop_, state_.gameWindow);
  if (round.answer == ScreenAnswer::notShown) {
    round = confirmRoundGone(desktop_, state_.gameWindow);
    noRoundConfirmed_ = round.answer == ScreenAnswer::notShown;
  }
  pauses_.report(PauseSource::probeSpots, round.hiddenFor);
  if (round.answer != ScreenAnswer::unknown) return round.answer == ScreenAnswer::shown;
  // A round that cannot be seen goes on; there is nothing to look at until
  // its spots show again.
  pause(kUnseenPauseMs);
  return true;
}

GameReach Supervisor::reshuffleReach() {
  return clientClickReach(desktop_, state_.gameWindow, kReshufflePoint);
}

bool Supervisor::reshuffle() {
  // A click into a game window that has gone, is minimized or lies under
  // another would land on whatever lies at that point now; one while the user
  // holds the mouse would cut into what the user does.
  GameReach reach = GameReach::onGame;
  {
    const MouseTurn::Hold turn = state_.mouseTurn.take();
    reach = reshuffleReach();
    if (reach == GameReach::onGame) {
      state_.mouseTurn.pressMade();
      const WindowHandle game = state_.gameWindow;
      moveCursorToClientPoint(desktop_, game, kReshufflePoint.x, kReshufflePoint.y);
      mouseButtonAction(desktop_, 1, 1);
    }
  }
  // Told with the mouse given back: the window's thread may be about to click.
  pauses_.report(PauseSource::reshuffle, reach);
  if (reach != GameReach::onGame) return false;
  // Nor is the round looked at through the wait after the click.
  pauses_.report(PauseSource::probeSpots, GameReach::onGame);
  if (!pause(kAfterReshuffleMs)) return true;
  panel_.setTitle(texts::kTitleReshuffleClicked);
  pressOwnHotkey(desktop_, panel_);
  return true;
}

}  // namespace pairlink
