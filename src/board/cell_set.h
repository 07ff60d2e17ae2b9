/*
 * Keeps one bit per board cell, so membership and comparison of whole sets need no list of
 * positions.
 */
#pragma once

#include <bitset>

#include "board/board.h"

namespace pairlink {

// Some of the board's cells, by linear index.
class CellSet {
 public:
  bool contains(CellPos pos) const { return cells_.test(bit(pos)); }
  void add(CellPos pos) { cells_.set(bit(pos)); }
  bool empty() const { return cells_.none(); }
  bool all() const { return cells_.all(); }

  friend bool operator==(const CellSet&, const CellSet&) = default;

 private:
  static std::size_t bit(CellPos pos) {
    // Cell (1, 1) is bit 0 and (19, 11) is bit 208.
    return static_cast<std::size_t>(Board::linearIndex(pos) - 1);
  }

  std::bitset<Board::kCellCount> cells_;
};

}  // namespace pairlink
