/*
 * Checks the pixels that renderScreen and ScreenPainter leave on a canvas, and the layout's
 * rectangles and cell lookup. Most tests set up a Game with a small fixed board, start it, bring
 * it to a screen by presses at layout rectangles, and compare a fresh drawing with the references,
 * the tile art or flat colours. The painter's test instead keeps one canvas through a long random
 * play and holds it against a whole drawing after every step.
 */
#include "screen_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "board_fixture.h"
#include "random.h"
#include "screen_references.h"
#include "tile_art.h"

namespace pairlink::gamesim {
namespace {

using pairlink::testing::boardFromPicture;

// Whether the compared part of the reference shows exactly its pixels.
bool shows(const Canvas& canvas, const ScreenReference& reference) {
  // The reference's last column and row are left out here, as they are not part of the compared
  // rectangle.
  const PixelRect r = reference.compared;
  for (std::int32_t j = 0; j < r.height; ++j) {
    for (std::int32_t i = 0; i < r.width; ++i) {
      if (canvas.rgbAt(r.x + i, r.y + j) != reference.rgbAt(i, j)) return false;
    }
  }
  return true;
}

// Kind 0 stands for an empty cell: its whole rectangle must then be background, and the art is not
// looked at.
bool tileShows(const Canvas& canvas, CellPos cell, TileType kind) {
  const PixelRect r = tileRect(cell);
  const TileArt art = tileArt(kind);
  for (std::int32_t y = 0; y < r.height; ++y) {
    for (std::int32_t x = 0; x < r.width; ++x) {
      const std::uint32_t expected = kind == 0 ? kBackgroundColour : art.rgbAt(x, y);
      if (canvas.rgbAt(r.x + x, r.y + y) != expected) return false;
    }
  }
  return true;
}

// Each call starts from a new canvas, so nothing of an earlier screen can make a check pass.
Canvas render(const Game& game) {
  Canvas canvas(kDefaultWidth, kDefaultHeight);
  renderScreen(game, canvas);
  return canvas;
}

// Halves round down: the first tile, 26 x 30 at (14, 185), gives (27, 200).
Point centreOf(PixelRect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

TEST(ScreenRender, EachScreenShowsItsOwnReferencesOnly) {
  GameSetup setup;
  // Lines are rows and dots empty cells, so c stands in column 4 of row 3.
  setup.fixedBoards = {boardFromPicture("ab\n\n...c")};
  Game game(setup);
  game.start();
  const Canvas ready = render(game);
  game.press(centreOf(kReadyButton));
  const Canvas round = render(game);
  game.press(centreOf(kReshuffleSpot));
  // A round begun on an empty board reaches the round-over screen without a press.
  Game over(GameSetup{.fixedBoards = {Board{}}, .startInRound = true});
  over.start();
  const Canvas roundOver = render(over);

  struct Case {
    const char* screen;
    const Canvas& canvas;
    bool ready, round;
  };
  // The false entries count as much as the true ones: a reference showing on a second screen would
  // make the two hard to tell apart.
  for (const Case& c : {Case{"ready", ready, true, false}, Case{"round", round, false, true},
                        Case{"over", roundOver, false, false}}) {
    EXPECT_EQ(shows(c.canvas, kReadyReference1), c.ready) << c.screen;
    EXPECT_EQ(shows(c.canvas, kReadyReference2), c.ready) << c.screen;
    EXPECT_EQ(shows(c.canvas, kRoundReference1), c.round) << c.screen;
    EXPECT_EQ(shows(c.canvas, kRoundReference2), c.round) << c.screen;
  }
  // The whole pictures are drawn, their last column and row too.
  const PixelRect ready1 = kReadyReference1.compared;
  const PixelRect round2 = kRoundReference2.compared;
  // shows() skips the extra column and row, so their common corner is read directly: (3, 2) is the
  // last pixel of a 4 x 3 picture.
  EXPECT_EQ(ready.rgbAt(ready1.x + 3, ready1.y + 2), kReadyReference1.rgbAt(3, 2));
  EXPECT_EQ(round.rgbAt(round2.x + 5, round2.y + 3), kRoundReference2.rgbAt(5, 3));
}

// Asked for, the screens between rounds show one colour of their own where
// the board stands, the round-over plate still over it; a round does not.
TEST(ScreenRender, BetweenRoundsTheBoardsAreaShowsTheColourAskedFor) {
  // Differs from both the background and the plate's colour, so neither can pass for it.
  constexpr std::uint32_t kBetween = 0x6080A0;
  GameSetup setup;
  setup.fixedBoards = {boardFromPicture("ab\n\n...c")};
  Game game(setup);
  game.start();
  // Hides the helper of the same name in order to pass the colour. The round gets it too, which is
  // what shows that a round ignores it.
  const auto render = [&](const Game& g) {
    Canvas canvas(kDefaultWidth, kDefaultHeight);
    renderScreen(g, canvas, kBetween);
    return canvas;
  };
  const Canvas ready = render(game);
  game.press(centreOf(kReadyButton));
  const Canvas round = render(game);
  Game over(GameSetup{.fixedBoards = {Board{}}, .startInRound = true});
  over.start();
  const Canvas roundOver = render(over);

  const auto showsBetween = [&](const Canvas& canvas, Point p) {
    return canvas.rgbAt(p.x, p.y) == kBetween;
  };
  const PixelRect a = kBoardArea;
  // Three corners of the area and a point in the gap between four tiles: tiles are 26 x 30 at a
  // pitch of 31 x 35, so offset (30, 34) is the gap's last pixel both ways.
  const Point corners[] = {
      {a.x, a.y}, {a.x + a.width - 1, a.y}, {a.x, a.y + a.height - 1}, {a.x + 30, a.y + 34}};
  for (const Point p : corners) {
    EXPECT_TRUE(showsBetween(ready, p)) << p.x << "," << p.y;
    EXPECT_TRUE(showsBetween(roundOver, p)) << p.x << "," << p.y;
    EXPECT_FALSE(showsBetween(round, p)) << p.x << "," << p.y;
  }
  // One pixel left of the area and one below it, where the fill must already have ended.
  for (const Point p : {Point{a.x - 1, a.y}, Point{a.x, a.y + a.height}}) {
    EXPECT_EQ(ready.rgbAt(p.x, p.y), kBackgroundColour) << p.x << "," << p.y;
  }
  // The plate's corner (200, 300) lies inside the board's area, so this fails if the fill comes
  // after the plate.
  EXPECT_EQ(roundOver.rgbAt(kRoundOverPlate.x, kRoundOverPlate.y), kRoundOverColour);
  EXPECT_TRUE(shows(ready, kReadyReference1));
  EXPECT_TRUE(tileShows(round, {4, 3}, 'c'));
  EXPECT_TRUE(tileShows(round, {1, 3}, 0));
}

TEST(ScreenRender, TheReadyButtonHoldsTheFirstReadyPictureAsTheGameStoresIt) {
  // The game keeps this picture as a 4 x 3 BMP: its pixel bytes, bottom row
  // first, each pixel blue, green, red. The canvas holds the same rows top
  // down, at (647, 563).
  const std::uint8_t stored[3][12] = {
      {0x20, 0x20, 0x98, 0x20, 0x20, 0x98, 0x20, 0x1C, 0x98, 0xF8, 0xFC, 0xF8},
      {0x88, 0x88, 0xC8, 0x80, 0x88, 0xC8, 0x88, 0x88, 0xC8, 0xF8, 0xFC, 0xF8},
      {0xF8, 0xFC, 0xF8, 0xF8, 0xFC, 0xF8, 0xF8, 0xFC, 0xF8, 0xF8, 0xFC, 0xF8},
  };
  Game game(GameSetup{});
  game.start();
  ASSERT_EQ(game.screen(), Screen::Ready);
  const Canvas canvas = render(game);
  for (std::int32_t row = 0; row < 3; ++row) {
    // Stored row 0 is the bottom one, at y = 565, and row 2 is at 563. Comparing raw bytes instead
    // of rgbAt's result also checks the order of the colours within a pixel.
    const std::uint8_t* at = canvas.bytes() + (565 - row) * canvas.stride() + 647 * 3;
    EXPECT_TRUE(std::equal(std::begin(stored[row]), std::end(stored[row]), at)) << row;
  }
}

TEST(ScreenRender, ARoundShowsEachTileAtItsGridRectangleAndNothingElseThere) {
  GameSetup setup;
  // d lands in the last cell, column 19 of row 11, so both ends of the grid hold a tile.
  setup.fixedBoards = {boardFromPicture("ab\n\n...c\n\n\n\n\n\n\n\n..................d")};
  setup.startInRound = true;
  Game game(setup);
  game.start();
  const Canvas canvas = render(game);
  // Empty cells are checked as well, so a button, bar or reference reaching into the grid would be
  // noticed.
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    EXPECT_TRUE(tileShows(canvas, cell, game.board().type(cell))) << index;
  }
  // The gaps are the empty cells' flat colour.
  EXPECT_EQ(canvas.rgbAt(tileRect({1, 1}).x + kTileWidth, tileRect({1, 1}).y), kBackgroundColour);
  EXPECT_EQ(canvas.rgbAt(tileRect({19, 11}).x, tileRect({19, 11}).y - 1), kBackgroundColour);
}

TEST(ScreenRender, ASelectedTileKeepsEveryPixelOfItsRectangle) {
  GameSetup setup;
  // The pressed b in column 2 has a tile to its left and an empty cell to its right.
  setup.fixedBoards = {boardFromPicture("\n\nab.a")};
  setup.startInRound = true;
  Game game(setup);
  game.start();
  const Canvas before = render(game);
  const PixelRect r = tileRect({2, 3});
  game.press(centreOf(r));
  ASSERT_EQ(game.selection(), (CellPos{2, 3}));
  const Canvas after = render(game);

  int changedOutside = 0;
  // Three pixels each way take in the whole ring, which is two wide, and stay within the
  // five-pixel gaps.
  for (std::int32_t y = r.y - 3; y < r.y + r.height + 3; ++y) {
    for (std::int32_t x = r.x - 3; x < r.x + r.width + 3; ++x) {
      if (r.contains({x, y})) {
        ASSERT_EQ(after.rgbAt(x, y), before.rgbAt(x, y)) << x << "," << y;
      } else {
        // Adds 1 for a changed pixel and 0 otherwise. Some change is enough; the ring's exact
        // shape is left open.
        changedOutside += after.rgbAt(x, y) != before.rgbAt(x, y);
      }
    }
  }
  EXPECT_GT(changedOutside, 0);
  EXPECT_TRUE(tileShows(after, {1, 3}, 'a'));
  EXPECT_TRUE(tileShows(after, {4, 3}, 'a'));
}

// A press for the game's screen: the ready button, a tile (of the selected
// kind when there is one, so that pairs are removed and rounds end), the
// reshuffle spot, or anywhere.
Point somePress(const Game& game, Random& random) {
  // The round-over screen is not handled here: the caller starts the next round instead of
  // pressing.
  if (game.screen() == Screen::Ready) return centreOf(kReadyButton);
  // One press in eight goes to the reshuffle spot and one anywhere; the other six look for a tile.
  const std::size_t choice = random.below(8);
  if (choice == 0) return centreOf(kReshuffleSpot);
  if (choice == 1) {
    return {static_cast<std::int32_t>(random.below(kDefaultWidth)),
            static_cast<std::int32_t>(random.below(kDefaultHeight))};
  }
  const Board& board = game.board();
  const std::optional<CellPos> selected = game.selection();
  std::vector<CellPos> tiles;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    // Pressing the selected tile again could not remove a pair, so it is no candidate.
    if (board.isEmpty(cell) || cell == selected) continue;
    if (!selected || board.type(cell) == board.type(*selected)) tiles.push_back(cell);
  }
  // Must come before the draw below, since below(0) would divide by zero. It happens when the
  // selected tile is the last of its kind.
  if (tiles.empty()) return centreOf(kReshuffleSpot);
  return centreOf(tileRect(tiles[random.below(tiles.size())]));
}

// Every paint leaves the canvas as a whole drawing would, and names every
// pixel it changed, through selections, removals, reshuffles and the screens
// between rounds, on a canvas of the layout's size and on one that cuts the
// grid's last column, the time bar, the ready button and the reshuffle spot.
TEST(ScreenPainter, PaintsWhatADrawingOfTheWholeWouldShowAndNamesWhatChanged) {
  // leastRoundsOver makes sure a run really went through the screens between rounds; without it, a
  // play that got stuck would still pass.
  struct Case {
    const char* name;
    GameSetup setup;
    std::int32_t width, height;
    int presses;
    int leastRoundsOver;
  };
  GameSetup dealt;
  dealt.seed = 5;
  GameSetup small;
  small.fixedBoards = {boardFromPicture("aabb"), boardFromPicture("ab\nba\n\n\n....cc"),
                       boardFromPicture("\n\n..................d\n\n\n\n\n\n\n\n"
                                        "..................d")};
  // At 600 x 580 the canvas keeps 8 of the time bar's 15 rows, while the ready button and the
  // reshuffle spot, from x = 610 and 636, fall wholly outside. Presses go to the game, not the
  // canvas, so play goes on as usual.
  const Case cases[] = {
      {"dealt", dealt, kDefaultWidth, kDefaultHeight, 150, 0},
      {"small boards", small, kDefaultWidth, kDefaultHeight, 200, 3},
      {"small boards, cut canvas", small, 600, 580, 200, 3},
  };
  for (const Case& c : cases) {
    Game game(c.setup);
    game.start();
    Canvas painted(c.width, c.height);
    ScreenPainter painter(painted);
    Canvas whole(c.width, c.height);
    std::vector<std::uint8_t> before(static_cast<std::size_t>(painted.stride() * c.height));
    Random random(7);
    int roundsOver = 0;
    // Step 0 presses nothing: it checks the first paint, which has no earlier screen to build on.
    for (int step = 0; step <= c.presses; ++step) {
      // The round-over screen was painted in the step before, so both changes of screen, into it
      // and out of it, get their own paint.
      if (step > 0 && game.screen() == Screen::RoundOver) {
        ++roundsOver;
        game.nextRound();
      } else if (step > 0) {
        game.press(somePress(game, random));
      }
      const std::size_t size = static_cast<std::size_t>(painted.stride() * painted.height());
      // memcpy and memcmp, which stay quick under AddressSanitizer.
      std::memcpy(before.data(), painted.bytes(), size);
      // The copy above has to be taken first, as paint overwrites the canvas it is compared with.
      const std::vector<PixelRect> parts = painter.paint(game);
      renderScreen(game, whole);
      ASSERT_EQ(std::memcmp(painted.bytes(), whole.bytes(), size), 0)
          << c.name << ", step " << step;
      const auto named = [&](Point p) {
        return std::ranges::any_of(parts, [p](PixelRect part) { return part.contains(p); });
      };
      for (std::int32_t y = 0; y < c.height; ++y) {
        const std::uint8_t* row = painted.bytes() + y * painted.stride();
        const std::uint8_t* was = before.data() + y * painted.stride();
        // Rows without a change are passed over quickly. Only changed pixels need a part, so parts
        // may cover more than what changed.
        if (std::memcmp(row, was, static_cast<std::size_t>(painted.stride())) == 0) continue;
        for (std::int32_t x = 0; x < c.width; ++x) {
          if (std::equal(row + 3 * x, row + 3 * x + 3, was + 3 * x)) continue;
          ASSERT_TRUE(named({x, y})) << c.name << ", step " << step << " at " << x << "," << y;
        }
      }
    }
    EXPECT_GE(roundsOver, c.leastRoundsOver) << c.name;
  }
}

TEST(ScreenLayout, ButtonsHoldTheClickedClientPointsForUsualFramesAndKeepOffTheGrid) {
  // Both ends are pixels of the grid, hence the + 1: 584 x 380.
  const PixelRect grid{14, 185, 597 - 14 + 1, 564 - 185 + 1};
  auto overlaps = [](PixelRect a, PixelRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  // Each offset moves the clicked point: with (30, 40) the ready click lands at (677, 603), still
  // inside x 610 to 689 and y 550 to 609.
  for (const Point frame : {Point{0, 0}, Point{3, 22}, Point{4, 23}, Point{8, 31}, Point{30, 40}}) {
    EXPECT_TRUE(kReadyButton.contains({647 + frame.x, 563 + frame.y})) << frame.x << "," << frame.y;
    EXPECT_TRUE(kReshuffleSpot.contains({652 + frame.x, 199 + frame.y}))
        << frame.x << "," << frame.y;
  }
  const PixelRect ready1 = kReadyReference1.drawn();
  EXPECT_TRUE(kReadyButton.contains({ready1.x, ready1.y}));
  // contains() leaves out the right and bottom edges, so the last pixel is one less than position
  // plus size.
  EXPECT_TRUE(kReadyButton.contains({ready1.x + ready1.width - 1, ready1.y + ready1.height - 1}));
  for (const PixelRect r : {kReadyButton, kReshuffleSpot}) {
    EXPECT_FALSE(overlaps(r, grid));
    // The first ready reference is missing from this list because it lies on the ready button by
    // design.
    for (const ScreenReference* p : {&kReadyReference2, &kRoundReference1, &kRoundReference2}) {
      EXPECT_FALSE(overlaps(r, p->drawn()));
    }
    EXPECT_LE(r.x + r.width, kDefaultWidth);
    EXPECT_LE(r.y + r.height, kDefaultHeight);
  }
}

TEST(ScreenLayout, FindsTheCellUnderAPoint) {
  struct Case {
    Point at;
    std::optional<CellPos> cell;
  };
  // Points come in pairs around an edge: x = 39 is the first tile's last column and 40 the gap's
  // first. (603, 540) and (20, 570) lie where a 20th column and a 12th row would begin. For the
  // points left of or above the grid, a division that rounds towards zero would wrongly give the
  // first column or row.
  const Case cases[] = {
      {{14, 185}, CellPos{1, 1}},    {{39, 214}, CellPos{1, 1}}, {{40, 185}, std::nullopt},
      {{39, 215}, std::nullopt},     {{13, 200}, std::nullopt},  {{572, 535}, CellPos{19, 11}},
      {{597, 564}, CellPos{19, 11}}, {{603, 540}, std::nullopt}, {{20, 570}, std::nullopt},
      {{45, 220}, CellPos{2, 2}},    {{44, 219}, std::nullopt},  {{-5, -5}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(cellAt(c.at), c.cell) << c.at.x << "," << c.at.y;

  // The tool clicks at window point (31c - 2, 34r + 163): always on the tile.
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    // Across, the click stays 15 pixels into the tile. Down, its pitch is 34 against the grid's
    // 35, so it creeps up a pixel a row: 12 below the tile's top in row 1 (197 against 185), 2 in
    // row 11 (537 against 535).
    EXPECT_EQ(cellAt({31 * cell.column - 2, 34 * cell.row + 163}), cell) << index;
  }
}

}  // namespace
}  // namespace pairlink::gamesim
