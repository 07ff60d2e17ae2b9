#include "solver/game_selection.h"

namespace pairlink {

GameSelection::State GameSelection::next(State from, Event event) {
  for (const Transition& transition : kTransitions) {
    if (transition.from == from && transition.event == event) return transition.to;
  }
  return from;
}

void GameSelection::apply(Event event) {
  state_ = next(state_, event);
  // Only a pair half clicked, or clicked since, is remembered.
  if (state_ == State::nothing || state_ == State::unknown) {
    pair_.reset();
    pressesTakenAtFirst_ = 0;
    turns_ = 0;
  }
}

void GameSelection::firstClickMade(const ClickedPair& pair, std::uint32_t pressesTaken) {
  apply(Event::firstClickMade);
  pair_ = pair;
  pressesTakenAtFirst_ = pressesTaken;
  turns_ = 0;
}

void GameSelection::secondClickSkipped(Event why) { apply(why); }

bool GameSelection::pairStillThere(const Board& board) const {
  const auto tile = [&](CellPos cell) { return board.isSeen(cell) && !board.isEmpty(cell); };
  return pair_ && tile(pair_->first) && tile(pair_->second) &&
         board.type(pair_->first) == board.type(pair_->second);
}

void GameSelection::boardRead(const Board& board) {
  if (state_ != State::unknownPairClicked) return;
  if (board.isEmpty(pair_->first) && board.isEmpty(pair_->second)) {
    apply(Event::readShowsPairGone);
  } else if (turns_ < 2 && pairStillThere(board)) {
    apply(Event::readShowsPairStill);
    pair_ = ClickedPair{pair_->second, pair_->first};
    ++turns_;
  }
}

void GameSelection::hotkeyReadBoard(const Board& board, bool sameWindow) {
  if (!sameWindow) {
    apply(Event::hotkeyReadBoard);
  } else if (state_ == State::unknownPairClicked) {
    // F4's reading is a reading like a tick's.
    boardRead(board);
    if (state_ != State::unknownPairClicked) return;
  } else if (secondClickDue() && pairStillThere(board)) {
    return;
  }
  apply(Event::hotkeyReadBoard);
}

GameSelection GameSelection::in(State state, std::optional<ClickedPair> pair,
                                std::uint32_t pressesTakenAtFirst) {
  GameSelection selection;
  selection.state_ = state;
  selection.pair_ = pair;
  selection.pressesTakenAtFirst_ = pressesTakenAtFirst;
  return selection;
}

}  // namespace pairlink
