/*
 * Compares the tool's classification with a slow, literal second implementation on randomly
 * painted screens. Each trial keeps two boards that live through four steps; a step may repaint,
 * may capture, empties the same cells on both boards and classifies one shared capture with each
 * implementation. The boards must then agree on types, fingerprints, the blank reference and the
 * type counter. Because state carries over between steps, classifying again without a new capture
 * is covered too.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <atomic>
#include <random>

#include "board/classify.h"
#include "game_screen.h"

namespace pairlink {
namespace {

// Classification done the plain way, step by step as the rules state it: every
// pixel through getPixel and setPixel, every tile compressed by zlib's one-call
// compression, every tile compared with every earlier cell.
class LiteralClassifier {
 public:
  LiteralClassifier(Board& board, const Image& capture) : board_(board), capture_(capture) {}

  void classifyBoard() {
    for (std::int32_t row = 1; row <= board_.rows(); ++row) {
      for (std::int32_t column = 1; column <= board_.columns(); ++column) {
        const std::int32_t index = (row - 1) * 19 + column;
        const TileFingerprint fingerprint = cutTile(column, row);
        // cutTile may have just made this very tile the blank reference, in which case it equals
        // the reference here and its own cell becomes empty.
        if (fingerprint == board_.blankFingerprint()) {
          board_.setType(index, 0);
          board_.setFingerprint(index, fingerprint);
        } else {
          assignTileType(index, fingerprint);
        }
      }
    }
  }

 private:
  static std::int64_t compressedSize(const ByteString& bytes) {
    // Nothing to compress counts as the 8 bytes alone, without the short stream zlib would still
    // produce for empty input.
    if (bytes.empty()) return 8;
    // The input size plus a thousandth plus 1024 bytes is more than zlib's worst-case growth, so
    // compress2 has room for any tile.
    std::vector<Bytef> out(bytes.size() + bytes.size() / 1000 + 1024);
    uLongf length = out.size();
    EXPECT_EQ(compress2(out.data(), &length, bytes.data(), bytes.size(), Z_DEFAULT_COMPRESSION),
              Z_OK);
    return 8 + static_cast<std::int64_t>(length);
  }

  TileFingerprint cutTile(std::int32_t column, std::int32_t row) {
    Image tile;
    tile.create(26, 30, capture_.depth());
    // Tiles are 31 pixels apart across and 35 down, starting at (14, 185): cell (2, 3) begins at
    // (45, 255).
    const std::int32_t x0 = 31 * (column - 1) + 14;
    const std::int32_t y0 = 35 * (row - 1) + 185;
    for (std::int32_t dx = 0; dx <= 25; ++dx) {
      for (std::int32_t dy = 0; dy <= 29; ++dy) {
        tile.setPixel(dx, dy, capture_.getPixel(x0 + dx, y0 + dy));
      }
    }
    TileFingerprint fingerprint = tile.exportBmp();
    // Only the first tile under 80 bytes becomes the reference. Once one is held, a plain tile of
    // another colour is numbered like any other picture.
    if (compressedSize(fingerprint) < 80 && board_.blankFingerprint().empty()) {
      board_.setBlankFingerprint(fingerprint);
    }
    return fingerprint;
  }

  void assignTileType(std::int32_t index, const TileFingerprint& fingerprint) {
    // Earlier cells have already been classified in this pass, so their types are current; cells
    // from `index` on may still hold the previous pass's pictures and must not be matched.
    for (std::int32_t earlier = 1; earlier < index; ++earlier) {
      if (board_.cell(earlier).fingerprint == fingerprint) {
        board_.setType(index, board_.cell(earlier).type);
        board_.setFingerprint(index, fingerprint);
        return;
      }
    }
    board_.setType(index, board_.takeNextTileType());
    board_.setFingerprint(index, fingerprint);
  }

  Board& board_;
  const Image& capture_;
};

// Paints a board of `classes` pictures, some cells plain in one of two colours,
// into a window whose size may cut the grid short.
void paintRandomBoard(SimPicture& window, std::mt19937& random) {
  // At most 60 pictures for 209 cells, so boards with few plain cells are bound to repeat
  // pictures.
  const std::uint32_t classes = 1 + random() % 60;
  // About a third of the boards get no plain cells at all; the others get up to 49 percent.
  const std::uint32_t plainPercent = random() % 3 == 0 ? 0 : random() % 50;
  const std::array<std::uint32_t, 2> plainColours = {
      static_cast<std::uint32_t>(random() & 0xFFFFFF),
      static_cast<std::uint32_t>(random() & 0xFFFFFF)};
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos pos = Board::positionOf(index);
    if (random() % 100 < plainPercent) {
      testing::paintPlainTile(window, pos, plainColours[random() % 2]);
    } else {
      testing::paintTile(window, pos, random() % classes);
    }
  }
}

// A failed ASSERT leaves only this helper, so the remaining steps still run; `where` tells which
// trial and step disagreed.
void expectSameBoards(const Board& fast, const Board& literal, const std::string& where) {
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    ASSERT_EQ(fast.cell(index).type, literal.cell(index).type) << where << " cell " << index;
    ASSERT_EQ(fast.cell(index).fingerprint, literal.cell(index).fingerprint)
        << where << " cell " << index;
  }
  ASSERT_EQ(fast.blankFingerprint(), literal.blankFingerprint()) << where;
  ASSERT_EQ(fast.nextTileType(), literal.nextTileType()) << where;
}

TEST(ClassifyOracle, MatchesTheLiteralRulesOnRandomBoards) {
  // A fixed seed gives the same boards on each run, so a failing trial can be repeated.
  std::mt19937 random(20240611);
  for (int trial = 0; trial < 40; ++trial) {
    SimDesktop desktop;
    // The whole grid needs 598 by 565 pixels (14 + 18 * 31 + 26 and 185 + 10 * 35 + 30), so the
    // smaller sizes can cut off columns or rows.
    const std::int32_t width = random() % 3 == 0 ? 300 + random() % 500 : 800;
    const std::int32_t height = random() % 3 == 0 ? 150 + random() % 450 : 600;
    const WindowHandle game =
        testing::openGameWindow(desktop, {100, 100, 100 + width, 100 + height});
    Board fast;
    Board literal;
    Image captureImage;
    std::atomic<WindowHandle> gameWindow{0};
    CaptureContext context{desktop, fast, captureImage, gameWindow};

    for (int step = 0; step < 4; ++step) {
      const std::string where = "trial " + std::to_string(trial) + " step " + std::to_string(step);
      if (step == 0 || random() % 2 == 0) paintRandomBoard(desktop.window(game).picture, random);
      if (step == 0 || random() % 4 != 0) {
        captureGameWindow(context);
        // captureGameWindow restarts the numbering and drops the blank reference on `fast`; the
        // literal board, which it does not know, needs the same by hand.
        literal.resetTileTypes();
        literal.setBlankFingerprint({});
        // Now and then the window was gone when its picture was taken.
        if (random() % 10 == 0) captureImage = Image();
      }
      // Cells that a pair step removed in between.
      for (int removed = random() % 6; removed > 0; --removed) {
        // The fingerprints stay and only the types go to 0. Both classifiers must then give these
        // cells their types afresh from the capture.
        const std::int32_t index = 1 + random() % Board::kCellCount;
        fast.setType(index, 0);
        literal.setType(index, 0);
      }
      classifyBoard(context);
      LiteralClassifier(literal, captureImage).classifyBoard();
      expectSameBoards(fast, literal, where);
    }
  }
}

}  // namespace
}  // namespace pairlink
