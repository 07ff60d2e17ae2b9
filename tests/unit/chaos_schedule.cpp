#include "chaos_schedule.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace pairlink::chaos {

namespace {

// The run's choices: mt19937_64's output is fixed by the standard, so one
// seed gives one story with every standard library.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : engine_(seed) {}
  std::uint32_t word() { return static_cast<std::uint32_t>(engine_() >> 32); }
  std::uint64_t below(std::uint64_t count) { return engine_() % count; }
  // In [0, 1).
  double unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
  SimTime ms(std::int64_t low, std::int64_t high) {
    return simMs(low +
                 static_cast<std::int64_t>(below(static_cast<std::uint64_t>(high - low + 1))));
  }
  bool chance(double p) { return unit() < p; }

 private:
  std::mt19937_64 engine_;
};

struct Span {
  std::int64_t lowMs;
  std::int64_t highMs;
};

// How long each kind holds, in ms.
// clang-format off
constexpr Span kLasts[kFaultKinds] = {
    {200, 6000},   // coverGame
    {200, 6000},   // coverBoard
    {200, 6000},   // coverCellEdges
    {200, 6000},   // coverReshuffle
    {200, 6000},   // coverReady
    {200, 6000},   // coverPanel
    {30, 200},     // userClickGame
    {300, 3000},   // userHoldGame
    {30, 200},     // userClickElsewhere
    {300, 3000},   // userHoldElsewhere
    {10, 600},     // userPressInGap
    {500, 8000},   // dragGame: from the press to the last move back
    {300, 6000},   // minimizeGame
    {300, 4000},   // gameRestart: until the new process starts
    {300, 4000},   // gameRestartSameId
    {50, 2000},    // captureFails
    {50, 2000},    // captureBlank
    {50, 2000},    // captureOneColour
    {0, 0},        // wineCaptures
    {1000, 20000}, // hotkeyTaken
    {0, 0},        // userF4
    {1000, 15000}, // userAutoRun: until it is clicked back
    {1000, 15000}, // untickKeepAlive
    {1000, 30000}, // tickStopWhenCleared
    {0, 0},        // typeSpeed
};
// clang-format on

constexpr std::int32_t kSpeeds[] = {20, 50, 100, 100, 150, 150, 300};
constexpr std::int32_t kTiles[] = {8, 40, 100, 144, 144, 208};

// Storms begin once the first round is under way.
constexpr SimTime kFirstStorm = simMs(8000);

Fault drawFault(Draws& draws, FaultKind kind, SimTime at) {
  const Span span = kLasts[static_cast<std::size_t>(kind)];
  Fault fault{kind, at, draws.ms(span.lowMs, span.highMs), {}};
  for (std::uint32_t& word : fault.draw) word = draws.word();
  return fault;
}

}  // namespace

Story makeStory(std::uint64_t seed, SimTime length, const FaultRates& rates) {
  Draws draws(seed);
  Story story;
  WorldSetup& setup = story.setup;
  setup.seed = seed;
  setup.length = length;
  setup.mode = draws.chance(0.6) ? Mode::unattended : Mode::attended;
  // 秒杀 now and then: a tick every millisecond.
  setup.speedMs = draws.chance(0.05) ? 1 : kSpeeds[draws.below(std::size(kSpeeds))];
  setup.tiles = kTiles[draws.below(std::size(kTiles))];
  setup.stallingBoards = draws.chance(0.7);

  // Which kinds come in this run, and how often compared with their rate.
  std::array<double, kFaultKinds> perMinute{};
  for (const FaultKind kind : allFaultKinds()) {
    const bool on = rates[kind] > 0 && draws.chance(0.6);
    perMinute[static_cast<std::size_t>(kind)] = on ? rates[kind] * (0.5 + 1.5 * draws.unit()) : 0;
  }
  if (perMinute[static_cast<std::size_t>(FaultKind::wineCaptures)] > 0) {
    story.faults.push_back({FaultKind::wineCaptures, 0, length, {}});
  }

  for (SimTime stormStart = kFirstStorm; stormStart < length;) {
    const SimTime stormEnd = std::min(length, stormStart + draws.ms(3000, 30000));
    for (const FaultKind kind : allFaultKinds()) {
      if (kind == FaultKind::wineCaptures) continue;
      const double rate = perMinute[static_cast<std::size_t>(kind)];
      if (rate <= 0) continue;
      // Arrivals at random, `rate` a minute on average.
      const double meanGapMs = 60000.0 / rate;
      for (SimTime at = stormStart;;) {
        at += static_cast<SimTime>(-std::log(1.0 - draws.unit()) * meanGapMs) * simMs(1);
        if (at >= stormEnd) break;
        story.faults.push_back(drawFault(draws, kind, at));
      }
    }
    stormStart = stormEnd + draws.ms(15000, 45000);
  }
  std::ranges::stable_sort(story.faults, {}, &Fault::at);
  return story;
}

}  // namespace pairlink::chaos
