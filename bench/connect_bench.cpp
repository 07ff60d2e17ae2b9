#include <benchmark/benchmark.h>

#include "sim/sim_desktop.h"
#include "solver/connect.h"

namespace pairlink {
namespace {

// The cheapest and the dearest question: neighbours on an otherwise empty board,
// and a blocked pair on a full board, where every ray of b ends at a tile.
void BM_CanConnectNeighbours(benchmark::State& state) {
  Board board;
  board.setType(CellPos{5, 5}, 1);
  board.setType(CellPos{6, 5}, 1);
  SimDesktop desktop;
  for (auto _ : state) benchmark::DoNotOptimize(canConnect(board, desktop, {5, 5}, {6, 5}));
}
BENCHMARK(BM_CanConnectNeighbours);

void BM_CanConnectBlockedOnFullBoard(benchmark::State& state) {
  Board board;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) board.setType(index, 1);
  SimDesktop desktop;
  for (auto _ : state) {
    benchmark::DoNotOptimize(canConnect(board, desktop, {3, 5}, {7, 5}));
    desktop.clearTrims();
  }
}
BENCHMARK(BM_CanConnectBlockedOnFullBoard);

}  // namespace
}  // namespace pairlink
