/*
 * Fixes the exact text of the log, one fact to a line. Start and press lines are built from plain
 * values, while eventLines turns a game event into lines and needs the board to write out a deal.
 */
#include "log_lines.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace pairlink::gamesim {
namespace {

TEST(LogLines, WritesEachFactOnItsOwnLine) {
  EXPECT_EQ(startLine({324, 64, 1024, 704}, {4, 23}), "start window=324,64,1024,704 frame=4,23");
  // The time in microseconds is larger than 32 bits can hold, so a narrower type would show up
  // here.
  EXPECT_EQ(pressLine({353, 284}, {29, 220}, CellPos{1, 1}, 123456, 98765432101),
            "press screen=353,284 window=29,220 cell=1,1 tick=123456 us=98765432101");
  // A press outside the tiles has no cell and is written as "none"; negative screen coordinates
  // keep their sign.
  EXPECT_EQ(pressLine({-3, 7}, {1, 2}, std::nullopt, 0, 0),
            "press screen=-3,7 window=1,2 cell=none tick=0 us=0");

  // The picture's character code is the kind, so this puts kind 3 in cell (1, 1).
  const Board board = pairlink::testing::boardFromPicture("\x03");
  using Lines = std::vector<std::string>;
  EXPECT_EQ(eventLines(GameEvent::shown(Screen::Ready), board), Lines{"screen ready"});
  EXPECT_EQ(eventLines(GameEvent::shown(Screen::Round), board), Lines{"screen round"});
  EXPECT_EQ(eventLines(GameEvent::shown(Screen::RoundOver), board), Lines{"screen over"});
  EXPECT_EQ(eventLines(GameEvent::selected({3, 11}), board), Lines{"select 3,11"});
  EXPECT_EQ(eventLines(GameEvent::unselected(), board), Lines{"unselect"});
  EXPECT_EQ(eventLines(GameEvent::removed({1, 2}, {19, 2}), board), Lines{"remove 1,2 19,2"});
  EXPECT_EQ(eventLines(GameEvent::reshuffled(), board), Lines{"reshuffle"});

  const Lines dealt = eventLines(GameEvent::dealt(), board);
  // A deal takes 12 lines: the word "board" and one line for each of the 11 rows.
  ASSERT_EQ(dealt.size(), 12u);
  EXPECT_EQ(dealt, boardBlock(board));
  EXPECT_EQ(dealt[0], "board");
  EXPECT_EQ(dealt[1], "3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
}

}  // namespace
}  // namespace pairlink::gamesim
