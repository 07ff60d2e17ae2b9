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

std::size_t slot(CellPos p) { return static_cast<std::size_t>(p.row * kLaneColumns + p.column); }

constexpr std::size_t kLaneCells = kLaneColumns * kLaneRows;

// Every tile that a path from `a` reaches, in the order first met, each
// handed to `met` until it answers true; whether one did. Breadth first by
// segments: each layer holds the empty cells first reached with one more
// straight segment. A segment runs on through empty cells until the lane's
// edge or a tile stops it; a tile that stops it is reached. The board's
// occupancy is read once into the lane, and the layers live in fixed arrays:
// the game asks this at every pair pressed.
template <typename Met>
bool reachTiles(const Board& board, CellPos a, Met met) {
  static constexpr std::array<CellPos, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  std::array<bool, kLaneCells> tile{};
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos p = Board::positionOf(index);
    tile[slot(p)] = !board.isEmpty(p);
  }
  std::array<bool, kLaneCells> seen{};
  seen[slot(a)] = true;
  std::array<CellPos, kLaneCells> layer;
  std::array<CellPos, kLaneCells> next;
  std::size_t layerSize = 1;
  layer[0] = a;
  for (int segment = 1; segment <= 3; ++segment) {
    std::size_t nextSize = 0;
    for (std::size_t i = 0; i < layerSize; ++i) {
      const CellPos from = layer[i];
      for (const CellPos step : kSteps) {
        for (CellPos p{from.column + step.column, from.row + step.row}; insideLane(p);
             p = {p.column + step.column, p.row + step.row}) {
          const bool isTile = tile[slot(p)];
          if (!seen[slot(p)]) {
            seen[slot(p)] = true;
            if (!isTile) {
              next[nextSize++] = p;
            } else if (met(p)) {
              return true;
            }
          }
          if (isTile) break;
        }
      }
    }
    std::copy_n(next.begin(), nextSize, layer.begin());
    layerSize = nextSize;
  }
  return false;
}

}  // namespace

std::vector<CellPos> joinableTiles(const Board& board, CellPos a) {
  std::vector<CellPos> tiles;
  reachTiles(board, a, [&](CellPos p) {
    tiles.push_back(p);
    return false;
  });
  return tiles;
}

bool canJoin(const Board& board, CellPos a, CellPos b) {
  return reachTiles(board, a, [&](CellPos p) { return p == b; });
}

}  // namespace pairlink::gamesim
