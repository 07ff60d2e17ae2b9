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
// time: what is measured is the probe's own work on top of that.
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

// Both patches compared: the answer the supervisor gets back to back in a round.
void BM_IsRoundInProgress(benchmark::State& state) {
  RoundOnScreen screen;
  if (!isRoundInProgress(screen, screen.gameWindow)) state.SkipWithError("no round shown");
  for (auto _ : state) benchmark::DoNotOptimize(isRoundInProgress(screen, screen.gameWindow));
}
BENCHMARK(BM_IsRoundInProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pairlink
