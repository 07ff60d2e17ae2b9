// One pass of the supervisor between rounds: the game runs and shows neither
// its ready screen nor a round. Beside the time, what a pass does that costs
// on a real desktop, counted per pass: the watchdog's ticks fall due in the
// same time and count with it. The supervisor runs on a thread of its own:
// its processor time counts with the process's.
#include <benchmark/benchmark.h>

#include "app/supervisor.h"
#include "bench_rig.h"
#include "texts.h"

namespace pairlink::bench {
namespace {

void BM_SupervisorPassBetweenRounds(benchmark::State& state) {
  BenchRig rig;
  rig.desktop.freezeCaptures();
  rig.widgets.click(Control::autoRunButton);
  // The first pass finds everything new; the passes after it are the idle ones.
  rig.runFor(Supervisor::kPassPauseMs);
  rig.resetCounts();
  for (auto _ : state) rig.runFor(Supervisor::kPassPauseMs);
  if (rig.widgets.title() != texts::kTitleNoRound) state.SkipWithError("not between rounds");
  rig.reportCounts(state);
  rig.widgets.click(Control::autoRunButton);
  rig.runFor(2 * Supervisor::kPassPauseMs);
}
BENCHMARK(BM_SupervisorPassBetweenRounds)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink::bench
