/*
 * Checks that a dealt board can be cleared and that the seed decides the deal. The first test
 * counts the tiles of each kind, then replays the deal's own clearing order, asking canJoin about
 * each pair. The second compares successive deals from equal and from different seeds.
 */
#include "board_dealing.h"

#include <gtest/gtest.h>

#include <map>

#include "border_lane_path.h"

namespace pairlink::gamesim {
namespace {

// Leaves out empty cells, so an empty map means a cleared board.
std::map<TileType, int> kindCounts(const Board& board) {
  std::map<TileType, int> counts;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    if (board.cell(index).type != 0) ++counts[board.cell(index).type];
  }
  return counts;
}

TEST(BoardDealing, DealsBoardsThatTheGamesRuleClears) {
  struct Case {
    std::uint32_t seed;
    std::int32_t tiles, kinds;
  };
  for (const Case c : {Case{1, 144, 36}, Case{2, 144, 36}, Case{3, 208, 40}, Case{4, 208, 1},
                       Case{5, 2, 36}, Case{6, 100, 7}, Case{7, 180, 99}}) {
    Random random(c.seed);
    const Deal deal = dealBoard(random, c.tiles, c.kinds);

    const std::map<TileType, int> counts = kindCounts(deal.board);
    int total = 0;
    for (const auto& [kind, count] : counts) {
      EXPECT_GE(kind, 1);
      EXPECT_LE(kind, c.kinds);
      EXPECT_EQ(count % 2, 0) << "kind " << kind;
      total += count;
    }
    EXPECT_EQ(total, c.tiles) << "seed " << c.seed;
    // Each kind present needs a pair of its own: 180 tiles make 90 pairs, so of 99 kinds 90 are
    // expected, while 2 tiles can show just one.
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(std::min(c.kinds, c.tiles / 2)));

    // Replaying the clearing order removes every tile, each pair alike and
    // joinable at its turn.
    Board board = deal.board;
    ASSERT_EQ(deal.clearingOrder.size(), static_cast<std::size_t>(c.tiles / 2));
    for (const auto& [a, b] : deal.clearingOrder) {
      ASSERT_FALSE(board.isEmpty(a));
      ASSERT_EQ(board.type(a), board.type(b));
      ASSERT_TRUE(canJoin(board, a, b)) << "seed " << c.seed;
      // The pair goes after the checks and before the next pair, whose path may run through the
      // cells freed here.
      board.clear(a);
      board.clear(b);
    }
    EXPECT_TRUE(kindCounts(board).empty());
  }
}

TEST(BoardDealing, TheSameSeedDealsTheSameBoards) {
  Random first(77);
  Random second(77);
  Random other(78);
  // Each deal draws on from where the generator stopped, so the order of these calls matters: a1
  // pairs with b1 and a2 with b2.
  const Board a1 = dealBoard(first, 144, 36).board;
  const Board a2 = dealBoard(first, 144, 36).board;
  const Board b1 = dealBoard(second, 144, 36).board;
  const Board b2 = dealBoard(second, 144, 36).board;
  const Board c1 = dealBoard(other, 144, 36).board;
  auto sameTypes = [](const Board& x, const Board& y) {
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      if (x.cell(index).type != y.cell(index).type) return false;
    }
    return true;
  };
  EXPECT_TRUE(sameTypes(a1, b1));
  EXPECT_TRUE(sameTypes(a2, b2));
  EXPECT_FALSE(sameTypes(a1, a2));
  EXPECT_FALSE(sameTypes(a1, c1));
}

}  // namespace
}  // namespace pairlink::gamesim
