#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chaos_capture.h"
#include "chaos_checker.h"
#include "chaos_schedule.h"
#include "chaos_trace.h"
#include "desktop_game.h"
#include "panel_rig.h"

namespace pairlink::chaos {

// How the tool fared with one kind of fault in a run.
struct KindFigures {
  std::uint64_t happened = 0;
  // From the end of each to the next pair the tool removed, when there was one.
  std::uint64_t recovered = 0;
  SimTime recoveryTotal = 0;
  SimTime recoveryLongest = 0;
};

struct Figures {
  SimTime simulated = 0;
  CheckedFigures checked;
  std::uint64_t faults = 0;
  std::array<KindFigures, kFaultKinds> kinds{};
  // Which two kinds held at once, or one within a moment of the other's end:
  // bit a * kFaultKinds + b, for a <= b.
  std::bitset<kFaultKinds * kFaultKinds> pairsMet;

  void add(const Figures& other);
};

// How a story is played: whether the last things that happened are kept, and
// rules whose breaks are counted but do not end the run.
struct PlayOptions {
  bool keepTrace = false;
  std::vector<std::string> ignoredRules;
};

struct RunResult {
  std::optional<Violation> violation;
  Figures figures;
  // The last things that happened, when the run kept them.
  std::vector<std::string> trace;
};

// Plays a story: the tool (its panel, timers, supervisor thread and probes)
// against the game on the simulated desktop, with the story's faults at their
// times, the checker looking after every event. Stops at the first broken
// rule. The same story always plays the same way.
RunResult play(const Story& story, const PlayOptions& options = {});

// The world of one run; play() is how it is used.
class World {
 public:
  World(const Story& story, const PlayOptions& options);
  RunResult run();

 private:
  // A window of another process, shown over the desktop while a fault holds.
  struct Cover {
    WindowHandle window = 0;
    bool inUse = false;
  };

  void begin();
  void post(SimTime at, std::function<void()> work);
  void postNextFault();
  void startFault(const Fault& fault);
  // Counts a fault that took effect, the kinds it met, and when it ends.
  void tookEffect(const Fault& fault);
  void endFault(const Fault& fault, const std::function<void()>& undo);
  void look();

  // The game's process and window.
  void openGame(std::uint32_t processId, Rect rect);
  void closeGame();
  Rect gameRect();

  // How each kind happens.
  void showCover(const Fault& fault);
  void userButton(const Fault& fault, bool onGame);
  void pressInGap(const Fault& fault);
  void dragGame(const Fault& fault);
  void moveGame(Rect to, SimTime over, const std::function<void()>& then);
  void minimizeGame(const Fault& fault);
  void restartGame(const Fault& fault, bool sameId);
  void spoilCaptures(const Fault& fault, CaptureFault how);
  void takeHotkey(const Fault& fault);
  void userF4();
  void clickAutoRun(const Fault& fault);
  void untickKeepAlive(const Fault& fault);
  void tickStopWhenCleared(const Fault& fault);
  void typeSpeed(const Fault& fault);

  // The player at the desk, in attended runs.
  void readyShown();
  void playerLooks();
  void userClick(Point screen, std::uint32_t button, SimTime hold);

  Story story_;
  Trace trace_;
  testing::PanelRig rig_;
  std::unique_ptr<testing::DesktopGame> game_;
  std::uint32_t gameProcess_ = 0;
  std::uint32_t lastProcess_ = 0;
  std::uint32_t gameRounds_ = 0;
  Rect lastGameRect_;
  WorldView view_;
  Checker checker_;
  CaptureFaults captures_;
  std::array<Cover, 4> covers_{};
  std::size_t nextFault_ = 0;
  // Faults holding now, and when each kind last held.
  int holding_ = 0;
  std::array<std::optional<SimTime>, kFaultKinds> heldUntil_{};
  std::vector<std::pair<FaultKind, SimTime>> awaitingRecovery_;
  SimTime hotkeyTakenUntil_ = 0;
  std::uint64_t playerDraws_ = 0;
  SimTime stalledSince_ = 0;
  Figures figures_;
};

}  // namespace pairlink::chaos
