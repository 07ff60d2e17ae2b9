#include "solver/pair_step.h"

#include <optional>

#include "input/game_reach.h"
#include "input/input.h"
#include "solver/connect.h"
#include "texts.h"

namespace pairlink {

namespace {

constexpr std::int32_t kClickGapMs = 10;

void clickCell(Desktop& desktop, const Guarded<Rect>& gameWindowRect, CellPos cell) {
  const Point point = clickPointOf(gameWindowRect.load(), cell);
  clickAtPoint(desktop, point.x, point.y);
}

std::optional<PairStepOutcome> blockedOutcome(GameReach reach) {
  switch (reach) {
    case GameReach::covered:
      return PairStepOutcome::gameCovered;
    case GameReach::minimized:
      return PairStepOutcome::gameMinimized;
    case GameReach::onGame:
      break;
  }
  return std::nullopt;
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

void clickPair(Desktop& desktop, const Guarded<Rect>& gameWindowRect, CellPos first,
               CellPos second) {
  clickCell(desktop, gameWindowRect, first);
  sleepMs(desktop, kClickGapMs);
  clickCell(desktop, gameWindowRect, second);
}

PairStepOutcome pairStep(Board& board, Desktop& desktop, PairStepPanel& panel,
                         WindowHandle gameWindow, const Guarded<Rect>& gameWindowRect,
                         std::atomic<std::int32_t>& stallCount) {
  for (std::int32_t row = 1; row <= board.rows(); ++row) {
    for (std::int32_t column = 1; column <= board.columns(); ++column) {
      const CellPos first{column, row};
      if (board.isEmpty(first)) continue;
      for (const CellPos& candidate : findCandidates(board, first, board.type(first))) {
        if (!canConnect(board, desktop, first, candidate)) continue;
        const Rect rect = gameWindowRect.load();
        const GameReach reach = gameReachAt(
            desktop, gameWindow, {clickPointOf(rect, first), clickPointOf(rect, candidate)});
        if (const std::optional<PairStepOutcome> blocked = blockedOutcome(reach)) return *blocked;
        clickPair(desktop, gameWindowRect, first, candidate);
        board.clear(first);
        board.clear(candidate);
        return PairStepOutcome::pairClicked;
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
    return PairStepOutcome::noPairLeft;
  }
  desktop.trimWorkingSet(kOwnProcess);
  panel.setTitle(texts::kTitleStalled);
  // The supervisor thread reads and resets the counter while clicking runs.
  stallCount.fetch_add(1);
  return PairStepOutcome::noPairLeft;
}

}  // namespace pairlink
