#include "app/panel_handlers.h"

#include "app/board_reading.h"
#include "app/conversions.h"
#include "app/elevation_check.h"
#include "app/own_hotkey.h"
#include "input/game_process.h"
#include "input/reading.h"
#include "solver/pair_step.h"
#include "texts.h"

namespace pairlink {

namespace {

constexpr Control kSpeedControls[] = {Control::instantButton, Control::secondsEdit,
                                      Control::millisecondsEdit, Control::speedSlider};

}  // namespace

PanelHandlers::PanelHandlers(Desktop& desktop, AppState& state, PanelWidgets& widgets)
    : desktop_(desktop),
      state_(state),
      panel_(widgets, *this),
      capture_{desktop, state.board, state.captureImage, state.gameWindow},
      supervisor_(desktop, state, panel_, pauses_, elevation_) {}

void PanelHandlers::onHotkey(std::int32_t id, std::int32_t) {
  // Any program may post a hotkey notification to our window: only our own
  // registered F4 counts.
  const std::int32_t ownId = state_.hotkeyId;
  if (ownId <= 0 || id != ownId) return;
  toggleClicking();
}

void PanelHandlers::toggleClicking() {
  const WindowHandle game = desktop_.findWindowByTitle(texts::kGameWindowTitle);
  // The view the reading starts from tells whether the game is minimized: a
  // minimized game shows no board, and nothing is captured until it is back.
  const GameView view = GameView::of(desktop_, game);
  const bool minimized = view.minimized();
  if (!minimized) {
    const WindowHandle before = state_.gameWindow;
    readBoard(capture_, game, view);
    // A pair left half clicked may have been finished or undone meanwhile.
    selection_.hotkeyReadBoard(state_.board, state_.gameWindow == before);
    lookForTheUsersPress();
    // Only informs: clicking starts or stops as it would anyway.
    panel_.setWarning(StatusWarning::boardUnreadable,
                      state_.gameWindow != 0 ? boardReadingHint(state_.board) : WarningText{});
  }
  if (panel_.timerPeriod(PanelTimer::click) != 0) {
    endClicking(texts::kTitleClickingEnded);
  } else if (minimized) {
    panel_.setTitle(texts::kTitleGameMinimized);
  } else {
    startClicking();
  }
}

void PanelHandlers::startClicking() {
  // Clicking into a window that is not there would click whatever lies at its
  // old place on the user's desktop.
  const std::optional<Rect> rect = desktop_.windowRect(state_.gameWindow);
  if (!rect) return panel_.setTitle(texts::kTitleNoGameWindow);
  state_.gameWindowRect.store(*rect);
  if (!periodShownMs_) periodShownMs_ = textToInteger(panel_.text(Control::millisecondsEdit));
  const std::int32_t periodMs = *periodShownMs_;
  if (periodMs <= 0) return panel_.setTitle(texts::kTitleSpeedInvalid);
  panel_.setTimerPeriod(PanelTimer::click, periodMs);
  for (Control control : kSpeedControls) panel_.setEnabled(control, false);
  panel_.setTitle(texts::kTitleClickingStarted);
  elevation_.show(desktop_, panel_,
                  findGameProcess(desktop_, state_.gameLookup, state_.gameWindow));
}

void PanelHandlers::endClicking(std::string_view title) {
  for (Control control : kSpeedControls) panel_.setEnabled(control, true);
  panel_.setTitle(title);
  panel_.setTimerPeriod(PanelTimer::click, 0);
}

void PanelHandlers::onTimer(PanelTimer timer) {
  if (timer == PanelTimer::click) return onClickTick();
  onWatchdogTick();
}

void PanelHandlers::onWatchdogTick() {
  panel_.setText(Control::periodLabel, integerToText(panel_.timerPeriod(PanelTimer::click)));
  // An F4 that found the game minimized was refused, and tries again until
  // the game is back.
  const std::string title = panel_.title();
  if ((title == texts::kTitleClickingEnded || title == texts::kTitleGameMinimized) &&
      panel_.isChecked(Control::keepAliveCheck)) {
    // Handled once this tick returns. The wait after a key press would run
    // the message loop inside this handler: a click timer faster than its
    // ticks keeps that loop busy, and each later tick would nest another.
    desktop_.postOwnHotkey(panel_.window());
  }
}

void PanelHandlers::lookForTheUsersPress() {
  // A button held while none of the program's own presses has the mouse is
  // the user's, and may have pressed in the game.
  if (const MouseTurn::Hold turn = state_.mouseTurn.tryTake(); turn && desktop_.mouseButtonDown()) {
    selection_.userMouseSeen();
  }
}

void PanelHandlers::onClickTick() {
  // The game window may have moved or closed since clicking started.
  const std::optional<Rect> rect = desktop_.windowRect(state_.gameWindow);
  if (!rect) return endClicking(texts::kTitleNoGameWindow);
  state_.gameWindowRect.store(*rect);
  // A ready or reshuffle press of the supervisor's since the last tick dealt
  // a board this one has not read.
  notePressesMade(state_.board, selection_, state_.mouseTurn.pressesMade());
  lookForTheUsersPress();
  // The second click of a pair goes out as the tick before left it, unread.
  std::optional<UnseenCells> reading;
  if (selection_.boardInDoubt()) {
    reading = readBoard(capture_, state_.gameWindow);
    selection_.boardRead(state_.board);
  } else if (!selection_.secondClickDue() && state_.board.hasCellNotSeen()) {
    reading = readCellsNowShown(capture_);
  }
  const PairStepResult step = pairStep(
      state_.board, panel_, {desktop_, state_.gameWindow, state_.gameWindowRect, state_.mouseTurn},
      selection_, state_.stallCount, reading ? reading->why : GameReach::covered);
  if (step.outcome == PairStepOutcome::pairClicked) pauses_.stallEnded();
  if (step.outcome == PairStepOutcome::pairClicked ||
      step.outcome == PairStepOutcome::firstClicked ||
      step.outcome == PairStepOutcome::clickSkipped) {
    pauses_.report(PauseSource::clickTicks, step.skippedFor);
  } else if (reading) {
    // A tick that tried no click says what its reading found.
    pauses_.report(PauseSource::clickTicks, reading->why);
  }
  // Any other tick that tried no click leaves the warnings as they are.
}

void PanelHandlers::onSliderMoved() {
  panel_.setText(Control::millisecondsEdit, integerToText(panel_.sliderPosition()));
}

void PanelHandlers::onMillisecondsChanged() {
  const std::string text = panel_.text(Control::millisecondsEdit);
  periodShownMs_ = textToInteger(text);
  panel_.setText(Control::secondsEdit, numberToText(textToNumber(text) / 1000.0));
  panel_.setSliderPosition(*periodShownMs_);
}

void PanelHandlers::onInstantClicked() { panel_.setText(Control::millisecondsEdit, "1"); }

void PanelHandlers::onTestClicked() {
  panel_.setTimerPeriod(PanelTimer::click, panel_.timerPeriod(PanelTimer::click) == 0 ? 1000 : 0);
}

void PanelHandlers::onClicked(Control button) {
  switch (button) {
    case Control::instantButton:
      return onInstantClicked();
    case Control::testButton:
      return onTestClicked();
    case Control::captureButton:
      return captureGameWindow(capture_);
    case Control::analyzeButton:
      return classifyBoard(capture_);
    case Control::autoRunButton:
      return supervisor_.onAutoRunClicked();
    default:
      return;
  }
}

}  // namespace pairlink
