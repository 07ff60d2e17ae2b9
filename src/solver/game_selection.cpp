/*
 * Follows the game's selection by turning clicks and board readings into events and looking each
 * up in kTransitions. Apart from `in`, state_ changes only in apply, which also drops the pair in
 * the states that remember none. boardRead and firstRead use pair_ unchecked, relying on
 * firstClickMade having set it.
 */
#include "solver/game_selection.h"

namespace pairlink {

GameSelection::State GameSelection::next(State from, Event event) {
  for (const Transition& transition : kTransitions) {
    // No two rows share a state and an event, so the table's order does not matter.
    if (transition.from == from && transition.event == event) return transition.to;
  }
  return from;
}

void GameSelection::apply(Event event) {
  state_ = next(state_, event);
  // Only a pair half clicked, or clicked since, is remembered.
  if (state_ == State::nothing || state_ == State::unknown) {
    pair_.reset();
    turns_ = 0;
  }
}

void GameSelection::firstClickMade(const ClickedPair& pair, std::uint32_t pressesMade) {
  apply(Event::firstClickMade);
  pair_ = pair;
  pressesKnown_ = pressesMade;
  turns_ = 0;
}

bool GameSelection::pressesMadeNow(std::uint32_t count) {
  // Any difference counts, so a counter that wraps round is still noticed. True is returned even
  // where the event leaves the state as it is.
  if (count == pressesKnown_) return false;
  apply(Event::ownPressWentIn);
  pressesKnown_ = count;
  return true;
}

void GameSelection::secondClickSkipped(Event why) { apply(why); }

bool GameSelection::pairStillThere(const Board& board) const {
  const auto tile = [&](CellPos cell) { return board.isSeen(cell) && !board.isEmpty(cell); };
  return pair_ && tile(pair_->first) && tile(pair_->second) &&
         board.type(pair_->first) == board.type(pair_->second);
}

void GameSelection::boardRead(const Board& board) {
  if (state_ == State::firstInDoubt) return firstRead(board);
  if (state_ != State::unknownPairClicked) return;
  if (board.isEmpty(pair_->first) && board.isEmpty(pair_->second)) {
    apply(Event::readShowsPairGone);
  } else if (turns_ < 2 && pairStillThere(board)) {
    apply(Event::readShowsPairStill);
    // After A then B, B is taken as selected, so the pair becomes B, A and the next click goes to
    // A. After two such turns a further reading changes nothing.
    pair_ = ClickedPair{pair_->second, pair_->first};
    ++turns_;
  }
}

void GameSelection::firstRead(const Board& board) {
  const CellPos first = pair_->first;
  if (!board.isSeen(first) || !board.isSeen(pair_->second)) return;
  // Tested before the pair is compared, which would report a missing first tile as a changed pair.
  if (board.isEmpty(first)) return apply(Event::readShowsFirstGone);
  apply(pairStillThere(board) ? Event::readShowsFirstStill : Event::readShowsPairChanged);
}

void GameSelection::hotkeyReadBoard(const Board& board, bool sameWindow) {
  if (!sameWindow) return apply(Event::hotkeyReadBoard);
  // A reading that did not see both tiles of the pair remembered tells
  // nothing of it: what the tool clicked may still be selected.
  if (pair_ && (!board.isSeen(pair_->first) || !board.isSeen(pair_->second))) return;
  // Otherwise F4's reading is a reading like a tick's.
  if (state_ == State::firstInDoubt) return firstRead(board);
  if (state_ == State::unknownPairClicked) {
    boardRead(board);
    // Still unsettled, as when just one tile is gone or both turns are used up, the pair is given
    // up below.
    if (state_ != State::unknownPairClicked) return;
  } else if (secondClickDue() && pairStillThere(board)) {
    return;
  }
  apply(Event::hotkeyReadBoard);
}

GameSelection GameSelection::in(State state, std::optional<ClickedPair> pair,
                                std::uint32_t pressesKnown) {
  GameSelection selection;
  selection.state_ = state;
  selection.pair_ = pair;
  selection.pressesKnown_ = pressesKnown;
  return selection;
}

}  // namespace pairlink
