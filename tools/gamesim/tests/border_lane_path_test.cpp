/*
 * Tests canJoin in two ways. Hand-made boards pin down single situations, such as each side of the
 * border lane and paths that would need a fourth segment. Random boards then compare it with
 * joinedByScanLines, a slower model that tries every possible middle line instead of searching, so
 * that both would have to make the same mistake for it to go unnoticed.
 */
#include "border_lane_path.h"

#include <gtest/gtest.h>

#include <random>

#include "board_fixture.h"

namespace pairlink::gamesim {
namespace {

using pairlink::testing::boardFromPicture;

// Every cell holds a tile of kind 'x' but the tiles and empty cells named.
Board fullBoardWith(std::initializer_list<CellPos> tilesA,
                    std::initializer_list<CellPos> empty = {}) {
  Board board;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) board.setType(index, 'x');
  for (const CellPos p : tilesA) board.setType(p, 'a');
  // Clearing comes last, so a cell named in both lists ends up empty.
  for (const CellPos p : empty) board.clear(p);
  return board;
}

TEST(BorderLanePath, JoinsThroughTheBoardAndAlongItsBorderLane) {
  struct Case {
    const char* name;
    Board board;
    CellPos a, b;
    bool joined;
  };
  // The two lane-corner cases differ in cell (1, 1). When it is empty, the path runs (3, 1), (3,
  // 0), (1, 0), (1, 3): three segments. When it is filled, the path has to go on to column 0 and
  // down to (0, 3) before turning into (1, 3), which makes four.
  const Case cases[] = {
      {"side by side", boardFromPicture("\n\n\n\n....aa"), {5, 5}, {6, 5}, true},
      {"one above the other", boardFromPicture("\n\n\n\n....a\n....a"), {5, 5}, {5, 6}, true},
      {"one corner", boardFromPicture("\n\n..a\n\n\n.......a"), {3, 3}, {8, 6}, true},
      {"two corners inside the board", boardFromPicture("\n\n\n\n..aba"), {3, 5}, {5, 5}, true},
      {"a tile walled in on four sides",
       boardFromPicture("\n\n..a\n\n\n.........b\n........bab\n.........b"),
       {3, 3},
       {10, 7},
       false},
      {"the lane above row 1, which the tool's own rule never takes",
       boardFromPicture("a........b........a\nccccccccccccccccccc"),
       {1, 1},
       {19, 1},
       true},
      {"the lane left of column 1",
       boardFromPicture("bc\nbc\nac\nbc\nbc\nbc\nbc\nbc\nac\nbc\nbc"),
       {1, 3},
       {1, 9},
       true},
      {"the lane right of column 19", fullBoardWith({{19, 3}, {19, 9}}), {19, 3}, {19, 9}, true},
      {"the lane below row 11", fullBoardWith({{2, 11}, {12, 11}}), {2, 11}, {12, 11}, true},
      {"up, along the lane and down again", boardFromPicture(".abba\nccccc"), {2, 1}, {5, 1}, true},
      {"up, round the lane's corner and down an empty column",
       fullBoardWith({{3, 1}, {1, 3}}, {{1, 1}, {1, 2}}),
       {3, 1},
       {1, 3},
       true},
      {"round the lane's corner and back in needs a fourth segment",
       fullBoardWith({{3, 1}, {1, 3}}, {{1, 2}}),
       {3, 1},
       {1, 3},
       false},
      {"opposite corners of a full board",
       fullBoardWith({{1, 1}, {19, 11}}),
       {1, 1},
       {19, 11},
       false},
      {"a cell and itself", boardFromPicture("\n\n\n\n....a"), {5, 5}, {5, 5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(canJoin(c.board, c.a, c.b), c.joined) << c.name;
    // Joining does not depend on which tile is pressed first, though a search may start from
    // either end.
    EXPECT_EQ(canJoin(c.board, c.b, c.a), c.joined) << c.name << ", the other way round";
  }
}

// An independent model: every path of at most three segments runs vertical,
// horizontal, vertical through some row from 0 to 12, or horizontal, vertical,
// horizontal through some column from 0 to 20 (segments may be empty).
bool joinedByScanLines(const Board& board, CellPos a, CellPos b) {
  // The two end tiles count as empty because the lines start and finish on them. This adds no
  // false joins: a path that crosses an end could be cut short there. Cells off the board are
  // free, and the test for them comes first so that isEmpty is asked about board cells alone.
  auto emptyCell = [&](CellPos p) {
    if (p == a || p == b) return true;
    const bool onBoard = p.column >= 1 && p.column <= 19 && p.row >= 1 && p.row <= 11;
    return !onBoard || board.isEmpty(p);
  };
  // Checks both ends and every cell between. The two points must share a row or a column, or the
  // walk could miss its end and never stop. Equal points give a step of zero and return after one
  // cell.
  auto clearLine = [&](CellPos from, CellPos to) {
    // Each difference is -1, 0 or 1: from (5, 5) to (2, 5), dc is 0 - 1 = -1 and dr is 0.
    const int dc = (to.column > from.column) - (to.column < from.column);
    const int dr = (to.row > from.row) - (to.row < from.row);
    for (CellPos p = from;; p = {p.column + dc, p.row + dr}) {
      if (!emptyCell(p)) return false;
      if (p == to) return true;
    }
  };
  // Without this line a cell would join itself, since its own row gives three empty segments.
  if (a == b) return false;
  // Rows 0 and 12 are the border lane. For (1, 1) and (19, 1) with tiles between them, row 0 gives
  // the corners (1, 0) and (19, 0).
  for (std::int32_t row = 0; row <= 12; ++row) {
    const CellPos p{a.column, row}, q{b.column, row};
    if (clearLine(a, p) && clearLine(p, q) && clearLine(q, b)) return true;
  }
  for (std::int32_t column = 0; column <= 20; ++column) {
    const CellPos p{column, a.row}, q{column, b.row};
    if (clearLine(a, p) && clearLine(p, q) && clearLine(q, b)) return true;
  }
  return false;
}

TEST(BorderLanePath, AgreesWithScanLinesOnRandomBoards) {
  std::mt19937 random(4242);
  for (int fillStep = 1; fillStep <= 9; ++fillStep) {
    for (int round = 0; round < 3; ++round) {
      Board board;
      // Boards range from about 10 to 90 percent full, to cover open boards as well as crowded
      // ones.
      std::bernoulli_distribution occupied(fillStep / 10.0);
      for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
        if (occupied(random)) board.setType(index, 1);
      }
      std::uniform_int_distribution<std::int32_t> anyCell(1, Board::kCellCount);
      for (int sample = 0; sample < 12; ++sample) {
        const CellPos a = Board::positionOf(anyCell(random));
        if (board.isEmpty(a)) continue;
        // This includes a itself, so the answer for a cell and itself is compared too.
        for (std::int32_t j = 1; j <= Board::kCellCount; ++j) {
          const CellPos b = Board::positionOf(j);
          if (board.isEmpty(b)) continue;
          ASSERT_EQ(canJoin(board, a, b), joinedByScanLines(board, a, b))
              << "fill " << fillStep << " a " << a.column << "," << a.row << " b " << b.column
              << "," << b.row;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pairlink::gamesim
