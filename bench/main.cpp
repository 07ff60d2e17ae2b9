// Runs the benchmarks, then states each one's time as a multiple of a plain
// yardstick measured in the same run (a memcpy, a scan of the board), a figure
// that carries over between machines better than the times themselves.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

// Benchmarks whose names start with `prefix` are measured against `yardstick`.
struct Yardstick {
  std::string_view prefix;
  const char* yardstick;
  const char* meaning;
};

constexpr Yardstick kYardsticks[] = {
    {"BM_Classify", "BM_MemcpyTileBytes", "one memcpy of the 209 tiles' bytes"},
    {"BM_PairStep", "BM_ScanBoard", "one scan of the 209 cells"},
    {"BM_IsRoundInProgress", "BM_MemcpyGamePicture", "one memcpy of the game window's picture"},
    {"BM_Hotkey", "BM_MemcpyGamePicture", "one memcpy of the game window's picture"},
    {"BM_SupervisorPass", "BM_MemcpyGamePicture", "one memcpy of the game window's picture"},
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        seconds_[run.benchmark_name()] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
  }

  void printRatios() const {
    for (const Yardstick& y : kYardsticks) {
      const auto base = seconds_.find(y.yardstick);
      if (base == seconds_.end() || base->second <= 0) continue;
      std::printf("\nas a multiple of %s (%s, %.3f us):\n", y.meaning, y.yardstick,
                  base->second * 1e6);
      for (const auto& [name, seconds] : seconds_) {
        if (name.rfind(y.prefix, 0) != 0) continue;
        std::printf("  %-40s %10.1f us %10.1f x\n", name.c_str(), seconds * 1e6,
                    seconds / base->second);
      }
    }
  }

 private:
  std::map<std::string, double, std::less<>> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
