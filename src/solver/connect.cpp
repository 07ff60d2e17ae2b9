/*
 * Decides whether two tiles connect by walking along rows and columns until a tile stops the walk.
 * A straight path needs the walk from one tile to stop exactly at the other; a path with one
 * corner needs two clear walks that meet at the corner cell. For two corners, the code moves
 * outward from b and repeats the one-corner test from each empty cell it reaches.
 */
#include "solver/connect.h"

namespace pairlink {

namespace {

// One walk along a single row or column from s to t. The cell at s is never
// examined; the walk stops at the first tile. `clear` means at least one cell
// was examined and all examined cells were empty.
struct Walk {
  bool clear = false;
  bool stopped = false;
  std::int32_t stop = 0;
};

template <typename CellAt>
Walk walk(std::int32_t s, std::int32_t t, CellAt cellAt) {
  Walk result;
  // No cell is examined, so neither clear nor stopped is set, and both the straight and the corner
  // tests fail.
  if (s == t) return result;
  const std::int32_t step = s < t ? 1 : -1;
  for (std::int32_t i = s + step;; i += step) {
    if (cellAt(i).type != 0) {
      result.stopped = true;
      result.stop = i;
      return result;
    }
    if (i == t) break;
  }
  result.clear = true;
  return result;
}

Walk walkRow(const Board& board, std::int32_t row, std::int32_t from, std::int32_t to) {
  return walk(from, to, [&](std::int32_t column) -> const Cell& {
    return board.cell(CellPos{column, row});
  });
}

Walk walkColumn(const Board& board, std::int32_t column, std::int32_t from, std::int32_t to) {
  return walk(from, to, [&](std::int32_t row) -> const Cell& {
    return board.cell(CellPos{column, row});
  });
}

bool stopsAt(const Walk& w, std::int32_t coordinate) { return w.stopped && w.stop == coordinate; }

}  // namespace

bool connectStraight(const Board& board, CellPos a, CellPos b) {
  if (a.row == b.row && stopsAt(walkRow(board, a.row, a.column, b.column), b.column)) return true;
  if (a.column == b.column) return stopsAt(walkColumn(board, a.column, a.row, b.row), b.row);
  return false;
}

bool connectOneCorner(const Board& board, CellPos a, CellPos b) {
  // For a at column 2, row 3 and b at column 5, row 7, w1 examines columns 3 to 5 of row 3 and w4
  // rows 6 to 3 of column 5; both include the corner at column 5, row 3.
  const bool w1 = walkRow(board, a.row, a.column, b.column).clear;
  const bool w2 = walkRow(board, b.row, b.column, a.column).clear;
  const bool w3 = walkColumn(board, a.column, a.row, b.row).clear;
  const bool w4 = walkColumn(board, b.column, b.row, a.row).clear;
  return (w1 && w4) || (w2 && w3);
}

bool connectTwoCorners(const Board& board, Desktop& desktop, CellPos a, CellPos b) {
  struct Ray {
    std::int32_t columnStep;
    std::int32_t rowStep;
  };
  static constexpr Ray kRays[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (const Ray& ray : kRays) {
    CellPos e{b.column + ray.columnStep, b.row + ray.rowStep};
    for (; e.column >= 1 && e.column <= 19 && e.row >= 1 && e.row <= 11;
         e.column += ray.columnStep, e.row += ray.rowStep) {
      // This test is needed because the walks that connectOneCorner starts from e skip e itself.
      if (!board.isEmpty(e)) {
        desktop.trimWorkingSet(kOwnProcess);
        break;
      }
      if (connectOneCorner(board, a, e)) return true;
    }
  }
  return false;
}

bool canConnect(const Board& board, Desktop& desktop, CellPos a, CellPos b) {
  return connectStraight(board, a, b) || connectOneCorner(board, a, b) ||
         connectTwoCorners(board, desktop, a, b);
}

}  // namespace pairlink
