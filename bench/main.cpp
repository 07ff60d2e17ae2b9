// Runs the benchmarks, then states each one's time as a multiple of a plain
// yardstick measured in the same run (a memcpy, a scan of the board), a figure
// that carries over between machines better than the times themselves.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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

// Benchmarks whose names start with `prefix` are also measured against the
// sum of the `parts`: the steps that their work cannot do without.
struct Floor {
  std::string_view prefix;
  std::vector<const char*> parts;
  const char* meaning;
};

const Floor kFloors[] = {
    {"BM_Hotkey",
     {"BM_F4FloorPicture", "BM_F4FloorClassification", "BM_F4FloorCellCheck"},
     "F4's floor: one picture of the game window into the last one's storage, one "
     "classification and the check of which cells show the game"},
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
    for (const Floor& floor : kFloors) printFloor(floor);
  }

 private:
  void printFloor(const Floor& floor) const {
    double sum = 0;
    for (const char* part : floor.parts) {
      const auto measured = seconds_.find(part);
      if (measured == seconds_.end()) return;
      sum += measured->second;
    }
    if (sum <= 0) return;
    std::printf("\nas a multiple of %s (%.3f us):\n", floor.meaning, sum * 1e6);
    for (const auto& [name, seconds] : seconds_) {
      if (name.rfind(floor.prefix, 0) != 0) continue;
      std::printf("  %-40s %10.1f us %10.1f x\n", name.c_str(), seconds * 1e6, seconds / sum);
    }
  }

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
