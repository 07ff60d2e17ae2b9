#pragma once

#include <atomic>

#include "board/image.h"
#include "input/game_reach.h"
#include "input/mouse_turn.h"
#include "input/reference_patches.h"
#include "platform/desktop.h"

namespace pairlink {

// True when the patch's rectangle of `picture` (a picture of the game window's
// whole rectangle) shows exactly the stored pixels. A picture that is empty or
// does not cover the rectangle never matches.
bool patchMatches(const Image& picture, const ReferencePatch& patch);

// What the ready probe did: `pressed` when it clicked the ready button, else
// why a shown button was not clicked (onGame when the screen was not shown).
struct ReadyPress {
  bool pressed = false;
  GameReach skippedFor = GameReach::onGame;
  friend bool operator==(const ReadyPress&, const ReadyPress&) = default;
};

// Takes a fresh picture of the game window; when it shows the ready screen,
// clicks the ready button at client point (647, 563), held 50 ms, with the
// mouse taken for the whole press. The click is left out, and nothing counts
// as pressed, when it may not go out now (clientClickReach).
ReadyPress pressReadyIfShown(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow,
                             MouseTurn& mouseTurn);

// Takes a fresh picture of the game window and answers whether it shows a
// round in progress. Clicks nothing.
bool isRoundInProgress(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow);

}  // namespace pairlink
