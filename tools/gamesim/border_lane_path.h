#pragma once

#include <vector>

#include "board/board.h"

namespace pairlink::gamesim {

// The game's own rule: two tiles can be joined by at most three straight
// segments through empty cells, where a path may also run along the one lane
// of empty cells just outside the board's border. Only occupancy counts here;
// the caller compares the kinds.

// Every tile that a path from `a` reaches, in the order first met.
std::vector<CellPos> joinableTiles(const Board& board, CellPos a);

// Whether the tile at `b` is among them; a cell is never joined to itself.
bool canJoin(const Board& board, CellPos a, CellPos b);

}  // namespace pairlink::gamesim
