// The game simulator played from outside, as the tool will play it: clicks at
// the tool's click points, pictures of the window taken by GDI, and the
// simulator's log as the record of what happened.
#include <windows.h>
// clang-format off: tlhelp32.h needs windows.h before it
#include <tlhelp32.h>
// clang-format on

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "input/reference_patches.h"
#include "screen_layout.h"
#include "simulator.h"
#include "texts.h"
#include "tile_art.h"
#include "window_capture.h"

namespace pairlink::e2e {
namespace {

using Lines = std::vector<std::string>;
using gamesim::kBackgroundColour;
using gamesim::tileArt;
using gamesim::tileRect;

// The client points the tool clicks for the ready button and for a reshuffle.
constexpr POINT kReadyClientPoint{647, 563};
constexpr POINT kReshuffleClientPoint{652, 199};

// Column before row, as the simulator's log writes a cell, so the result can be compared with its
// lines directly.
std::string cellText(CellPos cell) {
  return std::to_string(cell.column) + "," + std::to_string(cell.row);
}

// Whether the capture shows the patch's stored pixels at its rectangle:
// `whole` takes in the last column and row too, which the tool never compares.
bool shows(const WindowCapture& capture, const ReferencePatch& patch, bool whole = false) {
  const std::int32_t width = whole ? patch.storedWidth() : patch.width;
  const std::int32_t height = whole ? patch.storedHeight() : patch.height;
  for (std::int32_t j = 0; j < height; ++j) {
    for (std::int32_t i = 0; i < width; ++i) {
      // One differing pixel is enough to fail; there is no tolerance for colour.
      if (capture.rgbAt(patch.x + i, patch.y + j) != patch.rgbAt(i, j)) return false;
    }
  }
  return true;
}

// The pixels run row by row from the top left, the order that expectedPicture's result must share
// for the two vectors to compare equal.
std::vector<std::uint32_t> tilePicture(const WindowCapture& capture, CellPos cell) {
  const gamesim::PixelRect r = tileRect(cell);
  std::vector<std::uint32_t> pixels;
  for (std::int32_t y = r.y; y < r.y + r.height; ++y) {
    for (std::int32_t x = r.x; x < r.x + r.width; ++x) pixels.push_back(capture.rgbAt(x, y));
  }
  return pixels;
}

// Kind 0 is the empty cell, which has no art and is expected as plain background over the tile's
// whole rectangle.
std::vector<std::uint32_t> expectedPicture(TileType kind) {
  if (kind == 0)
    return std::vector<std::uint32_t>(gamesim::kTileWidth * gamesim::kTileHeight,
                                      kBackgroundColour);
  const gamesim::TileArt art = tileArt(kind);
  return {art.pixels.begin(), art.pixels.end()};
}

// A multiset keeps how often each kind occurs but not where, so two boards compare equal when one
// is a rearrangement of the other. Empty cells are left out.
std::multiset<TileType> tiles(const Board& board) {
  std::multiset<TileType> kinds;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    if (board.cell(index).type != 0) kinds.insert(board.cell(index).type);
  }
  return kinds;
}

// Each case gets its own board file and its own simulator. The first press must select its tile;
// the second must give the listed log lines, and the board after it must have lost both tiles or
// neither.
TEST(GameSimulator, RemovesExactlyThePairsTheGamesRuleJoins) {
  struct Case {
    const char* name;
    const char* picture;
    CellPos first, second;
    Lines outcome;  // of the press on the second tile
  };
  // In a picture each line is a row and a dot is an empty cell, counted from 1: "\n\n..a" puts a
  // tile at column 3, row 3. "screen over" follows a removal only where no other tile is left. In
  // the last case the shortest way from 1,1 goes up into the lane, right past column 19, down to
  // row 11 and left to the tile: four segments, one more than a pair may use.
  const Case cases[] = {
      {"side by side", "\n\n\n\n....aa", {5, 5}, {6, 5}, {"remove 5,5 6,5", "screen over"}},
      {"straight over empty cells",
       "\n\n\n\n..a.....a.b\n..........b",
       {3, 5},
       {9, 5},
       {"remove 3,5 9,5"}},
      {"one corner", "\n\n..a\n\n\n.......a", {3, 3}, {8, 6}, {"remove 3,3 8,6", "screen over"}},
      {"two corners inside the board", "\n\n\n\n..aba", {3, 5}, {5, 5}, {"remove 3,5 5,5"}},
      // The tool's own rule never leaves the board, so it would not take these two.
      {"along the lane above row 1",
       "a........b........a\nccccccccccccccccccc",
       {1, 1},
       {19, 1},
       {"remove 1,1 19,1"}},
      {"along the lane below row 11",
       "\n\n\n\n\n\n\n\n\nbbbbbbbbbbbbbbbbbbb\na.c.a",
       {1, 11},
       {5, 11},
       {"remove 1,11 5,11"}},
      {"two kinds", "\n\n\n\n....ab", {5, 5}, {6, 5}, {"select 6,5"}},
      {"a tile walled in",
       "\n\n..a\n\n\n.........b\n........bab\n.........b",
       {3, 3},
       {10, 7},
       {"select 10,7"}},
      {"four segments round the lane's corners",
       "ab\nbb\n\n\n\n\n\n\n\n.................bb\n.................ba",
       {1, 1},
       {19, 11},
       {"select 19,11"}},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The running number gives every case a file name of its own.
    const std::string board = writeBoardFile("pair" + std::to_string(++number) + ".txt", c.picture);
    Simulator sim({"--board", board, "--round"});
    EXPECT_EQ(sim.press(sim.tilePoint(c.first)).outcome, Lines{"select " + cellText(c.first)});
    const Settled second = sim.press(sim.tilePoint(c.second));
    EXPECT_EQ(second.outcome, c.outcome);
    // The first outcome line decides for both cells: a pair goes together, while a refused pair
    // stays on the board and the second tile becomes the selected one.
    const bool removed = startsWith(c.outcome.front(), "remove");
    EXPECT_EQ(second.board.isEmpty(c.first), removed);
    EXPECT_EQ(second.board.isEmpty(c.second), removed);
    DeleteFileA(board.c_str());
  }
}

TEST(GameSimulator, LogsEveryPressAndClearsTheSelectionOnGapsEmptyCellsAndTheSelectedTile) {
  const std::string board = writeBoardFile("presses.txt", "aa");
  Simulator sim({"--board", board, "--round", "--rect", "330", "90", "690", "650"});
  // The last two values of --rect are width and height, not the right and bottom edges.
  const RECT rect = sim.rect();
  EXPECT_EQ(rect.left, 330);
  EXPECT_EQ(rect.top, 90);
  EXPECT_EQ(rect.right - rect.left, 690);
  EXPECT_EQ(rect.bottom - rect.top, 650);

  // Between the tiles of (1, 1) and (2, 1), at the height of the tool's point.
  const POINT gap{rect.left + 42, sim.tilePoint({1, 1}).y};
  const POINT tile = sim.tilePoint({1, 1});
  struct Step {
    POINT at;
    const char* cell;
    Lines outcome;
  };
  // The order matters, as each step starts from the selection the one before left. The first gap
  // press finds nothing selected and so has no outcome; the same press after a selection logs
  // "unselect". The last two steps press one tile twice, which selects it and then clears it.
  const Step steps[] = {
      {gap, "none", {}},
      {tile, "1,1", {"select 1,1"}},
      {gap, "none", {"unselect"}},
      {tile, "1,1", {"select 1,1"}},
      {sim.tilePoint({5, 5}), "5,5", {"unselect"}},
      {tile, "1,1", {"select 1,1"}},
      {tile, "1,1", {"unselect"}},
  };
  for (const Step& step : steps) {
    // Read before the press, so that the logged tick must fall between this value and the one read
    // after it.
    const DWORD before = GetTickCount();
    const Settled settled = sim.press(step.at);
    EXPECT_EQ(settled.press.screen.x, step.at.x);
    EXPECT_EQ(settled.press.screen.y, step.at.y);
    // The log also gives the press relative to the window's corner: a press at screen x 372 is 42
    // in a window that starts at 330.
    EXPECT_EQ(settled.press.window.x, step.at.x - rect.left);
    EXPECT_EQ(settled.press.window.y, step.at.y - rect.top);
    EXPECT_EQ(settled.press.cell, step.cell);
    EXPECT_GE(settled.press.tick, before);
    EXPECT_LE(settled.press.tick, GetTickCount());
    EXPECT_EQ(settled.outcome, step.outcome) << "press at cell " << step.cell;
  }

  // At exit the board goes to the log once more.
  sim.close();
  const Lines lines = sim.log().lines();
  // The log's tail is the line "board", eleven rows and "exit", 13 lines in all. Both tiles are
  // still in the first row, since none of the steps pressed the second one.
  ASSERT_GE(lines.size(), 13u);
  EXPECT_EQ(lines[lines.size() - 13], "board");
  EXPECT_EQ(lines[lines.size() - 12], "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(lines.back(), "exit");
  DeleteFileA(board.c_str());
}

TEST(GameSimulator, RunsAsTheGamesProcessWithTheGamesWindow) {
  Simulator sim({"--seed", "3"});
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  // Process32First fails unless the structure's size is set beforehand.
  entry.dwSize = sizeof entry;
  std::string name;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    // Matching by process id rather than by name keeps another running copy from satisfying the
    // test.
    if (entry.th32ProcessID == sim.processId()) name = entry.szExeFile;
  }
  CloseHandle(snapshot);
  EXPECT_EQ(name, "kyodaiRPG.exe");

  char title[64] = {};
  GetWindowTextA(sim.window(), title, sizeof title);
  EXPECT_EQ(std::string(title), std::string(texts::kGameWindowTitle));
  const Lines lines = sim.log().lines();
  ASSERT_GE(lines.size(), 14u);
  const POINT origin = sim.clientOrigin();
  // The frame figures are the client area's offset from the window's corner, so they are worked
  // out from the real origin instead of being fixed; they depend on the window's borders and
  // caption.
  EXPECT_EQ(lines[0], "start window=324,64,1024,704 frame=" + std::to_string(origin.x - 324) + "," +
                          std::to_string(origin.y - 64));
  EXPECT_EQ(lines[1], "board");
  EXPECT_EQ(lines[13], "screen ready");
}

TEST(GameSimulator, TheReadyButtonStartsARoundAndTheReshuffleSpotReshuffles) {
  const std::string board = writeBoardFile("reshuffle.txt", "abcdefghijklmnopqrs\n\n..aa");
  Simulator sim({"--board", board});
  // Before the round starts, neither a tile nor the reshuffle spot reacts: the presses have no
  // outcome.
  EXPECT_EQ(sim.press(sim.tilePoint({1, 1})).outcome, Lines{});
  EXPECT_EQ(
      sim.press(sim.clientPoint(kReshuffleClientPoint.x, kReshuffleClientPoint.y), true).outcome,
      Lines{});
  EXPECT_EQ(sim.press(sim.clientPoint(kReadyClientPoint.x, kReadyClientPoint.y), true).outcome,
            Lines{"screen round"});

  // A tile is selected first so that the reshuffle has a selection to drop; the log must show
  // "unselect" ahead of "reshuffle".
  const Settled selected = sim.press(sim.tilePoint({1, 1}));
  EXPECT_EQ(selected.outcome, Lines{"select 1,1"});
  const Settled reshuffled =
      sim.press(sim.clientPoint(kReshuffleClientPoint.x, kReshuffleClientPoint.y), true);
  EXPECT_EQ(reshuffled.outcome, (Lines{"unselect", "reshuffle"}));
  // A reshuffle may neither add nor lose tiles. The loop below adds that empty cells stay empty
  // and occupied ones stay occupied.
  EXPECT_EQ(tiles(reshuffled.board), tiles(selected.board));
  int moved = 0;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const TileType before = selected.board.cell(index).type;
    const TileType after = reshuffled.board.cell(index).type;
    EXPECT_EQ(before == 0, after == 0) << "cell " << index;
    // Counts cells whose kind changed. Two tiles of one kind that trade places do not show here,
    // so the test asks only for more than none.
    moved += before != after;
  }
  EXPECT_GT(moved, 0);
  DeleteFileA(board.c_str());
}

TEST(GameSimulator, AClearedBoardEndsTheRoundAndANewReadyScreenFollowsThePause) {
  const std::string board =
      writeBoardFile("round.txt", "aa\n\n\n\n\n\n\n\n\n\n.................bb");
  Simulator sim({"--board", board, "--round", "--pause", "1500"});
  sim.press(sim.tilePoint({1, 1}));
  EXPECT_EQ(sim.press(sim.tilePoint({2, 1})).outcome, Lines{"remove 1,1 2,1"});
  sim.press(sim.tilePoint({18, 11}));
  // Taken before the press that clears the board, so that the wait below searches only from this
  // point and cannot find an earlier ready screen.
  const std::size_t before = sim.log().lines().size();
  EXPECT_EQ(sim.press(sim.tilePoint({19, 11})).outcome,
            (Lines{"remove 18,11 19,11", "screen over"}));

  // Between rounds neither screen's references may show. This capture and the press on the ready
  // button after it have to come within the pause, which is why --pause is given here.
  const WindowCapture over(sim.window());
  for (const ReferencePatch* patch : {&readyPatch1, &readyPatch2, &roundPatch1, &roundPatch2}) {
    EXPECT_FALSE(shows(over, *patch)) << "a reference at " << patch->x << "," << patch->y;
  }
  EXPECT_EQ(sim.press(sim.clientPoint(kReadyClientPoint.x, kReadyClientPoint.y), true).outcome,
            Lines{});

  const auto ready =
      sim.log().waitFor([](const std::string& l) { return l == "screen ready"; }, before);
  ASSERT_TRUE(ready);
  const Lines lines = sim.log().lines();
  // The new board is logged just ahead of "screen ready", its heading 12 lines before; the check
  // keeps that index from wrapping below zero.
  ASSERT_GE(*ready, 12u);
  EXPECT_EQ(lines[*ready - 12], "board");
  // The letter b stands for kind 2, so the tile removed from this cell is back: the new round has
  // its own full board.
  EXPECT_EQ(boardAt(lines, *ready - 12).type({19, 11}), 2);
  EXPECT_TRUE(shows(WindowCapture(sim.window()), readyPatch1));
  DeleteFileA(board.c_str());
}

TEST(GameSimulator, ACaptureShowsTheReferencesAndEveryTileExactlyWhereTheToolLooks) {
  // A window moved and sized by --rect shows that the pictures are found relative to the window,
  // not at fixed screen positions.
  Simulator sim({"--seed", "11", "--rect", "330", "90", "690", "650"});
  const WindowCapture ready(sim.window());
  // The whole stored patch is compared where it must show. Where it must not, the smaller part is
  // used, as that is what the tool itself would compare.
  EXPECT_TRUE(shows(ready, readyPatch1, true));
  EXPECT_TRUE(shows(ready, readyPatch2, true));
  EXPECT_FALSE(shows(ready, roundPatch1));
  EXPECT_FALSE(shows(ready, roundPatch2));

  const Settled started =
      sim.press(sim.clientPoint(kReadyClientPoint.x, kReadyClientPoint.y), true);
  ASSERT_EQ(started.outcome, Lines{"screen round"});
  // Taken after the outcome has been logged, and kept until the end of the test as the picture
  // with no tile selected.
  const WindowCapture round(sim.window());
  EXPECT_TRUE(shows(round, roundPatch1, true));
  EXPECT_TRUE(shows(round, roundPatch2, true));
  EXPECT_FALSE(shows(round, readyPatch1));
  EXPECT_FALSE(shows(round, readyPatch2));

  std::map<TileType, std::vector<std::uint32_t>> pictures;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    const TileType kind = started.board.type(cell);
    const std::vector<std::uint32_t> picture = tilePicture(round, cell);
    EXPECT_EQ(picture, expectedPicture(kind)) << "cell " << cellText(cell) << ", kind " << kind;
    // Only the first picture of each kind is kept; every later one has just been compared with the
    // same expected art.
    pictures.emplace(kind, picture);
  }
  EXPECT_EQ(pictures.size(), 37u);  // 36 kinds and the empty cell
  // Each kind is compared with those after it, so every pair is looked at once: 37 pictures make
  // 666 comparisons. Two equal pictures would leave the kinds impossible to tell apart from a
  // capture.
  for (auto a = pictures.begin(); a != pictures.end(); ++a) {
    for (auto b = std::next(a); b != pictures.end(); ++b) {
      EXPECT_NE(a->second, b->second) << "kinds " << a->first << " and " << b->first;
    }
  }

  // A selected tile keeps its picture; the selection shows in the gaps.
  CellPos someTile{};
  // Columns count from 1, so a column of 0 means that no tile has been found yet, and the loop
  // ends at the first one.
  for (std::int32_t index = 1; index <= Board::kCellCount && someTile.column == 0; ++index) {
    if (started.board.cell(index).type != 0) someTile = Board::positionOf(index);
  }
  ASSERT_EQ(sim.press(sim.tilePoint(someTile)).outcome, Lines{"select " + cellText(someTile)});
  const WindowCapture selected(sim.window());
  EXPECT_EQ(tilePicture(selected, someTile), expectedPicture(started.board.type(someTile)));
  const gamesim::PixelRect r = tileRect(someTile);
  // The pixel diagonally outside the tile's top left corner lies in the gap and must differ from
  // the capture taken before the selection.
  EXPECT_NE(selected.rgbAt(r.x - 1, r.y - 1), round.rgbAt(r.x - 1, r.y - 1));
}

}  // namespace
}  // namespace pairlink::e2e

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own options out of argv, so what remains must be the program's
  // name and the simulator's path. The path has to be set before the tests run, as each of them
  // starts a simulator.
  if (argc != 2) {
    std::fprintf(stderr, "usage: gamesim_e2e_tests [gtest options] PATH_OF_kyodaiRPG.exe\n");
    return 2;
  }
  pairlink::e2e::setSimulatorPath(argv[1]);
  return RUN_ALL_TESTS();
}
