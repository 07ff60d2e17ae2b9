#include "input/probes.h"

#include "input/input.h"

namespace pairlink {

namespace {

Image pictureOf(Desktop& desktop, WindowHandle window) {
  Image picture;
  picture.loadBmp(desktop.captureWindowBmp(window));
  return picture;
}

constexpr Point kReadyButton{647, 563};

}  // namespace

bool patchMatches(const Image& picture, const ReferencePatch& patch) {
  const ByteString stored = patch.storedBytes();
  Image reference;
  if (!reference.loadBmp(stored)) return false;
  // When nothing is copied the export would be the stored reference itself:
  // a missing or too small picture must not pass for the game's screen.
  if (!picture.copyRect(patch.x, patch.y, patch.width, patch.height, reference, 0, 0)) {
    return false;
  }
  return reference.exportBmp() == stored;
}

ReadyPress pressReadyIfShown(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow,
                             MouseTurn& mouseTurn) {
  const WindowHandle window = gameWindow.load();
  const Image picture = pictureOf(desktop, window);
  if (!patchMatches(picture, readyPatch1) || !patchMatches(picture, readyPatch2)) return {};
  const MouseTurn::Hold turn = mouseTurn.take();
  const GameReach reach = clientClickReach(desktop, window, kReadyButton);
  if (reach != GameReach::onGame) return {false, reach};
  moveCursorToClientPoint(desktop, window, kReadyButton.x, kReadyButton.y);
  mouseButtonAction(desktop, 1, 1);
  return {true};
}

bool isRoundInProgress(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow) {
  const Image picture = pictureOf(desktop, gameWindow.load());
  return patchMatches(picture, roundPatch1) && patchMatches(picture, roundPatch2);
}

}  // namespace pairlink
