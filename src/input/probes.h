#pragma once

#include <atomic>
#include <optional>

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

// The same for a picture of a part of the window whose top-left corner lies
// at `origin` in picture coordinates; nothing when the picture is empty or
// does not cover the rectangle.
std::optional<bool> patchShows(const Image& picture, Point origin, const ReferencePatch& patch);

// What a screen probe knows of the screen it looks for. It answers only from
// what it saw, by the rule a cell of the board is seen by (GameView, before
// and after the picture): when a spot it compares does not show the game
// (under another window, the program's own included, past the screen's
// edge, the game minimized) or its picture failed (empty, or short of the
// spot), it does not know. A game window that is not there shows neither
// screen.
enum class ScreenAnswer { shown, notShown, unknown };

struct ScreenLook {
  ScreenAnswer answer = ScreenAnswer::notShown;
  // Why the answer is unknown: why a spot did not show the game, or
  // pictureFailed; onGame when it is known.
  GameReach hiddenFor = GameReach::onGame;
  friend bool operator==(const ScreenLook&, const ScreenLook&) = default;
};

// What the ready probe did: what it saw of the ready screen, and whether it
// pressed the button; skippedFor says why a button shown was not pressed.
struct ReadyPress {
  ScreenLook look;
  bool pressed = false;
  GameReach skippedFor = GameReach::onGame;
  friend bool operator==(const ReadyPress&, const ReadyPress&) = default;
};

// What a look between rounds saw: the ready probe's press, and what the
// round probe saw; nothing when it did not look.
struct BetweenRounds {
  ReadyPress ready;
  std::optional<ScreenLook> round;
  friend bool operator==(const BetweenRounds&, const BetweenRounds&) = default;
};

// Both probes of a pass between rounds, the ready probe first. It takes
// fresh pictures of the ready screen's two spots; when both show it, it
// clicks the ready button at client point (647, 563), held 50 ms, with the
// mouse taken for the whole press. The click is left out, and nothing counts
// as pressed, when it may not go out now (clientClickReach). The ready
// screen shown is answered at once, from a look at the window stack right
// after its pictures, and the round is not looked at: a caller that did not
// press looks for it afresh. Else the round probe takes fresh pictures of
// the round's two spots, and both answers count by one look at the window
// stack before the first picture and one after the last.
BetweenRounds lookBetweenRounds(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow,
                                MouseTurn& mouseTurn);

// Whether a press of the ready button may go out now (clientClickReach).
GameReach readyPressReach(Desktop& desktop, WindowHandle gameWindow);

// Takes fresh pictures of the round's two spots and tells whether they show
// a round in progress. Clicks nothing.
ScreenLook lookForRound(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow);

// A round whose spots no longer show it, as a fresh picture of the whole
// window confirms: unknown for pictureFailed when that picture failed (a
// locked screen or a secure desktop gives one of one colour), whose spots
// alone cannot tell from a screen without a round; shown when its spots show
// the round after all, and unknown while one of them does not show the game.
ScreenLook confirmRoundGone(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow);

}  // namespace pairlink
