#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>

#include "game_screen.h"
#include "input/probes.h"
#include "sim/sim_desktop.h"
#include "texts.h"

namespace pairlink {
namespace {

// A desktop whose capture copies one stored 800 x 640 picture of the game in a
// round into the caller's buffer, as the system's capture fills it anew each
// time: what is measured is the probe's own work on top of that. A picture of
// a few pixels is made from the window's picture each time.
class RoundOnScreen : public SimDesktop {
 public:
  RoundOnScreen() {
    gameWindow = openWindow(std::string(texts::kGameWindowTitle), {0, 0, 800, 640});
    SimPicture& picture = window(gameWindow).picture;
    testing::paintPatch(picture, roundPatch1);
    testing::paintPatch(picture, roundPatch2);
    SimDesktop::captureWindowInto(gameWindow, bytes_);
  }

  void captureWindowInto(WindowHandle, std::vector<std::uint8_t>& bmp) override { bmp = bytes_; }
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

// Both patches compared, and the window stack asked whether they show: the
// answer the supervisor gets back to back in a round (from a picture of the
// whole window) and once a pass between rounds (from pictures of the spots).
void BM_IsRoundInProgress(benchmark::State& state, ProbePictures pictures) {
  RoundOnScreen screen;
  if (lookForRound(screen, screen.gameWindow, pictures).answer != ScreenAnswer::shown) {
    state.SkipWithError("no round shown");
  }
  for (auto _ : state) benchmark::DoNotOptimize(lookForRound(screen, screen.gameWindow, pictures));
}
BENCHMARK_CAPTURE(BM_IsRoundInProgress, spots, ProbePictures::spots)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IsRoundInProgress, wholeWindow, ProbePictures::wholeWindow)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink
