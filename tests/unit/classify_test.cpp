#include "board/classify.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <vector>

#include "board/window_picture.h"
#include "game_screen.h"

namespace pairlink {
namespace {

using testing::openGameWindow;
using testing::paintPlainTile;
using testing::paintTile;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kSand = colourOf(200, 180, 120);
constexpr Colour kSlate = colourOf(60, 70, 90);

class Classify : public ::testing::Test {
 protected:
  SimPicture& gameScreen() { return desktop.window(game).picture; }

  // Every cell a picture of its own.
  void paintAllDifferent() {
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      // The pictures are numbered 1001 to 1209, clear of the small numbers that tests paint over
      // them, such as 77.
      paintTile(gameScreen(), Board::positionOf(index), 1000 + index);
    }
  }

  void captureAndClassify() {
    // The capture has to come first: it fills the image that classifyBoard reads, and it restarts
    // the numbering and the blank reference.
    captureGameWindow(context);
    classifyBoard(context);
  }

  std::vector<TileType> types() const {
    std::vector<TileType> out;
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      out.push_back(board.cell(index).type);
    }
    return out;
  }

  SimDesktop desktop;
  Board board;
  Image captureImage;
  std::atomic<WindowHandle> gameWindow{0};
  // Refers to the members above. Members are initialised in declaration order, so this has to stay
  // below them, and `game` below `desktop`.
  CaptureContext context{desktop, board, captureImage, gameWindow};
  WindowHandle game = openGameWindow(desktop);
};

std::vector<TileType> countingFrom(TileType first, std::size_t count) {
  std::vector<TileType> out(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = first + static_cast<TileType>(i);
  return out;
}

// `types` with the cells at the given positions changed.
std::vector<TileType> withTypes(std::vector<TileType> types,
                                std::initializer_list<std::pair<CellPos, TileType>> changes) {
  // Cell indexes start at 1 and the vector at 0: (1, 2) is cell 20, slot 19.
  for (const auto& [pos, type] : changes) types[Board::linearIndex(pos) - 1] = type;
  return types;
}

TEST_F(Classify, AllDifferentPicturesAreNumberedInScanOrder) {
  paintAllDifferent();
  captureAndClassify();
  EXPECT_EQ(gameWindow.load(), game);
  EXPECT_EQ(captureImage.width(), 800);
  EXPECT_EQ(captureImage.height(), 600);
  EXPECT_EQ(types(), countingFrom(1, 209));
  EXPECT_EQ(board.nextTileType(), 209);
  EXPECT_TRUE(board.blankFingerprint().empty());
  // A 24-bit row of 26 pixels is 78 bytes, padded to 80; 30 rows make 2400, and the BMP headers
  // add 54.
  EXPECT_EQ(board.cell(1).fingerprint.size(), 2454u);
}

TEST_F(Classify, ATileTakesTheTypeOfTheFirstEqualEarlierCell) {
  paintAllDifferent();
  paintTile(gameScreen(), {5, 1}, 77);
  paintTile(gameScreen(), {3, 2}, 77);
  captureAndClassify();
  std::vector<TileType> expected = countingFrom(1, 209);
  expected[21] = 5;  // (3, 2), index 22, is a tile of (5, 1)'s class
  // Cell 22 used up no number, so each cell after it is one lower than its index: cell 23, in slot
  // 22, has type 22.
  for (std::size_t i = 22; i < 209; ++i) expected[i] -= 1;
  EXPECT_EQ(types(), expected);
  EXPECT_EQ(board.cell(22).fingerprint, board.cell(5).fingerprint);
}

TEST_F(Classify, TheFirstBlankCandidateBecomesThePictureOfAnEmptyCell) {
  paintAllDifferent();
  paintPlainTile(gameScreen(), {7, 1}, kSand);
  paintPlainTile(gameScreen(), {1, 2}, kSand);
  paintPlainTile(gameScreen(), {19, 11}, kSand);
  // Plain too, but another colour once a reference is held: an ordinary class.
  paintPlainTile(gameScreen(), {2, 2}, kSlate);
  paintPlainTile(gameScreen(), {4, 3}, kSlate);
  captureAndClassify();

  ASSERT_FALSE(board.blankFingerprint().empty());
  EXPECT_EQ(board.blankFingerprint(), board.cell(Board::linearIndex({7, 1})).fingerprint);
  // (1..6, 1) are 1..6, (7, 1) empty, then the numbering goes on; (2, 2) opens a
  // class that (4, 3) joins.
  std::vector<TileType> expected(209);
  TileType next = 0;
  for (std::int32_t index = 1; index <= 209; ++index) {
    const CellPos pos = Board::positionOf(index);
    if (pos == CellPos{7, 1} || pos == CellPos{1, 2} || pos == CellPos{19, 11}) continue;
    if (pos == CellPos{4, 3}) {
      expected[index - 1] = expected[Board::linearIndex({2, 2}) - 1];
      continue;
    }
    expected[index - 1] = ++next;
  }
  EXPECT_EQ(types(), expected);
  // 205 here: 209 cells less the three empty ones and the one that joined an existing class.
  EXPECT_EQ(board.nextTileType(), next);
}

// A picture of a tile whose compressed form is exactly `size` bytes, found by
// sprinkling ever more dots over a plain tile; measured with zlib's one-call
// compression, as the rule is stated.
Image tileOfCompressedSize(std::int64_t size) {
  // Each seed sprinkles 0 to 39 dots, so the sizes vary, and the first seed that hits the wanted
  // size wins.
  for (std::uint32_t seed = 1; seed < 20000; ++seed) {
    Image tile;
    tile.create(kTileWidth, kTileHeight, 24);
    std::uint32_t state = seed;
    for (std::uint32_t dot = 0; dot < seed % 40; ++dot) {
      state = state * 1103515245u + 12345u;
      // After the shift the value fits in 24 bits, so the cast cannot turn negative and the
      // remainder stays inside the tile.
      tile.setPixel(static_cast<std::int32_t>(state >> 8) % kTileWidth,
                    static_cast<std::int32_t>(state >> 16) % kTileHeight, state);
    }
    const ByteString bytes = tile.exportBmp();
    std::vector<Bytef> out(compressBound(bytes.size()));
    uLongf length = out.size();
    compress2(out.data(), &length, bytes.data(), bytes.size(), Z_DEFAULT_COMPRESSION);
    if (8 + static_cast<std::int64_t>(length) == size) return tile;
  }
  // No seed matched. The caller notices by the depth, which is not 24 for an image that was never
  // created.
  return {};
}

TEST_F(Classify, BlankThresholdIsEightyBytes) {
  struct Case {
    std::int64_t size;
    bool blank;
  };
  for (const Case c : {Case{79, true}, Case{80, false}}) {
    // Assigned in place because the context refers to this object; a new board keeps the first
    // case's blank reference and fingerprints out of the second.
    board = Board();
    paintAllDifferent();
    const Image tile = tileOfCompressedSize(c.size);
    ASSERT_EQ(tile.depth(), 24) << "no tile measures " << c.size;
    const Point origin = tileOrigin({1, 1});
    for (std::int32_t dy = 0; dy < kTileHeight; ++dy) {
      for (std::int32_t dx = 0; dx < kTileWidth; ++dx) {
        gameScreen().set(origin.x + dx, origin.y + dy, tile.getPixel(dx, dy));
      }
    }
    captureAndClassify();
    EXPECT_EQ(compressedSize(board.cell(1).fingerprint), c.size);
    // At 79 bytes the tile becomes the blank reference and its cell is empty; at 80 it is an
    // ordinary picture and takes the first number.
    EXPECT_EQ(board.cell(1).type, c.blank ? 0 : 1) << c.size;
    EXPECT_EQ(board.blankFingerprint().empty(), !c.blank) << c.size;
  }
}

TEST(CompressedSize, EmptyBytesHaveOnlyTheHeader) {
  EXPECT_EQ(compressedSize({}), 8);
  // The zlib stream of one byte: 2 header bytes, 3 of deflate, 4 of Adler-32.
  EXPECT_EQ(compressedSize({42}), 8 + 9);
}

TEST_F(Classify, EachCaptureTakesItsOwnPictureOfAnEmptyCell) {
  paintAllDifferent();
  paintPlainTile(gameScreen(), {1, 1}, kSand);
  paintPlainTile(gameScreen(), {2, 1}, kSand);
  captureAndClassify();
  // Shows that sand served as the reference before the screen changes; otherwise the second half
  // would prove nothing about replacing it.
  ASSERT_EQ(board.cell(2).type, 0);

  // Another screen of the game: its empty cells are slate.
  paintPlainTile(gameScreen(), {1, 1}, kSlate);
  paintPlainTile(gameScreen(), {2, 1}, kSlate);
  paintPlainTile(gameScreen(), {10, 5}, kSlate);
  captureAndClassify();
  EXPECT_EQ(board.blankFingerprint(), board.cell(1).fingerprint);
  std::vector<TileType> expected(209);
  TileType next = 0;
  for (std::int32_t index = 3; index <= 209; ++index) {
    if (Board::positionOf(index) != CellPos{10, 5}) expected[index - 1] = ++next;
  }
  EXPECT_EQ(types(), expected);
  // Cells 3 to 209 are 207 cells, and the empty (10, 5) takes no number.
  EXPECT_EQ(board.nextTileType(), 206);
}

TEST_F(Classify, ClassifyingAgainWithoutACaptureContinuesTheNumbering) {
  for (std::int32_t index = 2; index <= Board::kCellCount; ++index) {
    paintTile(gameScreen(), Board::positionOf(index), 9);
  }
  paintPlainTile(gameScreen(), {1, 1}, kSand);
  captureAndClassify();
  const std::vector<TileType> oneClass = withTypes(std::vector<TileType>(209, 1), {{{1, 1}, 0}});
  EXPECT_EQ(types(), oneClass);
  classifyBoard(context);
  // The blank reference is still held, so (1, 1) stays empty. Cell 2 has only cell 1 before it and
  // matches nothing, so it takes the next number, 2, and the rest copy it; the old type 1 is not
  // reused.
  EXPECT_EQ(types(), withTypes(std::vector<TileType>(209, 2), {{{1, 1}, 0}}));
  EXPECT_EQ(board.nextTileType(), 2);

  // Only a capture starts the numbering again.
  captureAndClassify();
  EXPECT_EQ(types(), oneClass);
}

TEST_F(Classify, GridPixelsOutsideASmallWindowAreBlack) {
  // 590 x 560: column 19 loses its last 8 pixel columns, row 11 its last 5 rows.
  desktop.closeWindow(game);
  game = openGameWindow(desktop, {10, 10, 600, 570});
  gameScreen() = SimPicture(590, 560, kWhite);
  captureAndClassify();

  Image tile;
  ASSERT_TRUE(tile.loadBmp(board.cell(CellPos{19, 1}).fingerprint));
  // Column 19 starts at x = 14 + 18 * 31 = 572 and the window ends at 590, so tile columns 0 to 17
  // are white and 18 is the first black one.
  EXPECT_EQ(tile.getPixel(17, 29), kWhite);
  EXPECT_EQ(tile.getPixel(18, 0), 0u);
  std::vector<TileType> expected(209, 0);
  // The whole white tiles are the blank reference. The right edge, the bottom edge and the corner
  // are each cut differently, which makes three classes, numbered in the order the scan meets
  // them.
  for (std::int32_t row = 1; row <= 10; ++row) expected[Board::linearIndex({19, row}) - 1] = 1;
  for (std::int32_t column = 1; column <= 18; ++column) {
    expected[Board::linearIndex({column, 11}) - 1] = 2;
  }
  expected[208] = 3;
  EXPECT_EQ(types(), expected);
}

TEST_F(Classify, WithoutAGameWindowTheScreenIsClassified) {
  desktop.closeWindow(game);
  // Placed at the screen's origin, so grid positions in the window are the same on the screen.
  const WindowHandle other = desktop.openWindow("not the game", {0, 0, 800, 600});
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    paintTile(desktop.window(other).picture, Board::positionOf(index), index);
  }
  // A stale handle and a used type number are set beforehand, so the checks below show that the
  // capture resets both.
  gameWindow = game;
  board.takeNextTileType();
  captureGameWindow(context);
  EXPECT_EQ(gameWindow.load(), 0u);
  EXPECT_EQ(captureImage.width(), 1024);
  EXPECT_EQ(captureImage.height(), 768);
  EXPECT_EQ(board.nextTileType(), 0);
  classifyBoard(context);
  EXPECT_EQ(types(), countingFrom(1, 209));
}

// A cell not seen forgets what it held, a tile or an empty cell alike: the
// game may have changed it meanwhile, and an old picture of it kept would
// pair a cell since emptied with a real tile.
TEST_F(Classify, ACellNotSeenHoldsNeitherATileNorAnEmptyCell) {
  paintTile(gameScreen(), {1, 1}, 7);
  paintTile(gameScreen(), {2, 1}, 7);
  paintTile(gameScreen(), {3, 1}, 8);
  captureAndClassify();
  ASSERT_EQ(board.type({4, 1}), 0);
  // The tool clicked the first pair away, and then a window came over both
  // of its cells and over an empty one.
  board.clear({1, 1});
  board.clear({2, 1});
  CellSet unseen;
  for (const CellPos cell : {CellPos{1, 1}, CellPos{2, 1}, CellPos{4, 1}}) unseen.add(cell);
  captureGameWindow(context);
  classifyBoard(context, unseen);
  for (const CellPos cell : {CellPos{1, 1}, CellPos{2, 1}, CellPos{4, 1}}) {
    EXPECT_EQ(board.type(cell), kNotSeen);
    EXPECT_TRUE(board.cell(cell).fingerprint.empty());
  }
  // This picture's own numbering.
  EXPECT_EQ(board.type({3, 1}), 1);
  EXPECT_EQ(board.type({5, 1}), 0);
}

// Cells read into a board already read keep its numbering: a picture of a
// kind on the board takes that kind, a new picture the next type.
TEST_F(Classify, CellsReadLaterTakeTheBoardsOwnNumbering) {
  paintTile(gameScreen(), {1, 1}, 7);
  paintTile(gameScreen(), {3, 1}, 8);
  captureGameWindow(context);
  CellSet later;
  later.add({2, 1});
  later.add({4, 1});
  later.add({5, 1});
  classifyBoard(context, later);
  ASSERT_EQ(board.type({1, 1}), 1);
  ASSERT_EQ(board.type({3, 1}), 2);

  paintTile(gameScreen(), {2, 1}, 8);
  paintTile(gameScreen(), {4, 1}, 9);
  // A picture taken without a capture's new start, as a click tick takes it.
  takeWindowPicture(desktop, game, captureImage);
  classifyCells(context, later);
  EXPECT_EQ(board.type({1, 1}), 1);
  EXPECT_EQ(board.type({2, 1}), 2);
  EXPECT_EQ(board.type({3, 1}), 2);
  EXPECT_EQ(board.type({4, 1}), 3);
  EXPECT_EQ(board.type({5, 1}), 0);
  EXPECT_EQ(board.type({6, 1}), 0);
}

TEST(PictureFailed, IsEmptyTooSmallForTheBoardOrOfOneColour) {
  const auto picture = [](std::int32_t width, std::int32_t height, bool oneMark) {
    Image image;
    image.create(width, height, 24);
    if (oneMark) image.setPixel(width - 1, 0, kWhite);
    return image;
  };
  EXPECT_TRUE(pictureFailed(Image{}));
  EXPECT_TRUE(pictureFailed(picture(800, 600, false)));
  EXPECT_FALSE(pictureFailed(picture(800, 600, true)));
  // The last cell's tile ends at (598, 565).
  EXPECT_FALSE(pictureFailed(picture(598, 565, true)));
  EXPECT_TRUE(pictureFailed(picture(597, 565, true)));
  EXPECT_TRUE(pictureFailed(picture(598, 564, true)));
}

// A desktop on which the window closes between its lookup and its capture.
class ClosingDesktop : public SimDesktop {
 public:
  void captureWindowInto(WindowHandle window, std::vector<std::uint8_t>& bmp) override {
    // The lookup has already stored the handle by now, so gameWindow goes on naming a window that
    // no longer exists when the base class takes the picture.
    if (window != 0) closeWindow(window);
    SimDesktop::captureWindowInto(window, bmp);
  }
};

// Whether or not an earlier picture gave an empty-cell reference, the empty
// picture's own is the empty fingerprint of its tiles.
TEST(ClassifyClosedWindow, EmptyCaptureEmptiesEveryCell) {
  for (const bool blankHeld : {false, true}) {
    SCOPED_TRACE(blankHeld);
    ClosingDesktop desktop;
    Board board;
    Image captureImage;
    // An earlier picture is in place, so the depth of -1 checked below shows that the failed
    // capture replaced it and did not leave it standing.
    captureImage.create(800, 600, 24);
    std::atomic<WindowHandle> gameWindow{0};
    CaptureContext context{desktop, board, captureImage, gameWindow};
    const WindowHandle game = openGameWindow(desktop);
    if (blankHeld) {
      Image plain;
      plain.create(kTileWidth, kTileHeight, 24);
      // A reference that the capture has to drop. Were it kept, the empty tiles would not equal it
      // and would be numbered.
      board.setBlankFingerprint(plain.exportBmp());
    }

    captureGameWindow(context);
    classifyBoard(context);
    EXPECT_EQ(gameWindow.load(), game);
    EXPECT_EQ(captureImage.depth(), -1);
    EXPECT_TRUE(board.blankFingerprint().empty());
    // Tiles cut from an empty image have empty fingerprints, which equal the empty reference, so
    // each cell gets type 0 and no number is taken.
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      EXPECT_EQ(board.cell(index).type, 0) << index;
      EXPECT_TRUE(board.cell(index).fingerprint.empty()) << index;
    }
    EXPECT_EQ(board.nextTileType(), 0);
  }
}

}  // namespace
}  // namespace pairlink
