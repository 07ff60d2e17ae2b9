#pragma once

#include <array>

#include "board/board.h"

namespace pairlink::testing {

// An independent model of the connection rules: the fewest straight segments
// from `a` to every cell, by breadth-first search through empty cells of the
// board. For an empty cell, the segments to stand on it; for a tile, to arrive
// at it (a tile ends every segment). Two tiles connect when the later is
// reached in at most three.
class SegmentSearch {
 public:
  static constexpr int kUnreached = 99;

  SegmentSearch(const Board& board, CellPos a);

  int to(CellPos p) const { return segments_[static_cast<std::size_t>(Board::linearIndex(p))]; }

 private:
  std::array<int, Board::kCellCount + 1> segments_{};
};

}  // namespace pairlink::testing
