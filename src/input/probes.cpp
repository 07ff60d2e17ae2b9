#include "input/probes.h"

#include <array>
#include <span>
#include <vector>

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

// The probe's answer from the spots it looked at, the first first. Where
// the windows lie is asked once the pictures are taken, so that a window
// that came over a spot before its picture was taken counts as over it; only
// one that came and went while the picture was taken goes unseen.
ScreenLook answerFrom(const GameView& view, std::span<const SpotSeen> spots) {
  for (const SpotSeen& spot : spots) {
    if (const GameReach reach = view.reachOf(areaOf(*spot.patch)); reach != GameReach::onGame) {
      return {ScreenAnswer::unknown, reach};
    }
    if (!spot.shows) return {ScreenAnswer::unknown};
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

// A fresh picture of the whole window, held until this thread's next probe.
const Image& pictureOf(Desktop& desktop, WindowHandle window) {
  thread_local Image picture;
  takeWindowPicture(desktop, window, picture);
  return picture;
}

// Whether the game shows both patches: the second is looked at only when
// the first shows.
ScreenLook lookAt(Desktop& desktop, WindowHandle window, const ReferencePatch& first,
                  const ReferencePatch& second, ProbePictures pictures) {
  if (window == 0 || !desktop.isWindow(window)) return {ScreenAnswer::notShown};
  std::array<SpotSeen, 2> spots{SpotSeen{&first, {}}, SpotSeen{&second, {}}};
  std::size_t looked = 1;
  if (pictures == ProbePictures::spots) {
    spots[0].shows = spotShows(desktop, window, first);
    if (spots[0].shows == true) spots[looked++].shows = spotShows(desktop, window, second);
  } else {
    const Image& picture = pictureOf(desktop, window);
    spots[0].shows = patchShows(picture, {}, first);
    if (spots[0].shows == true) spots[looked++].shows = patchShows(picture, {}, second);
  }
  return answerFrom(GameView::of(desktop, window), std::span(spots.data(), looked));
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
  ReadyPress press{lookAt(desktop, window, readyPatch1, readyPatch2, ProbePictures::spots)};
  if (press.look.answer != ScreenAnswer::shown) return press;
  const MouseTurn::Hold turn = mouseTurn.take();
  press.skippedFor = clientClickReach(desktop, window, kReadyButton);
  if (press.skippedFor != GameReach::onGame) return press;
  moveCursorToClientPoint(desktop, window, kReadyButton.x, kReadyButton.y);
  mouseButtonAction(desktop, 1, 1);
  press.pressed = true;
  return press;
}

ScreenLook lookForRound(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow,
                        ProbePictures pictures) {
  return lookAt(desktop, gameWindow.load(), roundPatch1, roundPatch2, pictures);
}

}  // namespace pairlink
