// Runs the benchmarks and then states each one's time as a multiple of one
// plain scan of the board's cells measured in the same run, a figure that
// carries over between machines better than the times themselves.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr const char* kYardstick = "BM_ScanBoard";

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        times_[run.benchmark_name()] = run.GetAdjustedRealTime() * multiplierOf(run.time_unit);
      }
    }
  }

  void printRatios() const {
    const auto yardstick = times_.find(kYardstick);
    if (yardstick == times_.end() || yardstick->second <= 0) return;
    std::printf("\nTime as a multiple of one scan of the 209 cells (%s, %.1f ns):\n", kYardstick,
                yardstick->second);
    for (const auto& [name, time] : times_) {
      if (name != kYardstick)
        std::printf("  %-40s %12.1f\n", name.c_str(), time / yardstick->second);
    }
  }

 private:
  // Nanoseconds per unit.
  static double multiplierOf(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1e9;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      default:
        return 1;
    }
  }

  std::map<std::string, double> times_;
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
