// The connection rules against an independent model: a breadth-first search
// over straight segments through empty cells of the board.
#include <gtest/gtest.h>

#include <random>

#include "segment_search.h"
#include "sim/sim_desktop.h"
#include "solver/connect.h"

namespace pairlink {
namespace {

using testing::SegmentSearch;

// The trims one connectTwoCorners(a, b) call should make: rays from b in the
// order down, up, right, left; a tile ends a ray with a trim; an empty cell
// joined to a by exactly one turn ends the search.
std::size_t expectedTrims(const Board& board, const SegmentSearch& fromA, CellPos a, CellPos b) {
  static constexpr int kRay[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  std::size_t trims = 0;
  for (const auto& ray : kRay) {
    for (CellPos e{b.column + ray[0], b.row + ray[1]};
         e.column >= 1 && e.column <= 19 && e.row >= 1 && e.row <= 11;
         e.column += ray[0], e.row += ray[1]) {
      if (!board.isEmpty(e)) {
        ++trims;
        break;
      }
      const bool inLine = e.row == a.row || e.column == a.column;
      if (!inLine && fromA.to(e) <= 2) return trims;
    }
  }
  return trims;
}

Board randomBoard(std::mt19937& random, double fill) {
  Board board;
  std::bernoulli_distribution occupied(fill);
  std::uniform_int_distribution<TileType> type(1, 3);
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    if (occupied(random)) board.setType(index, type(random));
  }
  return board;
}

TEST(ConnectProperty, AgreesWithSegmentSearchOnRandomBoards) {
  std::mt19937 random(20261212);
  for (int fillStep = 0; fillStep <= 10; ++fillStep) {
    for (int round = 0; round < 2; ++round) {
      const Board board = randomBoard(random, fillStep / 10.0);
      for (std::int32_t i = 1; i <= Board::kCellCount; ++i) {
        const CellPos a = Board::positionOf(i);
        if (board.isEmpty(a)) continue;
        const SegmentSearch fromA(board, a);
        for (std::int32_t j = 1; j <= Board::kCellCount; ++j) {
          const CellPos b = Board::positionOf(j);
          if (i == j || board.isEmpty(b)) continue;
          SimDesktop desktop;
          ASSERT_EQ(canConnect(board, desktop, a, b), fromA.to(b) <= 3)
              << "fill " << fillStep << " a " << i << " b " << j;
          SimDesktop counting;
          connectTwoCorners(board, counting, a, b);
          ASSERT_EQ(counting.trims().size(), expectedTrims(board, fromA, a, b))
              << "fill " << fillStep << " a " << i << " b " << j;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pairlink
