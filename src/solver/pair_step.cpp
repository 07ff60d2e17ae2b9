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

// Clicks at `point` when a click at every point of `mustReach` may go out now
// and no other press of ours holds the mouse.
ClickTry clickIfItMay(const ClickTarget& target, Point point,
                      std::initializer_list<Point> mustReach) {
  const MouseTurn::Hold turn = target.mouseTurn.tryTake();
  if (!turn) return {true};
  const GameReach reach = clickReach(target.desktop, target.gameWindow, mustReach);
  if (reach == GameReach::onGame) clickAtPoint(target.desktop, point.x, point.y);
  return {false, reach};
}

// The second click of a pair, at its tile where the game window is now.
ClickTry clickSecond(const ClickTarget& target, CellPos second) {
  const Point point = clickPointOf(target.gameWindowRect.load(), second);
  return clickIfItMay(target, point, {point});
}

PairStepResult skipped(const ClickTry& click) {
  if (click.turnTaken) return PairStepResult::of(PairStepOutcome::mouseTurnTaken);
  return PairStepResult::skipped(click.reach);
}

// After a second click that was not made. One left out while the user used the
// mouse leaves the selection anybody's guess: the user's press may have gone
// into the game.
void keepFirstOfPair(GameSelection& selection, const ClickTry& second) {
  if (second.reach == GameReach::mouseInUse) selection = GameSelection::unknown();
}

// The second click of the pair whose first went out, unless a press of ours
// went in since: then the game may have anything selected. `afterwards` is
// what the tool knows of the selection once the pair is clicked.
PairStepResult finishPair(Board& board, const ClickTarget& target, GameSelection& selection,
                          const GameSelection& afterwards) {
  if (target.mouseTurn.pressesTaken() != selection.pressesTakenAtFirst) {
    selection = GameSelection::unknown();
    return PairStepResult::of(PairStepOutcome::selectionLost);
  }
  const ClickedPair pair = *selection.pair;
  const ClickTry second = clickSecond(target, pair.second);
  if (!second.made()) {
    keepFirstOfPair(selection, second);
    return skipped(second);
  }
  board.clear(pair.first);
  board.clear(pair.second);
  selection = afterwards;
  return PairStepResult::clicked(pair);
}

// Clicks the two tiles 10 ms apart, without dispatching messages in between,
// each at its point where the game window is at that moment. A pair whose
// second tile cannot be clicked now is not begun.
PairStepResult clickPair(Board& board, const ClickTarget& target, GameSelection& selection,
                         const ClickedPair& pair) {
  const std::uint32_t pressesTaken = target.mouseTurn.pressesTaken();
  const Rect rect = target.gameWindowRect.load();
  const Point firstPoint = clickPointOf(rect, pair.first);
  const ClickTry first =
      clickIfItMay(target, firstPoint, {firstPoint, clickPointOf(rect, pair.second)});
  if (!first.made()) return skipped(first);
  // A pair clicked while the selection is unknown is trusted no more than it.
  const GameSelection afterwards = selection.state == GameSelection::State::unknown
                                       ? GameSelection::unknown(pair)
                                       : GameSelection{};
  selection = {GameSelection::State::firstOfPair, pair, pressesTaken};
  sleepMs(target.desktop, kClickGapMs);
  return finishPair(board, target, selection, afterwards);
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

}  // namespace

// The centre of a tile in the game window, offset from its outer corner. The
// row pitch of the click points is 34 pixels, one less than the capture grid's.
Point clickPointOf(const Rect& gameWindow, CellPos cell) {
  return {gameWindow.left + 31 * cell.column - 2, gameWindow.top + 34 * cell.row + 163};
}

GameReach boardReach(Desktop& desktop, WindowHandle gameWindow, const Rect& gameWindowRect) {
  std::array<Point, Board::kCellCount> points;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    points[static_cast<std::size_t>(index - 1)] =
        clickPointOf(gameWindowRect, Board::positionOf(index));
  }
  return gameReachAt(desktop, gameWindow, points);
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
                        GameSelection& selection, std::atomic<std::int32_t>& stallCount) {
  if (selection.state == GameSelection::State::firstOfPair) {
    // Whatever the user did meanwhile that no tick saw shows in the next
    // reading of the board.
    return finishPair(board, target, selection, GameSelection::unknown(selection.pair));
  }
  if (const std::optional<ClickedPair> pair = firstConnectablePair(board, target.desktop)) {
    return clickPair(board, target, selection, *pair);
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
