#pragma once

#include <string>

#include "chaos_checker.h"
#include "chaos_schedule.h"
#include "chaos_world.h"

namespace pairlink::chaos {

// A story as a reader follows it: the world, then each fault with its time.
std::string storyText(const Story& story);

// The same as C++ that builds it, for keeping a failing story as a test.
std::string storyCode(const Story& story);

// What a failing run tells: the seed, the rule, the last things that happened
// before it broke.
std::string failureText(const Story& story, const Violation& violation,
                        const std::vector<std::string>& trace);

// Cuts a failing story down to a short one that still breaks the same rule
// the same way (the same words, wherever on the board):
// its end cut to the moment it broke, then faults left out, more and more
// of them at a time and then one by one, each cut kept when the run still
// breaks the rule. Plays at most `maxRuns` runs.
Story shrink(const Story& story, const Violation& violation, int maxRuns,
             const PlayOptions& options = {});

// Plays the seed's story; on a broken rule plays it again to tell what
// happened before, shrinks it and tells the short story too. Empty when every
// rule held.
std::string failureReport(const Story& story, const RunResult& run, int maxShrinkRuns,
                          const PlayOptions& options = {});

}  // namespace pairlink::chaos
