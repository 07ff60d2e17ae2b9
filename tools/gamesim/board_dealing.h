#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board/board.h"
#include "random.h"

namespace pairlink::gamesim {

inline constexpr std::int32_t kMaxKind = 999;

struct Deal {
  Board board;
  // The pairs in an order in which the game's rule removes them all: the proof
  // that the board can be cleared.
  std::vector<std::pair<CellPos, CellPos>> clearingOrder;
};

// A board of `tiles` tiles (even, 2 to 208) on random cells, in `kinds` kinds
// (1 to kMaxKind) dealt out pair by pair as evenly as the pairs allow. Only a
// board that the game's rule can clear is dealt.
Deal dealBoard(Random& random, std::int32_t tiles, std::int32_t kinds);

}  // namespace pairlink::gamesim
