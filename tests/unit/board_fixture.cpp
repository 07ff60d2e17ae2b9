/*
 * Builds boards for the unit tests, from a text drawing whose rows and columns count from 1, or
 * full of type 1 tiles.
 */
#include "board_fixture.h"

namespace pairlink::testing {

Board boardFromPicture(std::string_view picture) {
  Board board;
  std::int32_t row = 1;
  std::int32_t column = 1;
  for (char c : picture) {
    if (c == '\n') {
      ++row;
      column = 1;
      continue;
    }
    // A space takes up no column: "a b" puts b in column 2.
    if (c == ' ') continue;
    if (c == '?') board.setType(CellPos{column, row}, kNotSeen);
    if (c != '.' && c != '?') board.setType(CellPos{column, row}, static_cast<TileType>(c));
    ++column;
  }
  return board;
}

Board fullBoard() {
  Board board;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) board.setType(index, 1);
  return board;
}

}  // namespace pairlink::testing
