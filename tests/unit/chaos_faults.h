#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pairlink::chaos {

// What a desktop does to the tool and the game, one kind at a time. Each kind
// can be switched off and its rate set; the schedule draws its times.
enum class FaultKind : std::uint8_t {
  // Windows of other processes appear over a part of the game and go.
  coverGame,
  coverBoard,
  // Over the edge of a run of cells: their pictures are partly hidden, their
  // click points not.
  coverCellEdges,
  coverReshuffle,
  coverReady,
  coverPanel,
  // The user's buttons: a quick press, or one held for a while, on the game
  // or elsewhere, and one between the two clicks of a pair.
  userClickGame,
  userHoldGame,
  userClickElsewhere,
  userHoldElsewhere,
  userPressInGap,
  // The game window: dragged elsewhere (partly off the screen too, or under
  // the panel) and back, minimized and restored.
  dragGame,
  minimizeGame,
  // The game's process ends and starts again, with a new id or the same.
  gameRestart,
  gameRestartSameId,
  // Captures fail, come back blank or in one colour for a while.
  captureFails,
  captureBlank,
  captureOneColour,
  // For the whole run, a capture shows what lies over the window, as under
  // Wine, not the window's own pixels.
  wineCaptures,
  // Another program takes the F4 key and lets it go.
  hotkeyTaken,
  // The user at the panel.
  userF4,
  userAutoRun,
  untickKeepAlive,
  tickStopWhenCleared,
  typeSpeed,
};

inline constexpr std::size_t kFaultKinds = 25;

// How the kind is written in stories and figures.
std::string_view nameOf(FaultKind kind);

// Every kind, in order.
constexpr std::array<FaultKind, kFaultKinds> allFaultKinds() {
  std::array<FaultKind, kFaultKinds> kinds{};
  for (std::size_t i = 0; i < kFaultKinds; ++i) kinds[i] = static_cast<FaultKind>(i);
  return kinds;
}

// How often each kind comes, per minute of a storm, and whether it may come
// at all. A kind with rate 0 never does.
struct FaultRates {
  std::array<double, kFaultKinds> perMinute{};
  double& operator[](FaultKind kind) { return perMinute[static_cast<std::size_t>(kind)]; }
  double operator[](FaultKind kind) const { return perMinute[static_cast<std::size_t>(kind)]; }
  // The rates the long run uses.
  static FaultRates usual();
  // The short soak's: twice the usual, and restarts of the game four times as
  // often, so that in a short run the rare kinds meet the others too.
  static FaultRates soak();
  // These rates times `factor`.
  FaultRates times(double factor) const {
    FaultRates scaled = *this;
    for (double& rate : scaled.perMinute) rate *= factor;
    return scaled;
  }
};

}  // namespace pairlink::chaos
