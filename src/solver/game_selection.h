#pragma once

#include <cstdint>
#include <optional>

#include "board/board.h"

namespace pairlink {

// Two cells the tool clicked as a pair, in the order clicked.
struct ClickedPair {
  CellPos first;
  CellPos second;
  friend bool operator==(const ClickedPair&, const ClickedPair&) = default;
};

// What the tool knows of the tile the game has selected, between ticks. A
// click on the selected tile unselects it, so a pair clicked while the game
// has another tile selected than the tool believes removes nothing, or the
// wrong pair.
struct GameSelection {
  enum class State {
    // Nothing: every pair clicked went out whole.
    nothing,
    // `pair.first` was clicked and `pair.second` was not: the next click
    // finishes the pair.
    firstOfPair,
    // Anything may be selected, and the tool's board may differ from the
    // game's: the board is read afresh before each pair until a reading shows
    // `pair`, the last pair clicked since, gone.
    unknown,
  };
  State state = State::nothing;
  std::optional<ClickedPair> pair;
  // firstOfPair: MouseTurn::pressesTaken() when the first click went out.
  std::uint32_t pressesTakenAtFirst = 0;

  // Unknown, with the pair clicked since, if any.
  static GameSelection unknown(std::optional<ClickedPair> pairSince = {}) {
    return {State::unknown, pairSince, 0};
  }

  friend bool operator==(const GameSelection&, const GameSelection&) = default;
};

}  // namespace pairlink
