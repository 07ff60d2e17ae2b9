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
  if (state_ == State::nothing || state_ == State::unknown) pair_.reset();
  if (!secondClickDue()) pressesTakenAtFirst_ = 0;
}

void GameSelection::firstClickMade(const ClickedPair& pair, std::uint32_t pressesTaken) {
  apply(Event::firstClickMade);
  pair_ = pair;
  pressesTakenAtFirst_ = pressesTaken;
}

void GameSelection::secondClickSkipped(Event why) { apply(why); }

void GameSelection::boardRead(const Board& board) {
  if (pair_ && board.isEmpty(pair_->first) && board.isEmpty(pair_->second)) {
    apply(Event::readShowsPairGone);
  }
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
