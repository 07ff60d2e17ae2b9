#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "chaos_faults.h"
#include "sim/sim_clock.h"

namespace pairlink::chaos {

// One fault of a story: its kind, when it begins and how long it holds (0 for
// a moment), and its own random numbers, which say where, which button and
// the like. Each fault draws them when the story is made, so a story with
// some faults left out plays the others as they were.
struct Fault {
  FaultKind kind = FaultKind::coverGame;
  SimTime at = 0;
  SimTime lasts = 0;
  std::array<std::uint32_t, 3> draw{};
  friend bool operator==(const Fault&, const Fault&) = default;
};

// Who plays: the supervisor (开始), or a player at the desk who presses the
// ready button, F4, and the reshuffle point when the tool stalls.
enum class Mode : std::uint8_t { unattended, attended };

struct WorldSetup {
  std::uint64_t seed = 1;
  Mode mode = Mode::unattended;
  // The time per pair typed before the first F4.
  std::int32_t speedMs = 100;
  // Tiles on each dealt board; every fifth board, when asked for, is a small
  // one that the tool's rule cannot clear without a reshuffle.
  std::int32_t tiles = 144;
  bool stallingBoards = true;
  SimTime length = 0;
  friend bool operator==(const WorldSetup&, const WorldSetup&) = default;
};

// What a run plays: a world and the faults that befall it, in order of time.
struct Story {
  WorldSetup setup;
  std::vector<Fault> faults;
  friend bool operator==(const Story&, const Story&) = default;
};

// The story of a seed: the world's settings, which kinds of fault come at all
// (each kind with a rate is switched on or off at random, so that rare
// combinations come up), and the faults, in storms of a few seconds to half a
// minute between calms of as long, so that the tool shows it recovers.
// wineCaptures, when on, holds for the whole run.
Story makeStory(std::uint64_t seed, SimTime length, const FaultRates& rates);

}  // namespace pairlink::chaos
