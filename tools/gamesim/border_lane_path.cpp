#include "border_lane_path.h"

#include <algorithm>
#include <array>

namespace pairlink::gamesim {

namespace {

// The board with its border lane: columns 0 .. 20 and rows 0 .. 12.
constexpr std::int32_t kLaneColumns = Board::kColumns + 2;
constexpr std::int32_t kLaneRows = Board::kRows + 2;

bool insideLane(CellPos p) {
  return p.column >= 0 && p.column < kLaneColumns && p.row >= 0 && p.row < kLaneRows;
}

bool onBoard(CellPos p) {
  return p.column >= 1 && p.column <= Board::kColumns && p.row >= 1 && p.row <= Board::kRows;
}

std::size_t slot(CellPos p) { return static_cast<std::size_t>(p.row * kLaneColumns + p.column); }

}  // namespace

std::vector<CellPos> joinableTiles(const Board& board, CellPos a) {
  static constexpr std::array<CellPos, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  // Breadth first by segments: each layer holds the empty cells first reached
  // with one more straight segment. A segment runs on through empty cells
  // until the lane's edge or a tile stops it; a tile that stops it is reached.
  std::array<bool, kLaneColumns * kLaneRows> seen{};
  seen[slot(a)] = true;
  std::vector<CellPos> tiles;
  std::vector<CellPos> layer{a};
  for (int segment = 1; segment <= 3; ++segment) {
    std::vector<CellPos> next;
    for (const CellPos from : layer) {
      for (const CellPos step : kSteps) {
        for (CellPos p{from.column + step.column, from.row + step.row}; insideLane(p);
             p = {p.column + step.column, p.row + step.row}) {
          const bool tile = onBoard(p) && !board.isEmpty(p);
          if (!seen[slot(p)]) {
            seen[slot(p)] = true;
            (tile ? tiles : next).push_back(p);
          }
          if (tile) break;
        }
      }
    }
    layer = std::move(next);
  }
  return tiles;
}

bool canJoin(const Board& board, CellPos a, CellPos b) {
  const std::vector<CellPos> tiles = joinableTiles(board, a);
  return std::find(tiles.begin(), tiles.end(), b) != tiles.end();
}

}  // namespace pairlink::gamesim
