// F4's path: the hotkey's start path alone, and on to the first pair clicked
// by the first tick, with what each does that costs on a real desktop
// counted per F4.
#include <benchmark/benchmark.h>

#include "bench_rig.h"
#include "game_screen.h"

namespace pairlink::bench {
namespace {

// F4 with clicking off: capture, classification, the window's rectangle and
// the click timer started. The round's spots show, or F4 would read no tiles.
void BM_HotkeyStartPath(benchmark::State& state) {
  BenchRig rig;
  rig.showRound();
  rig.desktop.freezeCaptures();
  for (auto _ : state) {
    rig.handlers.onHotkey(rig.app.hotkeyId, 0);
    state.PauseTiming();
    if (rig.panel.timerPeriod(PanelTimer::click) != 1000) state.SkipWithError("not started");
    if (!rig.app.board.hasTile()) state.SkipWithError("no tiles read");
    rig.panel.setTimerPeriod(PanelTimer::click, 0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HotkeyStartPath)->Unit(benchmark::kMicrosecond);

// F4, then the first tick up to its pair clicked: the first two tiles of the
// board are a pair. Ending clicking is left out of the count. Counted per F4:
// the window stack is walked twice (before and after the picture), the
// monitors are asked by each of those and once by each click's check, and
// the milliseconds box is read back only by the rig's first F4.
void BM_HotkeyToFirstClick(benchmark::State& state) {
  BenchRig rig;
  testing::paintTile(rig.desktop.window(rig.game).picture, {2, 1}, 1);
  rig.showRound();
  rig.desktop.freezeCaptures();
  std::int64_t clicked = 0;
  DesktopCounts desktopCounts;
  PanelCounts panelCounts;
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t before = rig.desktop.events().size();
    rig.resetCounts();
    state.ResumeTiming();
    rig.handlers.onHotkey(rig.app.hotkeyId, 0);
    rig.handlers.onClickTick();
    state.PauseTiming();
    clicked += rig.app.board.isEmpty({1, 1}) && rig.app.board.isEmpty({2, 1}) &&
               rig.desktop.events().size() > before;
    desktopCounts += rig.desktop.counts;
    panelCounts += rig.widgets.counts;
    rig.panel.setTimerPeriod(PanelTimer::click, 0);
    state.ResumeTiming();
  }
  if (clicked != state.iterations()) state.SkipWithError("a first tick clicked no pair");
  rig.desktop.counts = desktopCounts;
  rig.widgets.counts = panelCounts;
  rig.reportCounts(state);
}
BENCHMARK(BM_HotkeyToFirstClick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink::bench
