/*
 * Checks the connection rules on small boards drawn as text. Each table case puts one pair of
 * cells through the straight, one-corner and complete checks, then compares the trims logged by
 * the simulated desktop, which show how far the two-corner search went. Two further tests cover
 * that search's early stop and the one-corner rule for cells in one line.
 */
#include "solver/connect.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "sim/sim_desktop.h"

namespace pairlink {
namespace {

using testing::boardFromPicture;

// Positions are column then row, counted from 1, so {3, 5} is the third character of the fifth
// line. When connected is true while straight and oneCorner are both false, the route was found by
// the two-corner search.
struct Case {
  const char* name;
  const char* picture;
  CellPos a;
  CellPos b;
  bool straight;
  bool oneCorner;
  bool connected;
  // Trims made by the canConnect call (only the two-corner search trims).
  std::size_t trims;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// '#' and 'A' are tiles; '.' is empty.
const Case kCases[] = {
    {"side by side in a row", "AA", {1, 1}, {2, 1}, true, false, true, 0},
    {"one above the other", "A\nA", {1, 1}, {1, 2}, true, false, true, 0},
    {"blocked row, open lane above",
     "\n\n\n\n"
     "..A.#.A",
     {3, 5},
     {7, 5},
     false,
     false,
     true,
     0},
    {"blocked row on a full board",
     "###################\n###################\n###################\n###################\n"
     "##A###A############\n###################\n###################\n###################\n"
     "###################\n###################\n###################",
     {3, 5},
     {7, 5},
     false,
     false,
     false,
     4},
    {"no lane outside the board",
     "A........#........A\n###################",
     {1, 1},
     {19, 1},
     false,
     false,
     false,
     2},
    {"a cell with itself",
     "\n\n\n\n"
     "....A..#\n\n"
     "....#",
     {5, 5},
     {5, 5},
     false,
     false,
     false,
     2},
    {"empty b over a clear row", "A....", {1, 1}, {5, 1}, false, false, true, 0},
    {"diagonal neighbours, one shared neighbour empty",
     "###################\n###################\n###################\n###################\n"
     "####A.#############\n#####A#############\n###################\n###################\n"
     "###################\n###################\n###################",
     {5, 5},
     {6, 6},
     false,
     true,
     true,
     0},
    {"diagonal neighbours on a full board",
     "###################\n###################\n###################\n###################\n"
     "####A##############\n#####A#############\n###################\n###################\n"
     "###################\n###################\n###################",
     {5, 5},
     {6, 6},
     false,
     false,
     false,
     4},
    {"occupied corner blocks its route",
     "###################\n#A..###############\n####.##############\n####.##############\n"
     "####A##############\n###################\n###################\n###################\n"
     "###################\n###################\n###################",
     {2, 2},
     {5, 5},
     false,
     false,
     false,
     4},
    {"b in the bottom right corner",
     "A##################\n###################\n###################\n###################\n"
     "###################\n###################\n###################\n###################\n"
     "###################\n###################\n##################A",
     {1, 1},
     {19, 11},
     false,
     false,
     false,
     2},
    {"all rays of b run to the edge",
     "A#\n#\n\n\n\n.........A",
     {1, 1},
     {10, 6},
     false,
     false,
     false,
     0},
};

class ConnectCase : public ::testing::TestWithParam<Case> {};

TEST_P(ConnectCase, DecidesAndTrimsAsExpected) {
  const Case& c = GetParam();
  const Board board = boardFromPicture(c.picture);
  SimDesktop desktop;
  EXPECT_EQ(connectStraight(board, c.a, c.b), c.straight);
  EXPECT_EQ(connectOneCorner(board, c.a, c.b), c.oneCorner);
  // Only this call is given the desktop, so every trim in its log comes from here. On a full board
  // each of b's four rays meets a tile at once, which makes 4; with b in the bottom right corner
  // two rays leave the board and 2 remain.
  EXPECT_EQ(canConnect(board, desktop, c.a, c.b), c.connected);
  EXPECT_EQ(desktop.trims(), std::vector<SimDesktop::Trim>(c.trims, {kOwnProcess}));
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique:
// two cases that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Cases, ConnectCase, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

TEST(ConnectTwoCorners, StopsTrimmingOnceAPathIsFound) {
  // b's downward ray meets a tile (one trim); the upward ray finds the path.
  const Board board = boardFromPicture(
      "\n\n\n\n"
      "..A.#.A\n"
      "......#");
  SimDesktop desktop;
  // The tile at {7, 6} costs the one trim. Going up, {7, 4} is empty and reaches a with one turn
  // at {3, 4}, so the search ends before the left ray would meet the tile at {5, 5} and trim
  // again.
  EXPECT_TRUE(connectTwoCorners(board, desktop, {3, 5}, {7, 5}));
  EXPECT_EQ(desktop.trims().size(), 1u);
}

TEST(ConnectOneCorner, FalseForCellsInOneRowOrColumnWhateverTheBoard) {
  const Board empty;
  // For cells in one row the two possible corners, {2, 3} and {9, 3}, are the cells themselves, so
  // there is no real turn. One row lower, in the last check, {2, 4} and {9, 3} are true corners.
  EXPECT_FALSE(connectOneCorner(empty, {2, 3}, {9, 3}));
  EXPECT_FALSE(connectOneCorner(empty, {4, 1}, {4, 11}));
  EXPECT_TRUE(connectOneCorner(empty, {2, 3}, {9, 4}));
}

}  // namespace
}  // namespace pairlink
