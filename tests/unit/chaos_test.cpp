// The chaos soak: the whole tool against the game under random faults, in
// virtual time, every rule checked after every event, over enough seeds that
// every kind of fault and every two kinds together come up. scripts/chaos
// runs the same world for hours; `scripts/chaos --soak --seed N` plays one
// of these seeds again.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "chaos_story.h"
#include "chaos_world.h"

namespace pairlink::chaos {
namespace {

constexpr std::uint64_t kSeeds = 48;
constexpr SimTime kSeedLength = simMs(5 * 60 * 1000);
// Worlds played at once: each on a core of its own, up to eight.
unsigned worlds() { return std::clamp(std::thread::hardware_concurrency(), 2u, 8u); }
// Runs to shrink a failing seed with.
constexpr int kShrinkRuns = 40;

std::string neverMet(const Figures& figures) {
  std::ostringstream text;
  for (std::size_t a = 0; a < kFaultKinds; ++a) {
    for (std::size_t b = a; b < kFaultKinds; ++b) {
      if (figures.pairsMet.test(a * kFaultKinds + b)) continue;
      text << "  " << nameOf(static_cast<FaultKind>(a));
      if (b != a) text << " with " << nameOf(static_cast<FaultKind>(b));
      text << "\n";
    }
  }
  return text.str();
}

TEST(ChaosSoak, EveryRuleHoldsUnderEveryKindOfFaultAndEveryTwoKindsTogether) {
  const FaultRates rates = FaultRates::soak();
  std::atomic<std::uint64_t> next{1};
  std::mutex mutex;
  Figures all;
  std::vector<std::pair<Story, RunResult>> failures;
  std::vector<std::thread> jobs;
  for (unsigned job = 0, count = worlds(); job < count; ++job) {
    jobs.emplace_back([&] {
      for (std::uint64_t seed = next++; seed <= kSeeds; seed = next++) {
        const Story story = makeStory(seed, kSeedLength, rates);
        RunResult run = play(story);
        const std::lock_guard lock(mutex);
        all.add(run.figures);
        if (run.violation) failures.emplace_back(story, std::move(run));
      }
    });
  }
  for (std::thread& job : jobs) job.join();

  std::ranges::sort(failures, {}, [](const auto& failure) { return failure.first.setup.seed; });
  for (const auto& [story, run] : failures) {
    ADD_FAILURE() << "seed " << story.setup.seed << " broke '" << run.violation->invariant
                  << "': " << run.violation->detail;
  }
  // The first one told, and shrunk to a short story.
  if (!failures.empty()) {
    ADD_FAILURE() << failureReport(failures.front().first, failures.front().second, kShrinkRuns);
  }
  // A seed that broke a rule ended early: what it did not play is not
  // counted, and then the kinds met need not all be there.
  if (failures.empty()) {
    EXPECT_EQ(neverMet(all), "") << "kinds of fault, or two kinds together, that never came";
  }
  EXPECT_GT(all.checked.pairs, 0u);
  std::cout << "chaos soak: " << static_cast<double>(all.simulated) / simMs(3600 * 1000)
            << " simulated hours, " << all.checked.rounds << " rounds, " << all.checked.pairs
            << " pairs, " << all.faults << " faults, " << all.checked.wastedPresses
            << " presses wasted (all excused)\n";
}

}  // namespace
}  // namespace pairlink::chaos
