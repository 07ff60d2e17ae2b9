#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>

#include "game_screen.h"
#include "input/probes.h"
#include "sim/sim_desktop.h"
#include "texts.h"

namespace pairlink {
namespace {

// The game's 800 x 640 window in a round, and the bytes of its whole picture.
// A probe's picture of a few pixels is made from the window's picture each
// time, as the system's capture makes it anew.
class RoundOnScreen : public SimDesktop {
 public:
  RoundOnScreen() {
    gameWindow = openWindow(std::string(texts::kGameWindowTitle), {0, 0, 800, 640});
    SimPicture& picture = window(gameWindow).picture;
    testing::paintPatch(picture, roundPatch1);
    testing::paintPatch(picture, roundPatch2);
    SimDesktop::captureWindowInto(gameWindow, bytes_);
  }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  std::atomic<WindowHandle> gameWindow{0};

 private:
  std::vector<std::uint8_t> bytes_;
};

// The yardstick: one copy of the game window's picture.
void BM_MemcpyGamePicture(benchmark::State& state) {
  RoundOnScreen screen;
  std::vector<std::uint8_t> copy(screen.bytes().size());
  for (auto _ : state) {
    std::memcpy(copy.data(), screen.bytes().data(), copy.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyGamePicture)->Unit(benchmark::kMicrosecond);

// Both spots' pictures compared, and the window stack asked whether they
// show: the answer the supervisor gets once a pass between rounds and back to
// back in a round.
void BM_IsRoundInProgress(benchmark::State& state) {
  RoundOnScreen screen;
  if (lookForRound(screen, screen.gameWindow).answer != ScreenAnswer::shown) {
    state.SkipWithError("no round shown");
  }
  for (auto _ : state) benchmark::DoNotOptimize(lookForRound(screen, screen.gameWindow));
}
BENCHMARK(BM_IsRoundInProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink
