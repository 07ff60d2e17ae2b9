/*
 * Sets up the simulated game and panel that the benchmarks drive, and turns the counted desktop
 * and widget calls into report figures. Construction opens the game, then the panel, its watchdog
 * timer and the F4 hotkey. A benchmark then zeroes the counts, runs its loop and reports; set-up
 * calls are counted too unless they are reset first.
 */
#include "bench_rig.h"

#include "app/startup.h"
#include "game_screen.h"
#include "input/input.h"
#include "texts.h"

namespace pairlink::bench {

namespace {

constexpr std::uint32_t kKinds = 40;

void count(benchmark::State& state, const char* name, std::int64_t value) {
  // The library divides the total by the iterations when reporting: 600 captures over 300
  // iterations show as 2.
  state.counters[name] =
      benchmark::Counter(static_cast<double>(value), benchmark::Counter::kAvgIterations);
}

}  // namespace

WindowHandle openBenchGame(BenchDesktop& desktop) {
  // Clear of the panel, which would cover the board's left tiles.
  desktop.setScreen(1280, 800, 0);
  const WindowHandle game = testing::openGameWindow(desktop, {340, 60, 1140, 700});
  desktop.startProcess(testing::kGameWindowProcess, "kyodaiRPG.exe");
  SimPicture& picture = desktop.window(game).picture;
  // The remainder gives kinds 0 to 39, so cell 40 shows kind 0 and cell 41 kind 1 again.
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    testing::paintTile(picture, Board::positionOf(index),
                       static_cast<std::uint32_t>(index) % kKinds);
  }
  return game;
}

BenchRig::BenchRig() {
  game = openBenchGame(desktop);
  widgets.open(handlers);
  panel.setTimerPeriod(PanelTimer::watchdog, PanelHandlers::kWatchdogPeriodMs);
  HotkeyRegistrar hotkeys;
  app.hotkeyId = hotkeys.registerHotkey(desktop, widgets.window(), 0, kVirtualKeyF4);
}

// Call this before the first frozen capture of the game: later captures repeat that picture and
// would miss the patches.
void BenchRig::showRound() {
  SimPicture& picture = desktop.window(game).picture;
  testing::paintPatch(picture, roundPatch1);
  testing::paintPatch(picture, roundPatch2);
}

// The end is reckoned from the simulated clock, so successive calls follow on from each other.
void BenchRig::runFor(std::int32_t ms) { desktop.runMessages(desktop.clock().now() + simMs(ms)); }

void BenchRig::resetCounts() {
  desktop.counts = {};
  widgets.counts = {};
}

// Reads the totals as they stand, so a caller may first store sums gathered over its iterations.
void BenchRig::reportCounts(benchmark::State& state) const {
  count(state, "snapshots", desktop.counts.snapshots);
  count(state, "startTimes", desktop.counts.startTimes);
  count(state, "captures", desktop.counts.captures);
  count(state, "areaCaptures", desktop.counts.areaCaptures);
  count(state, "stackWalks", desktop.counts.stackWalks);
  count(state, "elevation", desktop.counts.elevationQueries);
  count(state, "lookups", desktop.counts.windowLookups);
  count(state, "monitors", desktop.counts.monitorQueries);
  count(state, "windowQueries", desktop.counts.windowQueries);
  count(state, "roundTrips", widgets.counts.roundTrips);
  count(state, "titles", widgets.counts.titleWrites);
  count(state, "texts", widgets.counts.textWrites);
  count(state, "statusTexts", widgets.counts.statusTexts);
  count(state, "statusTips", widgets.counts.statusTips);
  count(state, "textReads", widgets.counts.textReads);
}

}  // namespace pairlink::bench
