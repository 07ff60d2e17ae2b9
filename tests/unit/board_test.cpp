/*
 * Checks what callers may rely on in Board: 1-based cells numbered row by row, the empty initial
 * state, what clearing keeps, copied fingerprints, the type counter and the fatal index check.
 */
#include "board/board.h"

#include <gtest/gtest.h>

namespace pairlink {
namespace {

TEST(Board, FreshBoardHasNineteenByElevenEmptyCells) {
  const Board board;
  EXPECT_EQ(board.columns(), 19);
  EXPECT_EQ(board.rows(), 11);
  for (std::int32_t index = 1; index <= 209; ++index) {
    EXPECT_EQ(board.cell(index).type, 0) << index;
    EXPECT_TRUE(board.cell(index).fingerprint.empty()) << index;
  }
  EXPECT_TRUE(board.blankFingerprint().empty());
  EXPECT_EQ(board.nextTileType(), 0);
}

TEST(Board, LinearIndexRunsInScanOrder) {
  struct Case {
    CellPos pos;
    std::int32_t index;
  };
  // With 19 columns the index is (row - 1) * 19 + column, so (3, 2) gives 19 + 3 = 22, and
  // positionOf must lead back from it.
  for (const Case& c : {Case{{1, 1}, 1}, Case{{19, 1}, 19}, Case{{1, 2}, 20}, Case{{19, 11}, 209},
                        Case{{3, 2}, 22}}) {
    EXPECT_EQ(Board::linearIndex(c.pos), c.index);
    EXPECT_EQ(Board::positionOf(c.index), c.pos);
  }
  // Rows outside, columns inside: the visit meets 1, 2, ..., 209.
  std::int32_t expected = 1;
  const Board board;
  for (std::int32_t row = 1; row <= board.rows(); ++row) {
    for (std::int32_t column = 1; column <= board.columns(); ++column) {
      EXPECT_EQ(Board::linearIndex({column, row}), expected++);
    }
  }
}

TEST(Board, ClearingACellKeepsItsFingerprint) {
  Board board;
  const CellPos pos{4, 7};
  board.setType(pos, 3);
  board.setFingerprint(Board::linearIndex(pos), {1, 2, 3});
  // Only the type goes to 0, so a cell can be empty by type and still hold a picture.
  board.clear(pos);
  EXPECT_EQ(board.type(pos), 0);
  EXPECT_EQ(board.cell(pos).fingerprint, (TileFingerprint{1, 2, 3}));
}

TEST(Board, StoredFingerprintsAreCopies) {
  Board board;
  TileFingerprint bytes{9, 8, 7};
  board.setFingerprint(5, bytes);
  board.setBlankFingerprint(bytes);
  // The source is both overwritten and grown, so a board that merely referred to it would show the
  // change.
  bytes[0] = 0;
  bytes.push_back(1);
  EXPECT_EQ(board.cell(5).fingerprint, (TileFingerprint{9, 8, 7}));
  EXPECT_EQ(board.blankFingerprint(), (TileFingerprint{9, 8, 7}));
}

TEST(Board, TileTypesCountOnUntilReset) {
  Board board;
  // The counter holds the last type handed out, so the first one taken is 1 and 0 stays free to
  // mean an empty cell.
  EXPECT_EQ(board.takeNextTileType(), 1);
  EXPECT_EQ(board.takeNextTileType(), 2);
  board.resetTileTypes();
  EXPECT_EQ(board.takeNextTileType(), 1);
}

TEST(BoardDeathTest, IndexOutsideTheBoardEndsTheProgram) {
  const Board board;
  // Each statement dies in a child process, so the test goes on afterwards. The message is matched
  // as a regular expression, hence the escaped dots.
  EXPECT_DEATH(board.cell(0), "board cell index 0 is outside 1\\.\\.209");
  EXPECT_DEATH(board.cell(210), "board cell index 210 is outside 1\\.\\.209");
  // (20, 11) has index 210; (0, 2) lands inside at 19 and is the caller's fault.
  EXPECT_DEATH(board.cell(CellPos{20, 11}), "index 210");
}

}  // namespace
}  // namespace pairlink
