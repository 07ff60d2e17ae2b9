// The chaos world: the whole tool against the game under random faults, in
// virtual time, every rule checked after every event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "chaos_story.h"
#include "chaos_world.h"

namespace pairlink::chaos {
namespace {

TEST(Chaos, AFewSeeds) {
  const int first = std::getenv("CHAOS_FIRST") ? std::atoi(std::getenv("CHAOS_FIRST")) : 1;
  const int count = std::getenv("CHAOS_SEEDS") ? std::atoi(std::getenv("CHAOS_SEEDS")) : 3;
  const int seconds = std::getenv("CHAOS_SECONDS") ? std::atoi(std::getenv("CHAOS_SECONDS")) : 120;
  for (int seed = first; seed < first + count; ++seed) {
    const Story story =
        makeStory(static_cast<std::uint64_t>(seed), simMs(seconds * 1000), FaultRates::usual());
    const RunResult run = play(story);
    std::cout << "seed " << seed << ": " << run.figures.checked.rounds << " rounds, "
              << run.figures.checked.pairs << " pairs, " << run.figures.faults << " faults"
              << (run.violation
                      ? " BROKEN " + run.violation->invariant + ": " + run.violation->detail
                      : "")
              << "\n";
    if (run.violation) ADD_FAILURE() << failureReport(story, run, 30);
  }
}

}  // namespace
}  // namespace pairlink::chaos
