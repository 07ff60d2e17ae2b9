// The long chaos run: seeds spread over the machine's cores, each a world of
// its own, and the figures of all of them. scripts/chaos builds and runs it.
//
//   pairlink_chaos [--hours H] [--seed N] [--first N] [--minutes M] [--soak] [--jobs J]
//                  [--rates F] [--kinds a,b,...] [--ignore rule,...] [--shrink-runs R]
//
// --hours: simulated hours in all (1); --minutes: simulated minutes a seed
// (20); --soak: the unit tests' chaos soak's rates and 5 minutes a seed, so
// that `--soak --seed N` plays its seed N again; --seed: plays that one seed alone, as the run that
// printed it did;
// --first: the first seed of the run (1); --jobs: worlds at once, each on a
// core of its own as far as there are (the cores the process may use:
// `taskset -c 2,3 scripts/chaos` runs on those two);
// --rates: every kind's usual rate times this (1); --kinds: only these kinds
// of fault, by the names the figures print;
// --ignore: breaks of these rules ("reach", "seen", "in step", "progress",
// "honesty", "nothing grows") are counted and the run goes on.
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "chaos_story.h"
#include "chaos_world.h"

namespace pairlink::chaos {
namespace {

// The cores this process may run on, as taskset or the system set them.
std::vector<int> allowedCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  std::vector<int> allowed;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
    for (int core = 0; core < CPU_SETSIZE; ++core) {
      if (CPU_ISSET(core, &cores)) allowed.push_back(core);
    }
  }
  return allowed;
}

// Keeps the calling thread, and the threads its world starts, which inherit
// it, on one core: each world hands its turn between its threads many times
// a simulated second, and a hand-over within a core is the cheapest.
void pinToCore(int core) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  CPU_SET(core, &cores);
  pthread_setaffinity_np(pthread_self(), sizeof cores, &cores);
}

struct Options {
  double hours = 1;
  double minutesPerSeed = 20;
  std::optional<std::uint64_t> seed;
  std::uint64_t first = 1;
  unsigned jobs = static_cast<unsigned>(std::max<std::size_t>(1, allowedCores().size()));
  std::optional<std::vector<std::string>> kinds;
  int shrinkRuns = 200;
  double rateFactor = 1;
  bool soak = false;
  PlayOptions play;
};

std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> parts;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--soak") {
      // The unit tests' soak: its rates, and seeds of 5 minutes.
      options.soak = true;
      options.minutesPerSeed = 5;
      continue;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!value) return std::nullopt;
    if (arg == "--hours") {
      options.hours = std::atof(value);
    } else if (arg == "--minutes") {
      options.minutesPerSeed = std::atof(value);
    } else if (arg == "--seed") {
      options.seed = std::strtoull(value, nullptr, 10);
    } else if (arg == "--first") {
      options.first = std::strtoull(value, nullptr, 10);
    } else if (arg == "--jobs") {
      options.jobs = static_cast<unsigned>(std::max(1, std::atoi(value)));
    } else if (arg == "--kinds") {
      options.kinds = split(value);
    } else if (arg == "--rates") {
      options.rateFactor = std::atof(value);
    } else if (arg == "--ignore") {
      options.play.ignoredRules = split(value);
    } else if (arg == "--shrink-runs") {
      options.shrinkRuns = std::atoi(value);
    } else {
      return std::nullopt;
    }
    ++i;
  }
  return options;
}

FaultRates ratesFor(const Options& options) {
  FaultRates rates =
      (options.soak ? FaultRates::soak() : FaultRates::usual()).times(options.rateFactor);
  if (!options.kinds) return rates;
  for (const FaultKind kind : allFaultKinds()) {
    if (std::ranges::find(*options.kinds, std::string(nameOf(kind))) == options.kinds->end()) {
      rates[kind] = 0;
    }
  }
  return rates;
}

std::string duration(SimTime time) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(time) / simMs(1000));
  return text;
}

void printFigures(const Figures& figures, double realSeconds, unsigned jobs) {
  const double simulatedSeconds = static_cast<double>(figures.simulated) / simMs(1000);
  const CheckedFigures& c = figures.checked;
  std::printf("\n%-34s %9s %10s %10s\n", "fault kind", "happened", "recovered", "longest");
  for (const FaultKind kind : allFaultKinds()) {
    const KindFigures& k = figures.kinds[static_cast<std::size_t>(kind)];
    const std::string mean =
        k.recovered == 0 ? "-" : duration(k.recoveryTotal / static_cast<SimTime>(k.recovered));
    std::printf("%-34s %9llu %10s %10s\n", std::string(nameOf(kind)).c_str(),
                static_cast<unsigned long long>(k.happened), mean.c_str(),
                k.recovered == 0 ? "-" : duration(k.recoveryLongest).c_str());
  }
  std::size_t pairs = 0;
  for (std::size_t a = 0; a < kFaultKinds; ++a) {
    for (std::size_t b = a + 1; b < kFaultKinds; ++b)
      pairs += figures.pairsMet.test(a * kFaultKinds + b);
  }
  std::printf("(recovered: the mean time from a fault's end to the next pair removed)\n");
  for (std::size_t a = 0; a < kFaultKinds; ++a) {
    for (std::size_t b = a + 1; b < kFaultKinds; ++b) {
      if (figures.pairsMet.test(a * kFaultKinds + b)) continue;
      std::printf("never met: %s, %s\n", std::string(nameOf(static_cast<FaultKind>(a))).c_str(),
                  std::string(nameOf(static_cast<FaultKind>(b))).c_str());
    }
  }
  std::printf("\n");
  std::printf("simulated:                      %.2f h\n", simulatedSeconds / 3600);
  std::printf("rounds:                         %llu\n", static_cast<unsigned long long>(c.rounds));
  std::printf("pairs:                          %llu\n", static_cast<unsigned long long>(c.pairs));
  std::printf("reshuffles:                     %llu\n",
              static_cast<unsigned long long>(c.reshuffles));
  std::printf("faults:                         %llu\n",
              static_cast<unsigned long long>(figures.faults));
  std::printf("pairs of kinds met:             %zu of %zu\n", pairs,
              kFaultKinds * (kFaultKinds - 1) / 2);
  std::printf("presses of the tool's:          %llu\n",
              static_cast<unsigned long long>(c.toolPresses));
  std::printf("wasted presses (all excused):   %llu\n",
              static_cast<unsigned long long>(c.wastedPresses));
  std::printf("presses outside the game:       %llu\n",
              static_cast<unsigned long long>(c.pressesOutsideGame));
  std::printf("longest pause, no cause shown:  %s\n", duration(c.longestUncausedPause).c_str());
  std::printf("breaks of rules ignored:        %llu\n",
              static_cast<unsigned long long>(c.ignoredBreaks));
  std::printf("real time:                      %.1f s on %u jobs\n", realSeconds, jobs);
  std::printf("faster than real time per core: %.0f x\n", simulatedSeconds / (realSeconds * jobs));
}

int runOne(const Options& options, const FaultRates& rates) {
  const Story story = makeStory(
      *options.seed, static_cast<SimTime>(options.minutesPerSeed * 60000) * simMs(1), rates);
  const auto start = std::chrono::steady_clock::now();
  const RunResult run = play(story, options.play);
  const double real =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << storyText(story);
  if (run.violation) {
    std::cout << failureReport(story, run, options.shrinkRuns, options.play);
    return 1;
  }
  printFigures(run.figures, real, 1);
  std::printf(run.figures.checked.ignoredBreaks > 0 ? "every rule not ignored held\n"
                                                    : "every rule held\n");
  return 0;
}

}  // namespace
}  // namespace pairlink::chaos

int main(int argc, char** argv) {
  using namespace pairlink::chaos;
  const std::optional<Options> parsed = parse(argc, argv);
  if (!parsed) {
    std::fprintf(
        stderr,
        "usage: pairlink_chaos [--hours H] [--seed N] [--first N] [--minutes M] [--soak] "
        "[--jobs J] [--rates F] [--kinds a,b,...] [--ignore rule,...] [--shrink-runs R]\n");
    return 2;
  }
  const Options& options = *parsed;
  const FaultRates rates = ratesFor(options);
  if (options.seed) return runOne(options, rates);

  const auto seeds = static_cast<std::uint64_t>(
      std::max(1.0, std::ceil(options.hours * 60 / options.minutesPerSeed)));
  const pairlink::SimTime length =
      static_cast<pairlink::SimTime>(options.minutesPerSeed * 60000) * pairlink::simMs(1);
  std::atomic<std::uint64_t> next{0};
  std::mutex mutex;
  Figures all;
  std::vector<std::pair<Story, RunResult>> failures;
  const auto start = std::chrono::steady_clock::now();
  const std::vector<int> cores = allowedCores();
  std::vector<std::thread> workers;
  for (unsigned job = 0; job < std::min<std::uint64_t>(options.jobs, seeds); ++job) {
    workers.emplace_back([&, job] {
      if (!cores.empty()) pinToCore(cores[job % cores.size()]);
      for (std::uint64_t i = next++; i < seeds; i = next++) {
        const Story story = makeStory(options.first + i, length, rates);
        RunResult run = play(story, options.play);
        const std::lock_guard lock(mutex);
        all.add(run.figures);
        std::printf("seed %llu: %s\n", static_cast<unsigned long long>(story.setup.seed),
                    run.violation ? ("BROKEN " + run.violation->invariant).c_str() : "held");
        std::fflush(stdout);
        if (run.violation) failures.emplace_back(story, std::move(run));
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  const double real =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  printFigures(all, real, std::min<unsigned>(options.jobs, static_cast<unsigned>(seeds)));
  if (failures.empty()) {
    std::printf(all.checked.ignoredBreaks > 0 ? "every rule not ignored held over %llu seeds\n"
                                              : "every rule held over %llu seeds\n",
                static_cast<unsigned long long>(seeds));
    return 0;
  }
  std::printf("\n%zu seeds broke a rule; replay one with --seed N --minutes %g\n", failures.size(),
              options.minutesPerSeed);
  std::ranges::sort(failures, {}, [](const auto& f) { return f.first.setup.seed; });
  // The first one told and shrunk; the others by their rule.
  for (const auto& [story, run] : failures) {
    std::printf("  seed %llu: %s: %s\n", static_cast<unsigned long long>(story.setup.seed),
                run.violation->invariant.c_str(), run.violation->detail.c_str());
  }
  std::cout << "\n"
            << failureReport(failures.front().first, failures.front().second, options.shrinkRuns,
                             options.play);
  return 1;
}
