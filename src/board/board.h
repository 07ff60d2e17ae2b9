#pragma once

#include <array>
#include <cstdint>

#include "board/byte_string.h"

namespace pairlink {

// 0 is an empty cell; classification hands out 1, 2, 3, ... in scan order.
using TileType = std::int32_t;
// A cell that the last reading could not see: neither a tile nor an empty
// cell. It pairs with nothing and no path crosses it until a reading sees it.
inline constexpr TileType kNotSeen = -1;
// The BMP bytes of the tile last cut for a cell.
using TileFingerprint = ByteString;

// A board position, both coordinates 1-based, written (column, row).
struct CellPos {
  std::int32_t column = 0;
  std::int32_t row = 0;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

struct Cell {
  TileType type = 0;
  TileFingerprint fingerprint;
};

// The model of the game's 19 x 11 playing field. Cells are kept in linear index
// order, (row - 1) * 19 + column, 1 to 209, which is also the scan order: rows
// outside, columns inside. Every access range-tests the index.
class Board {
 public:
  static constexpr std::int32_t kColumns = 19;
  static constexpr std::int32_t kRows = 11;
  static constexpr std::int32_t kCellCount = kColumns * kRows;

  std::int32_t columns() const { return columns_; }
  std::int32_t rows() const { return rows_; }

  static constexpr std::int32_t linearIndex(CellPos pos) {
    return (pos.row - 1) * kColumns + pos.column;
  }
  static constexpr CellPos positionOf(std::int32_t index) {
    return {(index - 1) % kColumns + 1, (index - 1) / kColumns + 1};
  }

  // An index outside 1..209 is a fatal internal error.
  const Cell& cell(std::int32_t index) const;
  const Cell& cell(CellPos pos) const { return cell(linearIndex(pos)); }

  TileType type(CellPos pos) const { return cell(pos).type; }
  bool isEmpty(CellPos pos) const { return type(pos) == 0; }
  bool isTile(CellPos pos) const { return type(pos) > 0; }
  bool isSeen(CellPos pos) const { return type(pos) != kNotSeen; }
  bool hasCellNotSeen() const;
  bool hasTile() const;
  void setType(std::int32_t index, TileType type);
  void setType(CellPos pos, TileType type) { setType(linearIndex(pos), type); }
  // Every cell empty (0), or not seen (kNotSeen).
  void setEveryType(TileType type);
  // Marks a cell empty; its fingerprint stays until the next classification.
  void clear(CellPos pos) { setType(pos, 0); }
  // Stores a copy of `fingerprint`, replacing the cell's previous one.
  void setFingerprint(std::int32_t index, const TileFingerprint& fingerprint);

  // The picture of an empty cell, empty until classification first meets one.
  const TileFingerprint& blankFingerprint() const { return blankFingerprint_; }
  void setBlankFingerprint(const TileFingerprint& fingerprint) { blankFingerprint_ = fingerprint; }

  // The last tile type handed out; each capture resets it to 0.
  TileType nextTileType() const { return nextTileType_; }
  void resetTileTypes() { nextTileType_ = 0; }
  TileType takeNextTileType() { return ++nextTileType_; }

 private:
  Cell& mutableCell(std::int32_t index);

  std::int32_t columns_ = kColumns;
  std::int32_t rows_ = kRows;
  std::array<Cell, kCellCount> cells_{};
  TileFingerprint blankFingerprint_;
  TileType nextTileType_ = 0;
};

}  // namespace pairlink
