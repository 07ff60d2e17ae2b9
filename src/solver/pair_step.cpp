#include "solver/pair_step.h"

#include "input/input.h"
#include "solver/connect.h"
#include "texts.h"

namespace pairlink {

namespace {

constexpr std::int32_t kClickGapMs = 10;

// How a try at one click ended, and what the mouse's hold saw.
struct ClickTry {
  enum class Result {
    made,
    // Another press of ours holds the mouse.
    turnTaken,
    // A press of ours went in since the one the click follows.
    pressWentIn,
    // The click may not go out now: `reach` says why.
    notReached,
  };
  Result result = Result::made;
  GameReach reach = GameReach::onGame;
  // MouseTurn's count of presses made before this one had the mouse.
  std::uint32_t pressesMade = 0;
};

// Clicks at `point` when a click at every point of `mustReach` may go out now
// and no other press of ours holds the mouse. A click that follows another
// (`pressesBefore`, the count when that one went out) is not made either
// when a press of ours went in between.
ClickTry clickIfItMay(const ClickTarget& target, Point point,
                      std::initializer_list<Point> mustReach,
                      std::optional<std::uint32_t> pressesBefore = std::nullopt) {
  const MouseTurn::Hold turn = target.mouseTurn.tryTake();
  if (!turn) return {ClickTry::Result::turnTaken};
  const std::uint32_t pressesMade = turn.pressesMade();
  if (pressesBefore && pressesMade != *pressesBefore) {
    return {ClickTry::Result::pressWentIn, GameReach::onGame, pressesMade};
  }
  const GameReach reach = clickReach(target.desktop, target.gameWindow, mustReach);
  if (reach != GameReach::onGame) return {ClickTry::Result::notReached, reach, pressesMade};
  clickAtPoint(target.desktop, point.x, point.y);
  return {ClickTry::Result::made, reach, pressesMade};
}

PairStepResult skipped(const ClickTry& click) {
  if (click.result == ClickTry::Result::turnTaken) {
    return PairStepResult::of(PairStepOutcome::mouseTurnTaken);
  }
  return PairStepResult::skipped(click.reach);
}

GameSelection::Event whySecondSkipped(const ClickTry& second) {
  if (second.result == ClickTry::Result::turnTaken) {
    return GameSelection::Event::secondClickOwnPress;
  }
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
  const ClickTry second = clickIfItMay(target, point, {point}, selection.pressesKnown());
  if (second.result == ClickTry::Result::pressWentIn) {
    notePressesMade(board, selection, second.pressesMade);
    return PairStepResult::of(PairStepOutcome::selectionLost);
  }
  if (second.result != ClickTry::Result::made) {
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
  // A press of ours since the board was known may have dealt it anew.
  const ClickTry first = clickIfItMay(
      target, firstPoint, {firstPoint, clickPointOf(rect, pair.second)}, selection.pressesKnown());
  if (first.result == ClickTry::Result::pressWentIn) {
    notePressesMade(board, selection, first.pressesMade);
    return PairStepResult::of(PairStepOutcome::selectionLost);
  }
  if (first.result != ClickTry::Result::made) return skipped(first);
  selection.firstClickMade(pair, first.pressesMade);
  if (selection.firstClickInDoubt())
    return {PairStepOutcome::firstClicked, GameReach::onGame, pair};
  sleepMs(target.desktop, kClickGapMs);
  return finishPair(board, target, selection);
}

std::optional<ClickedPair> firstConnectablePair(const Board& board, Desktop& desktop) {
  for (std::int32_t row = 1; row <= board.rows(); ++row) {
    for (std::int32_t column = 1; column <= board.columns(); ++column) {
      const CellPos first{column, row};
      if (!board.isTile(first)) continue;
      for (const CellPos& candidate : findCandidates(board, first, board.type(first))) {
        if (canConnect(board, desktop, first, candidate)) return ClickedPair{first, candidate};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

void notePressesMade(Board& board, GameSelection& selection, std::uint32_t pressesMade) {
  if (selection.pressesMadeNow(pressesMade)) board.setEveryType(kNotSeen);
}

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

PairStepResult pairStep(Board& board, PairStepPanel& panel, const ClickTarget& target,
                        GameSelection& selection, std::atomic<std::int32_t>& stallCount,
                        GameReach whyNotSeen) {
  if (selection.secondClickDue()) return finishPair(board, target, selection);
  // Until a reading has seen what the first click did, nothing is clicked.
  if (selection.firstClickInDoubt()) return PairStepResult::skipped(whyNotSeen);
  if (const std::optional<ClickedPair> pair = firstConnectablePair(board, target.desktop)) {
    return clickPair(board, target, selection, *pair);
  }
  // The cells not seen may hold the pairs left, or open their paths: no
  // stall, and the board is not known to be cleared.
  if (board.hasCellNotSeen()) return PairStepResult::skipped(whyNotSeen);
  // Tiles left without a pair are a stall, for a reshuffle to mend, and no
  // cleared board.
  if (panel.stopWhenClearedChecked() && !board.hasTile()) {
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
