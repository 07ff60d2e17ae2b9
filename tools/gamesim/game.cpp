/*
 * Runs the rounds as a state machine over three screens. start, press and nextRound each gather
 * what happened, in order, in a list of events that the private steps append to. The constructor
 * deals nothing, so start comes before the first press; once a round is over, presses change
 * nothing until nextRound deals again.
 */
#include "game.h"

#include "board_dealing.h"
#include "border_lane_path.h"
#include "screen_layout.h"

namespace pairlink::gamesim {

namespace {

bool boardIsEmpty(const Board& board) {
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    if (board.cell(index).type != 0) return false;
  }
  return true;
}

}  // namespace

Game::Game(const GameSetup& setup) : setup_(setup), random_(setup.seed) {}

std::vector<GameEvent> Game::start() {
  std::vector<GameEvent> events;
  deal(events);
  if (setup_.startInRound) {
    enterRound(events);
  } else {
    show(Screen::Ready, events);
  }
  return events;
}

std::vector<GameEvent> Game::nextRound() {
  std::vector<GameEvent> events;
  deal(events);
  show(Screen::Ready, events);
  return events;
}

std::vector<GameEvent> Game::press(Point picturePoint) {
  std::vector<GameEvent> events;
  switch (screen_) {
    case Screen::Ready:
      if (kReadyButton.contains(picturePoint)) enterRound(events);
      break;
    case Screen::Round:
      // The reshuffle spot is tested before the cells, so it wins wherever the two might overlap.
      // A press on an empty cell or off the board drops the selection.
      if (kReshuffleSpot.contains(picturePoint)) {
        reshuffle(events);
      } else if (const std::optional<CellPos> cell = cellAt(picturePoint);
                 cell && !board_.isEmpty(*cell)) {
        pressTile(*cell, events);
      } else {
        unselect(events);
      }
      break;
    case Screen::RoundOver:
      break;
  }
  return events;
}

// Fixed boards repeat in turn: with two of them, rounds deal boards 0, 1, 0, 1. The old selection
// is cleared without an Unselected event, as BoardDealt already marks the change.
void Game::deal(std::vector<GameEvent>& events) {
  const std::vector<Board>& fixed = setup_.fixedBoards;
  board_ = fixed.empty() ? dealBoard(random_, setup_.tiles, setup_.kinds).board
                         : fixed[roundsDealt_ % fixed.size()];
  ++roundsDealt_;
  selection_.reset();
  events.push_back(GameEvent::dealt());
}

void Game::show(Screen screen, std::vector<GameEvent>& events) {
  screen_ = screen;
  events.push_back(GameEvent::shown(screen));
}

void Game::enterRound(std::vector<GameEvent>& events) {
  show(Screen::Round, events);
  // A board with nothing on it is over as soon as it is shown.
  if (boardIsEmpty(board_)) show(Screen::RoundOver, events);
}

// Pressing the selected tile again unselects it. A second tile that differs in kind or can't be
// joined becomes the new selection, reported by Selected alone with no Unselected before it.
void Game::pressTile(CellPos cell, std::vector<GameEvent>& events) {
  if (selection_ == cell) {
    unselect(events);
    return;
  }
  if (selection_ && board_.type(*selection_) == board_.type(cell) &&
      canJoin(board_, *selection_, cell)) {
    // Copied because the selection is reset before the event that names both cells is built.
    const CellPos first = *selection_;
    board_.clear(first);
    board_.clear(cell);
    selection_.reset();
    events.push_back(GameEvent::removed(first, cell));
    if (boardIsEmpty(board_)) show(Screen::RoundOver, events);
    return;
  }
  selection_ = cell;
  events.push_back(GameEvent::selected(cell));
}

void Game::unselect(std::vector<GameEvent>& events) {
  if (!selection_) return;
  selection_.reset();
  events.push_back(GameEvent::unselected());
}

// Only the kinds move: the same cells stay occupied and each kind keeps its count. Kinds 5, 5, 9
// on three cells may come back as 9, 5, 5.
void Game::reshuffle(std::vector<GameEvent>& events) {
  unselect(events);
  std::vector<std::int32_t> occupied;
  std::vector<TileType> kinds;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    if (board_.cell(index).type == 0) continue;
    occupied.push_back(index);
    kinds.push_back(board_.cell(index).type);
  }
  random_.shuffle(kinds);
  for (std::size_t i = 0; i < occupied.size(); ++i) board_.setType(occupied[i], kinds[i]);
  events.push_back(GameEvent::reshuffled());
}

}  // namespace pairlink::gamesim
