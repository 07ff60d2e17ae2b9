// How fast the simulated world runs: the supervisor plays the game
// simulator's rounds on the simulated desktop, with captures that take time,
// its probes, the keep-alive and a click every 50 ms, as the soak does. The
// figure is simulated seconds per second of the process's processor time
// (every simulated thread's included), that is, per core.
#include <benchmark/benchmark.h>

#include "board_fixture.h"
#include "desktop_game.h"
#include "panel_rig.h"
#include "screen_layout.h"

namespace pairlink::bench {
namespace {

constexpr std::uint32_t kGameProcess = 4242;
constexpr Rect kGameRect{gamesim::kDefaultLeft, gamesim::kDefaultTop,
                         gamesim::kDefaultLeft + gamesim::kDefaultWidth,
                         gamesim::kDefaultTop + gamesim::kDefaultHeight};
constexpr std::int32_t kPauseBetweenRoundsMs = 300;

void playRounds(benchmark::State& state, const gamesim::GameSetup& setup, int roundsPerIteration) {
  testing::PanelRig rig;
  SimDesktop::Window& window = rig.desktop.window(rig.game);
  window.rect = kGameRect;
  window.picture = SimPicture(kGameRect.right - kGameRect.left, kGameRect.bottom - kGameRect.top);
  rig.desktop.setCaptureTime(20);
  rig.desktop.startProcess(kGameProcess, "kyodaiRPG.exe");
  testing::DesktopGame game(rig.desktop, rig.game, setup, kPauseBetweenRoundsMs);
  rig.widgets.setChecked(Control::keepAliveCheck, true);
  rig.widgets.clearMilliseconds();
  rig.widgets.type("50");
  rig.widgets.click(Control::autoRunButton);

  int rounds = 0;
  SimTime simulated = 0;
  for (auto _ : state) {
    rounds += roundsPerIteration;
    const SimTime from = rig.desktop.clock().now();
    rig.desktop.runMessages(from + simMs(roundsPerIteration * 600'000),
                            [&] { return game.roundsCleared() < rounds; });
    simulated += rig.desktop.clock().now() - from;
  }
  if (game.roundsCleared() < rounds) state.SkipWithError("a round was left uncleared");
  state.counters["simulated_per_cpu_s"] =
      benchmark::Counter(static_cast<double>(simulated) / simMs(1000), benchmark::Counter::kIsRate);
  state.counters["captures"] = benchmark::Counter(static_cast<double>(rig.desktop.capturesTaken()),
                                                  benchmark::Counter::kAvgIterations);
  rig.widgets.click(Control::autoRunButton);
  rig.runFor(simMs(2000));
  rig.widgets.close();
}

// The soak's boards: two pairs four times, then one that stalls until the
// game reshuffles it.
void BM_WorldSoakRounds(benchmark::State& state) {
  gamesim::GameSetup setup;
  const Board plain = testing::boardFromPicture("aabb");
  setup.fixedBoards = {plain, plain, plain, plain, testing::boardFromPicture("ab\nba\n\n\n....cc")};
  playRounds(state, setup, 5);
}
BENCHMARK(BM_WorldSoakRounds)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Boards the game deals itself: 144 tiles of 36 kinds.
void BM_WorldDealtRounds(benchmark::State& state) { playRounds(state, {}, 1); }
BENCHMARK(BM_WorldDealtRounds)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pairlink::bench
