#include "input/probes.h"

#include <array>
#include <span>
#include <vector>

#include "board/classify.h"
#include "board/window_picture.h"
#include "input/game_view.h"
#include "input/input.h"

namespace pairlink {

namespace {

constexpr Point kReadyButton{647, 563};

Rect areaOf(const ReferencePatch& patch) {
  return {patch.x, patch.y, patch.x + patch.width, patch.y + patch.height};
}

// A spot looked at, and what its picture showed: nothing when it failed.
struct SpotSeen {
  const ReferencePatch* patch = nullptr;
  std::optional<bool> shows;
};

// Why a spot did not show the game in either of two looks, the first look's
// reason before the second's; onGame when it showed in both.
GameReach reachOf(const GameView& before, const GameView& after, const ReferencePatch& patch) {
  const GameReach first = before.reachOf(areaOf(patch));
  return first != GameReach::onGame ? first : after.reachOf(areaOf(patch));
}

// The probe's answer from the spots it looked at, the first first. A spot
// counts as seen only when it showed the game both before and after its
// picture was taken, as a cell of the board does.
ScreenLook answerFrom(const GameView& before, const GameView& after,
                      std::span<const SpotSeen> spots) {
  for (const SpotSeen& spot : spots) {
    if (const GameReach reach = reachOf(before, after, *spot.patch); reach != GameReach::onGame) {
      return {ScreenAnswer::unknown, reach};
    }
    if (!spot.shows) return {ScreenAnswer::unknown, GameReach::pictureFailed};
    if (!*spot.shows) return {ScreenAnswer::notShown};
  }
  return {ScreenAnswer::shown};
}

// Whether a fresh picture of the patch's spot alone shows it; nothing when
// the picture failed. Its storage is kept for the calling thread.
std::optional<bool> spotShows(Desktop& desktop, WindowHandle window, const ReferencePatch& patch) {
  thread_local std::vector<std::uint8_t> bytes;
  thread_local Image picture;
  desktop.captureWindowAreaInto(window, areaOf(patch), bytes);
  if (!picture.loadBmp(bytes)) return std::nullopt;
  return patchShows(picture, {patch.x, patch.y}, patch);
}

// Whether the game shows both patches: the second is looked at only when
// the first shows, and no picture is taken of a spot that does not show.
ScreenLook lookAt(Desktop& desktop, WindowHandle window, const ReferencePatch& first,
                  const ReferencePatch& second) {
  if (window == 0 || !desktop.isWindow(window)) return {ScreenAnswer::notShown};
  const GameView before = GameView::of(desktop, window);
  if (const GameReach reach = before.reachOf(areaOf(first)); reach != GameReach::onGame) {
    return {ScreenAnswer::unknown, reach};
  }
  std::array<SpotSeen, 2> spots{SpotSeen{&first, {}}, SpotSeen{&second, {}}};
  std::size_t looked = 1;
  spots[0].shows = spotShows(desktop, window, first);
  if (spots[0].shows == true) spots[looked++].shows = spotShows(desktop, window, second);
  return answerFrom(before, GameView::of(desktop, window), std::span(spots.data(), looked));
}

}  // namespace

std::optional<bool> patchShows(const Image& picture, Point origin, const ReferencePatch& patch) {
  const ByteString stored = patch.storedBytes();
  Image reference;
  if (!reference.loadBmp(stored)) return false;
  // When nothing is copied the export would be the stored reference itself:
  // a missing or too small picture must not pass for the game's screen.
  if (!picture.copyRect(patch.x - origin.x, patch.y - origin.y, patch.width, patch.height,
                        reference, 0, 0)) {
    return std::nullopt;
  }
  return reference.exportBmp() == stored;
}

bool patchMatches(const Image& picture, const ReferencePatch& patch) {
  return patchShows(picture, {}, patch).value_or(false);
}

ReadyPress pressReadyIfShown(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow,
                             MouseTurn& mouseTurn) {
  const WindowHandle window = gameWindow.load();
  ReadyPress press{lookAt(desktop, window, readyPatch1, readyPatch2)};
  if (press.look.answer != ScreenAnswer::shown) return press;
  const MouseTurn::Hold turn = mouseTurn.take();
  press.skippedFor = clientClickReach(desktop, window, kReadyButton);
  if (press.skippedFor != GameReach::onGame) return press;
  moveCursorToClientPoint(desktop, window, kReadyButton.x, kReadyButton.y);
  mouseButtonAction(desktop, 1, 1);
  press.pressed = true;
  return press;
}

GameReach readyPressReach(Desktop& desktop, WindowHandle gameWindow) {
  return clientClickReach(desktop, gameWindow, kReadyButton);
}

ScreenLook lookForRound(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow) {
  return lookAt(desktop, gameWindow.load(), roundPatch1, roundPatch2);
}

ScreenLook confirmRoundGone(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow) {
  // A game window that has gone shows no round.
  const WindowHandle window = gameWindow.load();
  if (window == 0 || !desktop.isWindow(window)) return {ScreenAnswer::notShown};
  // Taken once, as a round ends: the storage goes with it.
  Image whole;
  takeWindowPicture(desktop, window, whole);
  if (pictureFailed(whole)) return {ScreenAnswer::unknown, GameReach::pictureFailed};
  // The spots' pictures may have failed where this one did not.
  if (patchMatches(whole, roundPatch1) && patchMatches(whole, roundPatch2)) {
    return {ScreenAnswer::shown};
  }
  return {ScreenAnswer::notShown};
}

}  // namespace pairlink
