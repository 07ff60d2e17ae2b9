// F4's floor: the steps its work cannot do without, each on its own, on the
// board of the hotkey's benchmarks. scripts/bench states BM_Hotkey* as a
// multiple of their sum.
#include <benchmark/benchmark.h>

#include <atomic>

#include "bench_desktop.h"
#include "board/classify.h"
#include "board/window_picture.h"
#include "input/game_view.h"

namespace pairlink::bench {
namespace {

struct FloorRig {
  FloorRig() { desktop.freezeCaptures(); }

  BenchDesktop desktop;
  WindowHandle game = openBenchGame(desktop);
  Board board;
  Image picture;
  std::atomic<WindowHandle> gameWindow{game};
  CaptureContext context{desktop, board, picture, gameWindow};
};

// One picture of the game window into the last one's storage.
void BM_F4FloorPicture(benchmark::State& state) {
  FloorRig rig;
  for (auto _ : state) takeWindowPicture(rig.desktop, rig.game, rig.picture);
  if (rig.picture.empty()) state.SkipWithError("no picture");
}
BENCHMARK(BM_F4FloorPicture)->Unit(benchmark::kMicrosecond);

// One classification of the board as F4 makes it: the types and the picture
// of an empty cell learnt afresh.
void BM_F4FloorClassification(benchmark::State& state) {
  FloorRig rig;
  captureGameWindow(rig.context);
  for (auto _ : state) {
    rig.board.resetTileTypes();
    rig.board.setBlankFingerprint({});
    classifyBoard(rig.context);
  }
}
BENCHMARK(BM_F4FloorClassification)->Unit(benchmark::kMicrosecond);

// The check of which cells show the game: the window stack and the monitors
// asked once, then every cell's tile against them.
void BM_F4FloorCellCheck(benchmark::State& state) {
  FloorRig rig;
  for (auto _ : state) {
    const UnseenCells unseen = unseenCells(GameView::of(rig.desktop, rig.game));
    benchmark::DoNotOptimize(&unseen);
  }
}
BENCHMARK(BM_F4FloorCellCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink::bench
