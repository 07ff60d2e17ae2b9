// What the rule "a cell is known only once seen" costs: the look at the
// window stack (here the simulated desktop's, so the figure is the portable
// part alone), each cell's tile against the windows above the game, and a
// click tick that reads two cells once their cover has gone.
#include <benchmark/benchmark.h>

#include <atomic>

#include "board/classify.h"
#include "game_screen.h"
#include "input/reading.h"
#include "input/reference_patches.h"

namespace pairlink {
namespace {

constexpr Rect kGameRect{200, 100, 1000, 700};

// The game in a round, with `covers` small windows of other programs over
// its board, and the program's own panel beside it.
struct CoveredGame {
  explicit CoveredGame(std::int64_t covers) {
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      testing::paintTile(desktop.window(game).picture, Board::positionOf(index), index % 40);
    }
    // A picture is one of the board only while the round's spots show.
    testing::paintPatch(desktop.window(game).picture, roundPatch1);
    testing::paintPatch(desktop.window(game).picture, roundPatch2);
    const WindowHandle panel = desktop.openWindow("panel", {50, 50, 320, 260});
    desktop.window(panel).topmost = true;
    for (std::int64_t i = 0; i < covers; ++i) {
      const std::int32_t x = kGameRect.left + 40 + 60 * static_cast<std::int32_t>(i);
      desktop.openWindow("cover", {x, kGameRect.top + 300, x + 20, kGameRect.top + 320});
    }
  }

  SimDesktop desktop;
  WindowHandle game = testing::openGameWindow(desktop, kGameRect);
  Board board;
  Image captureImage;
  std::atomic<WindowHandle> gameWindow{game};
  CaptureContext context{desktop, board, captureImage, gameWindow};
};

void BM_UnseenCells(benchmark::State& state) {
  CoveredGame covered(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(unseenCells(GameView::of(covered.desktop, covered.game)));
  }
}
BENCHMARK(BM_UnseenCells)->Arg(0)->Arg(3)->Arg(10)->Unit(benchmark::kMicrosecond);

// A tick while the board holds cells not seen that show now: two looks at the
// window stack, one picture and the classification of those cells alone.
void BM_TickReadsTwoCellsOnceTheyShow(benchmark::State& state) {
  CoveredGame covered(0);
  readBoard(covered.context, covered.game);
  for (auto _ : state) {
    state.PauseTiming();
    covered.board.setType(Board::linearIndex({5, 5}), kNotSeen);
    covered.board.setType(Board::linearIndex({6, 5}), kNotSeen);
    state.ResumeTiming();
    benchmark::DoNotOptimize(readCellsNowShown(covered.context));
  }
}
BENCHMARK(BM_TickReadsTwoCellsOnceTheyShow)->Unit(benchmark::kMicrosecond);

// A tick while the cells not seen are still covered: the look alone.
void BM_TickWhileTheCellsNotSeenAreCovered(benchmark::State& state) {
  CoveredGame covered(1);
  readBoard(covered.context, covered.game);
  if (!covered.board.hasCellNotSeen()) state.SkipWithError("the cover hides no cell");
  for (auto _ : state) benchmark::DoNotOptimize(readCellsNowShown(covered.context));
}
BENCHMARK(BM_TickWhileTheCellsNotSeenAreCovered)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink
