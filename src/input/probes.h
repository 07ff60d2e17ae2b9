#pragma once

#include <atomic>

#include "board/image.h"
#include "input/reference_patches.h"
#include "platform/desktop.h"

namespace pairlink {

// True when the patch's rectangle of `picture` (a picture of the game window's
// whole rectangle) shows exactly the stored pixels. A picture that is empty or
// does not cover the rectangle never matches.
bool patchMatches(const Image& picture, const ReferencePatch& patch);

// Takes a fresh picture of the game window; when it shows the ready screen,
// clicks the ready button at client point (647, 563), held 50 ms, and answers
// true. The click is left out when another window covers the button or the
// game is minimized.
bool pressReadyIfShown(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow);

// Takes a fresh picture of the game window and answers whether it shows a
// round in progress. Clicks nothing.
bool isRoundInProgress(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow);

}  // namespace pairlink
