#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "app/panel_handlers.h"
#include "app/shared.h"
#include "bench_desktop.h"

namespace pairlink::bench {

// The panel up as start-up leaves it (watchdog ticking, F4 registered) beside
// the game's window, which shows a full board of 40 kinds, and its process.
struct BenchRig {
  BenchRig();

  // Shows the patches of the round screen over the board.
  void showRound();
  // Runs the window's message loop, and the threads with it, for `ms`.
  void runFor(std::int32_t ms);
  // What was counted from now on starts at zero.
  void resetCounts();
  // The counts per iteration, for the benchmark's report.
  void reportCounts(benchmark::State& state) const;

  BenchDesktop desktop;
  AppState app;
  BenchPanel widgets{desktop};
  PanelHandlers handlers{desktop, app, widgets};
  ControlPanel& panel = handlers.panel();
  WindowHandle game = 0;
};

}  // namespace pairlink::bench
