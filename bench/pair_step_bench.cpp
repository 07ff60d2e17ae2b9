#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "memory_panel.h"
#include "sim/sim_desktop.h"
#include "solver/pair_step.h"

namespace pairlink {
namespace {

struct Stepper {
  SimDesktop desktop;
  testing::MemoryPanel panel;
  Guarded<Rect> gameWindowRect{Rect{100, 50, 740, 610}};
  WindowHandle gameWindow = desktop.openWindow("game", gameWindowRect.load());
  MouseTurn mouseTurn;
  GameSelection selection;
  std::atomic<std::int32_t> stallCount{0};

  PairStepResult tick(Board& board) {
    return pairStep(board, panel, {desktop, gameWindow, gameWindowRect, mouseTurn}, selection,
                    stallCount);
  }
};

// Every cell a tile, in two types laid out as a chequerboard: no two tiles of
// one type touch, so nothing connects, and each first cell has the most
// candidates a full board without a pair allows.
Board chequerboard() {
  Board board;
  for (std::int32_t row = 1; row <= Board::kRows; ++row) {
    for (std::int32_t column = 1; column <= Board::kColumns; ++column) {
      board.setType(CellPos{column, row}, (row + column) % 2 + 1);
    }
  }
  return board;
}

// A dealt board of 104 pairs in 30 types, played by the pair step until half
// its tiles are gone.
Board halfClearedBoard() {
  std::vector<TileType> tiles;
  for (TileType pair = 0; pair < Board::kCellCount / 2; ++pair) {
    tiles.insert(tiles.end(), 2, pair % 30 + 1);
  }
  tiles.push_back(0);
  std::shuffle(tiles.begin(), tiles.end(), std::mt19937(20240611));
  Board board;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    board.setType(index, tiles[static_cast<std::size_t>(index - 1)]);
  }
  Stepper stepper;
  for (int pair = 0; pair < Board::kCellCount / 4 && stepper.stallCount == 0; ++pair) {
    stepper.tick(board);
  }
  return board;
}

// The yardstick: one look at every cell's type in scan order.
void BM_ScanBoard(benchmark::State& state) {
  const Board board = chequerboard();
  for (auto _ : state) {
    std::int32_t tiles = 0;
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      tiles += board.cell(index).type != 0;
    }
    benchmark::DoNotOptimize(tiles);
  }
}
BENCHMARK(BM_ScanBoard);

void BM_PairStepNoPairOnFullBoard(benchmark::State& state) {
  Board board = chequerboard();
  Stepper stepper;
  std::size_t trims = 0;
  for (auto _ : state) {
    stepper.tick(board);
    trims = stepper.desktop.trims().size();
    stepper.desktop.clearTrims();
  }
  state.counters["trims"] = static_cast<double>(trims);
}
BENCHMARK(BM_PairStepNoPairOnFullBoard)->Unit(benchmark::kMicrosecond);

void BM_PairStepHalfClearedBoard(benchmark::State& state) {
  const Board start = halfClearedBoard();
  Stepper stepper;
  std::size_t trims = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Board board = start;
    stepper.desktop.clearTrims();
    stepper.desktop.clearEvents();
    state.ResumeTiming();
    stepper.tick(board);
    trims = stepper.desktop.trims().size();
  }
  state.counters["trims"] = static_cast<double>(trims);
}
BENCHMARK(BM_PairStepHalfClearedBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink
