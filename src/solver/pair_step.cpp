#include "solver/pair_step.h"

#include "input/input.h"
#include "solver/connect.h"
#include "texts.h"

namespace pairlink {

namespace {

constexpr std::int32_t kClickGapMs = 10;

// Clicks at `point` when a click at every point of `mustReach` may go out now
// and no other press of ours holds the mouse; why not otherwise.
GameReach clickIfItMay(Desktop& desktop, WindowHandle gameWindow, MouseTurn& mouseTurn, Point point,
                       std::initializer_list<Point> mustReach) {
  const MouseTurn::Hold turn = mouseTurn.tryTake();
  if (!turn) return GameReach::ownPress;
  const GameReach reach = clickReach(desktop, gameWindow, mustReach);
  if (reach == GameReach::onGame) clickAtPoint(desktop, point.x, point.y);
  return reach;
}

}  // namespace

// The centre of a tile in the game window, offset from its outer corner. The
// row pitch of the click points is 34 pixels, one less than the capture grid's.
Point clickPointOf(const Rect& gameWindow, CellPos cell) {
  return {gameWindow.left + 31 * cell.column - 2, gameWindow.top + 34 * cell.row + 163};
}

std::vector<CellPos> findCandidates(const Board& board, CellPos first, TileType type) {
  std::vector<CellPos> candidates;
  // Scan order is increasing linear index, so the cells after `first` are
  // those from the next index on.
  const std::int32_t cellCount = board.columns() * board.rows();
  for (std::int32_t index = Board::linearIndex(first) + 1; index <= cellCount; ++index) {
    if (board.cell(index).type == type) candidates.push_back(Board::positionOf(index));
  }
  return candidates;
}

GameReach clickPair(Desktop& desktop, WindowHandle gameWindow, const Guarded<Rect>& gameWindowRect,
                    MouseTurn& mouseTurn, CellPos first, CellPos second) {
  const Rect rect = gameWindowRect.load();
  const Point firstPoint = clickPointOf(rect, first);
  // A pair whose second tile cannot be clicked now is not begun.
  const GameReach reach = clickIfItMay(desktop, gameWindow, mouseTurn, firstPoint,
                                       {firstPoint, clickPointOf(rect, second)});
  if (reach != GameReach::onGame) return reach;
  sleepMs(desktop, kClickGapMs);
  const Point secondPoint = clickPointOf(gameWindowRect.load(), second);
  return clickIfItMay(desktop, gameWindow, mouseTurn, secondPoint, {secondPoint});
}

PairStepResult pairStep(Board& board, Desktop& desktop, PairStepPanel& panel,
                        WindowHandle gameWindow, const Guarded<Rect>& gameWindowRect,
                        MouseTurn& mouseTurn, std::atomic<std::int32_t>& stallCount) {
  for (std::int32_t row = 1; row <= board.rows(); ++row) {
    for (std::int32_t column = 1; column <= board.columns(); ++column) {
      const CellPos first{column, row};
      if (board.isEmpty(first)) continue;
      for (const CellPos& candidate : findCandidates(board, first, board.type(first))) {
        if (!canConnect(board, desktop, first, candidate)) continue;
        const GameReach reach =
            clickPair(desktop, gameWindow, gameWindowRect, mouseTurn, first, candidate);
        if (reach != GameReach::onGame) return {PairStepOutcome::clickSkipped, reach};
        board.clear(first);
        board.clear(candidate);
        return {PairStepOutcome::pairClicked};
      }
    }
  }
  if (panel.stopWhenClearedChecked()) {
    panel.setClickTimerPeriod(0);
    for (PairStepPanel::Control control :
         {PairStepPanel::Control::instantButton, PairStepPanel::Control::secondsEdit,
          PairStepPanel::Control::millisecondsEdit, PairStepPanel::Control::speedSlider}) {
      panel.enable(control);
    }
    panel.setTitle(texts::kTitleClickingStopped);
    return {PairStepOutcome::noPairLeft};
  }
  desktop.trimWorkingSet(kOwnProcess);
  panel.setTitle(texts::kTitleStalled);
  // The supervisor thread reads and resets the counter while clicking runs.
  stallCount.fetch_add(1);
  return {PairStepOutcome::noPairLeft};
}

}  // namespace pairlink
