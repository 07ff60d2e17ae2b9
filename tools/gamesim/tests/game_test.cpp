/*
 * Drives a Game through presses at picture points and compares the events that come back. The
 * points are computed from the screen layout, so the tests also cover the way from a pixel to a
 * cell. Start deals the first board, presses play the round, and nextRound deals again. Fixed
 * boards make most results exact; the tests of seeded deals and reshuffles compare counts and
 * positions instead.
 */
#include "game.h"

#include <gtest/gtest.h>

#include <map>

#include "board_fixture.h"
#include "screen_layout.h"

namespace pairlink::gamesim {
namespace {

using pairlink::testing::boardFromPicture;
using Events = std::vector<GameEvent>;

const GameEvent kDealt = GameEvent::dealt();
const GameEvent kUnselected = GameEvent::unselected();
const GameEvent kReshuffled = GameEvent::reshuffled();
GameEvent shown(Screen screen) { return GameEvent::shown(screen); }
GameEvent selected(CellPos cell) { return GameEvent::selected(cell); }
GameEvent removed(CellPos a, CellPos b) { return GameEvent::removed(a, b); }

// The centre is well inside the tile: for cell (1, 1) it is (14 + 13, 185 + 15) = (27, 200).
Point tileCentre(CellPos cell) {
  const PixelRect r = tileRect(cell);
  return {r.x + r.width / 2, r.y + r.height / 2};
}
Point centreOf(PixelRect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
// In the five pixels between the tiles of columns 1 and 2 of row 1.
const Point kGap{tileRect({1, 1}).x + kTileWidth + 2, tileRect({1, 1}).y + 10};

// Returns a game that has already started, in a round unless told otherwise; the events of the
// start are dropped.
Game gameOn(std::string_view picture, bool startInRound = true) {
  GameSetup setup;
  setup.fixedBoards = {boardFromPicture(picture)};
  setup.startInRound = startInRound;
  Game game(setup);
  game.start();
  return game;
}

// Counts empty cells too, under kind 0.
std::map<TileType, int> kindCounts(const Board& board) {
  std::map<TileType, int> counts;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index)
    ++counts[board.cell(index).type];
  return counts;
}

TEST(Game, TheReadyButtonStartsTheRound) {
  GameSetup setup;
  setup.fixedBoards = {boardFromPicture("aa")};
  Game game(setup);
  EXPECT_EQ(game.start(), (Events{kDealt, shown(Screen::Ready)}));
  // Tiles and the reshuffle spot must stay dead until the ready button is pressed.
  EXPECT_EQ(game.press(tileCentre({1, 1})), Events{});
  EXPECT_EQ(game.press(centreOf(kReshuffleSpot)), Events{});
  EXPECT_EQ(game.screen(), Screen::Ready);
  EXPECT_EQ(game.press(centreOf(kReadyButton)), Events{shown(Screen::Round)});
  EXPECT_EQ(game.press(tileCentre({1, 1})), Events{selected({1, 1})});
}

TEST(Game, PressesSelectRemoveOrMoveTheSelection) {
  struct Step {
    Point at;
    Events events;
  };
  struct Case {
    const char* name;
    const char* picture;
    std::vector<Step> steps;
  };
  // In the third case both tiles are of kind 'a', but the one at (2, 2) has a 'b' on each of its
  // four sides, so no path leaves it and the selection moves there. The gap case presses the gap
  // twice: with nothing selected there is no event, with a selection there is one. The point (5,
  // 5) lies above and to the left of the first tile at (14, 185).
  const Case cases[] = {
      {"a joinable pair of one kind goes",
       "ab.a\n\n\n\n......bb",
       {{tileCentre({1, 1}), {selected({1, 1})}}, {tileCentre({4, 1}), {removed({1, 1}, {4, 1})}}}},
      {"another kind becomes the selection",
       "ab.a\n\n\n\n......bb",
       {{tileCentre({1, 1}), {selected({1, 1})}},
        {tileCentre({2, 1}), {selected({2, 1})}},
        {tileCentre({7, 5}), {removed({2, 1}, {7, 5})}}}},
      {"the same kind with no path becomes the selection",
       ".b.\nbab\n.b.\n\n\n\n\n\n\n\n..........a",
       {{tileCentre({11, 11}), {selected({11, 11})}}, {tileCentre({2, 2}), {selected({2, 2})}}}},
      {"the selected tile again clears the selection",
       "aa",
       {{tileCentre({1, 1}), {selected({1, 1})}},
        {tileCentre({1, 1}), {kUnselected}},
        {tileCentre({2, 1}), {selected({2, 1})}}}},
      {"a gap clears the selection",
       "aa",
       {{kGap, {}}, {tileCentre({1, 1}), {selected({1, 1})}}, {kGap, {kUnselected}}}},
      {"an empty cell clears the selection",
       "aa",
       {{tileCentre({1, 1}), {selected({1, 1})}}, {tileCentre({5, 5}), {kUnselected}}}},
      {"a point off the grid clears the selection",
       "aa",
       {{tileCentre({2, 1}), {selected({2, 1})}}, {{5, 5}, {kUnselected}}}},
  };
  for (const Case& c : cases) {
    Game game = gameOn(c.picture);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(game.press(c.steps[i].at), c.steps[i].events) << c.name << ", press " << i + 1;
    }
  }
}

TEST(Game, ClearingTheBoardEndsTheRoundAndTheNextRoundStartsAtTheReadyScreen) {
  Game game = gameOn("aa.bb");
  game.press(tileCentre({1, 1}));
  EXPECT_EQ(game.press(tileCentre({2, 1})), Events{removed({1, 1}, {2, 1})});
  game.press(tileCentre({4, 1}));
  // The press that removes the last pair also ends the round, and its events come in that order.
  EXPECT_EQ(game.press(tileCentre({5, 1})),
            (Events{removed({4, 1}, {5, 1}), shown(Screen::RoundOver)}));
  // Presses do nothing once the round is over; the game waits for nextRound.
  EXPECT_EQ(game.press(centreOf(kReadyButton)), Events{});
  EXPECT_EQ(game.press(centreOf(kReshuffleSpot)), Events{});

  // The game was set to start in a round, yet the second round opens on the ready screen: the
  // setting applies to the first round alone.
  EXPECT_EQ(game.nextRound(), (Events{kDealt, shown(Screen::Ready)}));
  EXPECT_EQ(game.board().type({4, 1}), 'b');
}

TEST(Game, FixedBoardsArePlayedInTurnOneARound) {
  GameSetup setup;
  setup.fixedBoards = {boardFromPicture("aa"), boardFromPicture(".bb"), boardFromPicture("..cc")};
  Game game(setup);
  game.start();
  std::vector<TileType> firstCells;
  // Four rounds on three boards show that the list starts again from its first board. No round is
  // played here, so nextRound must also work from the ready screen.
  for (int round = 0; round < 4; ++round) {
    const Board& board = game.board();
    for (std::int32_t column = 1; column <= 3; ++column) {
      if (!board.isEmpty({column, 1})) {
        firstCells.push_back(board.type({column, 1}));
        break;
      }
    }
    game.nextRound();
  }
  EXPECT_EQ(firstCells, (std::vector<TileType>{'a', 'b', 'c', 'a'}));
}

TEST(Game, AnEmptyBoardIsOverAsSoonAsItsRoundBegins) {
  GameSetup setup;
  setup.fixedBoards = {Board{}};
  setup.startInRound = true;
  Game game(setup);
  // No press could ever remove a last pair here, so the end of the round has to be noticed as the
  // round begins.
  EXPECT_EQ(game.start(), (Events{kDealt, shown(Screen::Round), shown(Screen::RoundOver)}));
}

TEST(Game, EachRoundDealsANewBoardFromTheSeed) {
  GameSetup setup;
  setup.seed = 9;
  setup.tiles = 20;
  setup.kinds = 5;
  Game game(setup);
  game.start();
  // A copy, because nextRound replaces the game's board and the old one is needed for the
  // comparison.
  const Board first = game.board();
  game.nextRound();
  // With 20 tiles on 209 cells, 189 are left empty.
  EXPECT_EQ(kindCounts(game.board())[0], Board::kCellCount - 20);
  bool differs = false;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    differs = differs || first.cell(index).type != game.board().cell(index).type;
  }
  EXPECT_TRUE(differs);
}

TEST(Game, TheReshuffleSpotMovesTheTilesAmongTheOccupiedCells) {
  // Many different kinds make it very unlikely that a shuffle leaves every cell as it was.
  Game game = gameOn("abcdefghijklmnopqrs\n\n\n..aabbccdd");
  const Board before = game.board();
  game.press(tileCentre({1, 1}));
  // The selected tile may move, so the selection is cleared before the reshuffle is reported; the
  // second press has no selection to clear.
  EXPECT_EQ(game.press(centreOf(kReshuffleSpot)), (Events{kUnselected, kReshuffled}));
  EXPECT_EQ(game.press(centreOf(kReshuffleSpot)), Events{kReshuffled});

  EXPECT_EQ(kindCounts(game.board()), kindCounts(before));
  int moved = 0;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    // Occupied cells must stay occupied and empty ones empty: kinds change places, the shape of
    // the board does not.
    EXPECT_EQ(game.board().cell(index).type == 0, before.cell(index).type == 0);
    moved += game.board().cell(index).type != before.cell(index).type;
  }
  EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace pairlink::gamesim
