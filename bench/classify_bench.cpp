#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>

#include "board/classify.h"
#include "game_screen.h"

namespace pairlink {
namespace {

using TilePainter = void (*)(SimPicture&, CellPos, std::uint32_t);

// A full board: 209 detailed tiles in 40 classes, none of them plain.
struct FullBoard {
  explicit FullBoard(TilePainter paint = testing::paintTile) {
    const WindowHandle game = testing::openGameWindow(desktop);
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      paint(desktop.window(game).picture, Board::positionOf(index), index % 40);
    }
    captureGameWindow(context);
  }

  SimDesktop desktop;
  Board board;
  Image captureImage;
  std::atomic<WindowHandle> gameWindow{0};
  CaptureContext context{desktop, board, captureImage, gameWindow};
};

// The yardstick: one copy of as many bytes as the 209 tile pictures hold.
void BM_MemcpyTileBytes(benchmark::State& state) {
  FullBoard full;
  classifyBoard(full.context);
  ByteString tiles;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const TileFingerprint& fingerprint = full.board.cell(index).fingerprint;
    tiles.insert(tiles.end(), fingerprint.begin(), fingerprint.end());
  }
  ByteString copy(tiles.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), tiles.data(), tiles.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tiles.size()));
}
BENCHMARK(BM_MemcpyTileBytes)->Unit(benchmark::kMicrosecond);

// The worst case: with no blank reference held every new picture is compressed.
void BM_ClassifyNoBlankHeld(benchmark::State& state) {
  FullBoard full;
  for (auto _ : state) {
    full.board.resetTileTypes();
    classifyBoard(full.context);
  }
  if (!full.board.blankFingerprint().empty()) state.SkipWithError("a tile was taken as blank");
}
BENCHMARK(BM_ClassifyNoBlankHeld)->Unit(benchmark::kMicrosecond);

// The same with tiles of coloured noise, on which zlib searches longest.
void BM_ClassifyNoBlankHeldNoiseTiles(benchmark::State& state) {
  FullBoard full(testing::paintNoiseTile);
  for (auto _ : state) {
    full.board.resetTileTypes();
    classifyBoard(full.context);
  }
  if (!full.board.blankFingerprint().empty()) state.SkipWithError("a tile was taken as blank");
}
BENCHMARK(BM_ClassifyNoBlankHeldNoiseTiles)->Unit(benchmark::kMicrosecond);

void BM_ClassifyBlankHeld(benchmark::State& state) {
  FullBoard full;
  Image plain;
  plain.create(kTileWidth, kTileHeight, 24);
  full.board.setBlankFingerprint(plain.exportBmp());
  for (auto _ : state) {
    full.board.resetTileTypes();
    classifyBoard(full.context);
  }
}
BENCHMARK(BM_ClassifyBlankHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink
