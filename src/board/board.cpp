/*
 * Range-tested single-cell writes and whole-board scans: both setters go through one lookup that
 * checks the index first.
 */
#include "board/board.h"

#include <string>

#include "platform/fatal_error.h"

namespace pairlink {

void Board::indexOutside(std::int32_t index) {
  fatalError("board cell index " + std::to_string(index) + " is outside 1.." +
             std::to_string(Board::kCellCount));
}

Cell& Board::mutableCell(std::int32_t index) {
  if (index < 1 || index > kCellCount) indexOutside(index);
  // Indices start at 1, so 1 is slot 0 and 209 is slot 208.
  return cells_[static_cast<std::size_t>(index - 1)];
}

bool Board::hasCellNotSeen() const {
  for (const Cell& cell : cells_) {
    if (cell.type == kNotSeen) return true;
  }
  return false;
}

bool Board::hasTile() const {
  for (const Cell& cell : cells_) {
    // An unseen cell is -1, so it does not count as a tile.
    if (cell.type > 0) return true;
  }
  return false;
}

void Board::setEveryType(TileType type) {
  // Fingerprints and the type counter stay as they are.
  for (Cell& cell : cells_) cell.type = type;
}

void Board::setType(std::int32_t index, TileType type) { mutableCell(index).type = type; }

void Board::setFingerprint(std::int32_t index, const TileFingerprint& fingerprint) {
  mutableCell(index).fingerprint = fingerprint;
}

}  // namespace pairlink
