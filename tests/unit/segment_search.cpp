/*
 * Fills the table in three layers: the first runs straight out from `a`, and the next two turn off
 * at right angles from the empty cells reached by the layer before.
 */
#include "segment_search.h"

#include <algorithm>
#include <vector>

namespace pairlink::testing {

SegmentSearch::SegmentSearch(const Board& board, CellPos a) {
  segments_.fill(kUnreached);
  struct Reach {
    CellPos pos;
    int direction;
  };
  static constexpr int kStep[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  std::vector<Reach> layer;
  auto extend = [&](CellPos from, int direction, int count, std::vector<Reach>& next) {
    CellPos p{from.column + kStep[direction][0], from.row + kStep[direction][1]};
    for (; p.column >= 1 && p.column <= 19 && p.row >= 1 && p.row <= 11;
         p.column += kStep[direction][0], p.row += kStep[direction][1]) {
      int& best = segments_[static_cast<std::size_t>(Board::linearIndex(p))];
      best = std::min(best, count);
      // A tile keeps its count but ends the run, so no path goes on through it.
      if (!board.isEmpty(p)) return;
      next.push_back({p, direction});
    }
  };
  for (int direction = 0; direction < 4; ++direction) extend(a, direction, 1, layer);
  for (int count = 2; count <= 3; ++count) {
    std::vector<Reach> next;
    for (const Reach& r : layer) {
      for (int direction = 0; direction < 4; ++direction) {
        // Directions 0 and 1 are horizontal, 2 and 3 vertical; equal halves mean no turn.
        if (direction / 2 != r.direction / 2) extend(r.pos, direction, count, next);
      }
    }
    layer = std::move(next);
  }
}

}  // namespace pairlink::testing
