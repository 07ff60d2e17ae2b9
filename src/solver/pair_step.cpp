#include "solver/pair_step.h"

#include <array>

#include "input/input.h"
#include "solver/connect.h"
#include "texts.h"

namespace pairlink {

namespace {

constexpr std::int32_t kClickGapMs = 10;

// How a try at one click ended.
struct ClickTry {
  bool turnTaken = false;
  GameReach reach = GameReach::onGame;
  bool made() const { return !turnTaken && reach == GameReach::onGame; }
};

// Clicks at `point` when a click at every point of `mustReach` may go out now,
// no other press of ours holds the mouse and `mayGo` agrees, given the
// presses taken before the mouse was had.
template <typename MayGo>
ClickTry clickIfItMay(const ClickTarget& target, Point point,
                      std::initializer_list<Point> mustReach, MayGo mayGo) {
  const MouseTurn::Hold turn = target.mouseTurn.tryTake();
  if (!turn || !mayGo(turn.pressesTaken())) return {true};
  const GameReach reach = clickReach(target.desktop, target.gameWindow, mustReach);
  if (reach == GameReach::onGame) clickAtPoint(target.desktop, point.x, point.y);
  return {false, reach};
}

PairStepResult skipped(const ClickTry& click) {
  if (click.turnTaken) return PairStepResult::of(PairStepOutcome::mouseTurnTaken);
  return PairStepResult::skipped(click.reach);
}

GameSelection::Event whySecondSkipped(const ClickTry& second) {
  if (second.turnTaken) return GameSelection::Event::secondClickOwnPress;
  // A press the user made meanwhile may have gone into the game.
  if (second.reach == GameReach::mouseInUse) return GameSelection::Event::secondClickUserMouse;
  return GameSelection::Event::secondClickHidden;
}

// The second click of the half clicked pair, at its tile where the game window
// is now, unless a press of ours went in since the first: then the game may
// have anything selected.
PairStepResult finishPair(Board& board, const ClickTarget& target, GameSelection& selection) {
  const ClickedPair pair = *selection.pair();
  const Point point = clickPointOf(target.gameWindowRect.load(), pair.second);
  bool pressWentIn = false;
  const ClickTry second = clickIfItMay(target, point, {point}, [&](std::uint32_t pressesTaken) {
    pressWentIn = pressesTaken != selection.pressesTakenAtFirst();
    return !pressWentIn;
  });
  if (pressWentIn) {
    selection.ownPressWentIn();
    return PairStepResult::of(PairStepOutcome::selectionLost);
  }
  if (!second.made()) {
    selection.secondClickSkipped(whySecondSkipped(second));
    return skipped(second);
  }
  board.clear(pair.first);
  board.clear(pair.second);
  selection.pairFinished();
  return PairStepResult::clicked(pair);
}

// Clicks the two tiles 10 ms apart, without dispatching messages in between,
// each at its point where the game window is at that moment. A pair whose
// second tile cannot be clicked now is not begun.
PairStepResult clickPair(Board& board, const ClickTarget& target, GameSelection& selection,
                         const ClickedPair& pair) {
  const Rect rect = target.gameWindowRect.load();
  const Point firstPoint = clickPointOf(rect, pair.first);
  std::uint32_t pressesTaken = 0;
  const ClickTry first = clickIfItMay(
      target, firstPoint, {firstPoint, clickPointOf(rect, pair.second)}, [&](std::uint32_t taken) {
        pressesTaken = taken;
        return true;
      });
  if (!first.made()) return skipped(first);
  selection.firstClickMade(pair, pressesTaken);
  sleepMs(target.desktop, kClickGapMs);
  return finishPair(board, target, selection);
}

std::optional<ClickedPair> firstConnectablePair(const Board& board, Desktop& desktop) {
  for (std::int32_t row = 1; row <= board.rows(); ++row) {
    for (std::int32_t column = 1; column <= board.columns(); ++column) {
      const CellPos first{column, row};
      if (board.isEmpty(first)) continue;
      for (const CellPos& candidate : findCandidates(board, first, board.type(first))) {
        if (canConnect(board, desktop, first, candidate)) return ClickedPair{first, candidate};
      }
    }
  }
  return std::nullopt;
}

// The board as far as it shows: each unseen cell a tile of a kind of its own,
// so that no pair takes it and no path crosses it.
Board boardAsSeen(const Board& board, const CellSet& unseen) {
  Board seen;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    seen.setType(index, unseen.contains(cell) ? -index : board.type(cell));
  }
  return seen;
}

}  // namespace

// The centre of a tile in the game window, offset from its outer corner. The
// row pitch of the click points is 34 pixels, one less than the capture grid's.
Point clickPointOf(const Rect& gameWindow, CellPos cell) {
  return {gameWindow.left + 31 * cell.column - 2, gameWindow.top + 34 * cell.row + 163};
}

UnseenCells unseenCells(Desktop& desktop, WindowHandle gameWindow, const Rect& gameWindowRect) {
  std::array<Point, Board::kCellCount> points;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    points[static_cast<std::size_t>(index - 1)] =
        clickPointOf(gameWindowRect, Board::positionOf(index));
  }
  std::array<GameReach, Board::kCellCount> reaches;
  gameReachOfEach(desktop, gameWindow, points, reaches);
  UnseenCells unseen;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const GameReach reach = reaches[static_cast<std::size_t>(index - 1)];
    if (reach == GameReach::onGame) continue;
    unseen.cells.add(Board::positionOf(index));
    if (unseen.why == GameReach::onGame || reach == GameReach::offScreen) unseen.why = reach;
  }
  return unseen;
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

PairStepResult pairStep(Board& board, PairStepPanel& panel, const ClickTarget& target,
                        GameSelection& selection, std::atomic<std::int32_t>& stallCount,
                        const UnseenCells& unseen) {
  if (selection.secondClickDue()) return finishPair(board, target, selection);
  if (unseen.cells.empty()) {
    if (const std::optional<ClickedPair> pair = firstConnectablePair(board, target.desktop)) {
      return clickPair(board, target, selection, *pair);
    }
  } else if (const std::optional<ClickedPair> pair =
                 firstConnectablePair(boardAsSeen(board, unseen.cells), target.desktop)) {
    return clickPair(board, target, selection, *pair);
  } else if (firstConnectablePair(board, target.desktop)) {
    // Only pairs that need a cell that does not show are left: no stall.
    return PairStepResult::skipped(unseen.why);
  }
  if (panel.stopWhenClearedChecked()) {
    panel.setClickTimerPeriod(0);
    for (PairStepPanel::Control control :
         {PairStepPanel::Control::instantButton, PairStepPanel::Control::secondsEdit,
          PairStepPanel::Control::millisecondsEdit, PairStepPanel::Control::speedSlider}) {
      panel.enable(control);
    }
    panel.setTitle(texts::kTitleClickingStopped);
    return PairStepResult::of(PairStepOutcome::noPairLeft);
  }
  target.desktop.trimWorkingSet(kOwnProcess);
  panel.setTitle(texts::kTitleStalled);
  // The supervisor thread reads and resets the counter while clicking runs.
  stallCount.fetch_add(1);
  return PairStepResult::of(PairStepOutcome::noPairLeft);
}

}  // namespace pairlink
