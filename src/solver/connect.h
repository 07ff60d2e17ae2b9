#pragma once

#include "board/board.h"
#include "platform/desktop.h"

namespace pairlink {

// Whether the tiles at `a` and `b` can be joined by at most three straight
// segments through empty cells of the board. No path leaves the board.

// Straight: same row or column, and walking from `a` toward `b` the first tile
// met is `b` itself.
bool connectStraight(const Board& board, CellPos a, CellPos b);

// One corner: through the empty corner (b.column, a.row), else through
// (a.column, b.row). Never true for two cells in one row or column.
bool connectOneCorner(const Board& board, CellPos a, CellPos b);

// Two corners: some empty cell on one of `b`'s rays (down, up, right, left) is
// joined to `a` by one corner. Each ray that ends at a tile before a path is
// found trims the program's working set once.
bool connectTwoCorners(const Board& board, Desktop& desktop, CellPos a, CellPos b);

// Straight, else one corner, else two corners.
bool canConnect(const Board& board, Desktop& desktop, CellPos a, CellPos b);

}  // namespace pairlink
