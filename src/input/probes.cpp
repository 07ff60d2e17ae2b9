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

// The pictures one probe took of its two spots: the first spot's, and the
// second's only when the first showed its patch. None when the first spot
// did not show the game before them, and hiddenBefore says why.
struct SpotPictures {
  std::array<SpotSeen, 2> spots;
  std::size_t taken = 0;
  GameReach hiddenBefore = GameReach::onGame;

  bool showBoth() const { return taken == 2 && spots[0].shows == true && spots[1].shows == true; }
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

// The spots of one or more probes pictured in a row, each counted as seen
// only when it showed the game both before and after its picture, as a cell
// of the board is: the window stack is asked once before the first picture,
// and once after the last when an answer needs it. No picture is taken of a
// spot that did not show before.
class SpotLooks {
 public:
  SpotLooks(Desktop& desktop, WindowHandle window)
      : desktop_(desktop), window_(window), before_(GameView::of(desktop, window)) {}

  // Pictures a probe's two spots, from the look before the first picture.
  SpotPictures take(const ReferencePatch& first, const ReferencePatch& second) {
    SpotPictures pictures{{SpotSeen{&first, {}}, SpotSeen{&second, {}}}};
    pictures.hiddenBefore = before_.reachOf(areaOf(first));
    if (pictures.hiddenBefore != GameReach::onGame) return pictures;
    pictures.spots[0].shows = spotShows(desktop_, window_, first);
    pictures.taken = 1;
    if (pictures.spots[0].shows == true) {
      pictures.spots[pictures.taken++].shows = spotShows(desktop_, window_, second);
    }
    return pictures;
  }

  // The probe's answer from the spots it pictured, by the look before them
  // and one after every picture taken so far.
  ScreenLook answer(const SpotPictures& pictures) {
    if (pictures.hiddenBefore != GameReach::onGame) {
      return {ScreenAnswer::unknown, pictures.hiddenBefore};
    }
    return answerFrom(before_, after(), std::span(pictures.spots.data(), pictures.taken));
  }

 private:
  const GameView& after() {
    if (!after_) after_ = GameView::of(desktop_, window_);
    return *after_;
  }

  Desktop& desktop_;
  WindowHandle window_;
  GameView before_;
  std::optional<GameView> after_;
};

bool isGameWindow(Desktop& desktop, WindowHandle window) {
  return window != 0 && desktop.isWindow(window);
}

// Clicks the ready button of a ready screen that its probe saw, when the
// click may go out now.
void pressIfShown(Desktop& desktop, WindowHandle window, MouseTurn& mouseTurn, ReadyPress& press) {
  if (press.look.answer != ScreenAnswer::shown) return;
  const MouseTurn::Hold turn = mouseTurn.take();
  press.skippedFor = clientClickReach(desktop, window, kReadyButton);
  if (press.skippedFor != GameReach::onGame) return;
  mouseTurn.pressMade();
  moveCursorToClientPoint(desktop, window, kReadyButton.x, kReadyButton.y);
  mouseButtonAction(desktop, 1, 1);
  press.pressed = true;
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

BetweenRounds lookBetweenRounds(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow,
                                MouseTurn& mouseTurn) {
  const WindowHandle window = gameWindow.load();
  if (!isGameWindow(desktop, window)) return {{}, ScreenLook{}};
  SpotLooks looks(desktop, window);
  const SpotPictures ready = looks.take(readyPatch1, readyPatch2);
  if (ready.showBoth()) {
    BetweenRounds seen{{looks.answer(ready)}, std::nullopt};
    pressIfShown(desktop, window, mouseTurn, seen.ready);
    return seen;
  }
  const SpotPictures round = looks.take(roundPatch1, roundPatch2);
  return {{looks.answer(ready)}, looks.answer(round)};
}

GameReach readyPressReach(Desktop& desktop, WindowHandle gameWindow) {
  return clientClickReach(desktop, gameWindow, kReadyButton);
}

ScreenLook lookForRound(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow) {
  const WindowHandle window = gameWindow.load();
  if (!isGameWindow(desktop, window)) return {ScreenAnswer::notShown};
  SpotLooks looks(desktop, window);
  return looks.answer(looks.take(roundPatch1, roundPatch2));
}

ScreenLook confirmRoundGone(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow) {
  // A game window that has gone shows no round.
  const WindowHandle window = gameWindow.load();
  if (!isGameWindow(desktop, window)) return {ScreenAnswer::notShown};
  // Taken once, as a round ends: the storage goes with it.
  Image whole;
  const GameView before = GameView::of(desktop, window);
  takeWindowPicture(desktop, window, whole);
  const GameView after = GameView::of(desktop, window);
  if (pictureFailed(whole)) return {ScreenAnswer::unknown, GameReach::pictureFailed};
  // The spots' pictures may have failed where this one did not, and a spot
  // that does not show the game tells nothing here either.
  const std::array<SpotSeen, 2> spots{SpotSeen{&roundPatch1, patchShows(whole, {}, roundPatch1)},
                                      SpotSeen{&roundPatch2, patchShows(whole, {}, roundPatch2)}};
  return answerFrom(before, after, spots);
}

}  // namespace pairlink
