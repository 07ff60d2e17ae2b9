#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Prints, after the usual table, each classification's time as a multiple of
// one memcpy of the tile bytes measured in the same run, which makes figures
// from different machines comparable.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      seconds_[run.benchmark_name()] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto baseline = seconds_.find(kBaseline);
    if (baseline == seconds_.end()) return;
    std::printf("\nas a ratio to %s (%.2f us):\n", kBaseline, baseline->second * 1e6);
    for (const auto& [name, seconds] : seconds_) {
      if (name.rfind("BM_Classify", 0) != 0) continue;
      std::printf("  %-34s %8.1f us  %6.1f x memcpy\n", name.c_str(), seconds * 1e6,
                  seconds / baseline->second);
    }
  }

 private:
  static constexpr const char* kBaseline = "BM_MemcpyTileBytes";
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
