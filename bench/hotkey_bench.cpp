#include <benchmark/benchmark.h>

#include "app/panel_handlers.h"
#include "game_screen.h"
#include "sim/sim_desktop.h"
#include "sim/sim_panel.h"
#include "texts.h"

namespace pairlink {
namespace {

// A full board of 40 kinds in an 800 x 640 game window; each capture hands
// out a fresh copy of its picture, as the system's capture makes a new one.
class FullBoardOnScreen : public SimDesktop {
 public:
  FullBoardOnScreen() {
    const WindowHandle game = openWindow(std::string(texts::kGameWindowTitle), {100, 50, 900, 690});
    SimPicture& picture = window(game).picture;
    for (std::int32_t index = 1; index <= 209; ++index) {
      testing::paintTile(picture, Board::positionOf(index), static_cast<std::uint32_t>(index % 40));
    }
    bytes_ = SimDesktop::captureWindowBmp(game);
  }

  std::vector<std::uint8_t> captureWindowBmp(WindowHandle) override { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// F4 with clicking off: capture, classification, the window's rectangle and
// the click timer started.
void BM_HotkeyStartPath(benchmark::State& state) {
  FullBoardOnScreen desktop;
  AppState app;
  app.hotkeyId = 33001;
  SimPanel widgets(desktop);
  PanelHandlers handlers(desktop, app, widgets);
  widgets.open(handlers);
  for (auto _ : state) {
    handlers.onHotkey(app.hotkeyId, 0);
    state.PauseTiming();
    if (handlers.panel().timerPeriod(PanelTimer::click) != 1000) state.SkipWithError("not started");
    handlers.panel().setTimerPeriod(PanelTimer::click, 0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HotkeyStartPath)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink
