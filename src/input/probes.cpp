#include "input/probes.h"

#include "board/window_picture.h"
#include "input/input.h"

namespace pairlink {

namespace {

// A fresh picture of the window, held until this thread's next probe.
const Image& pictureOf(Desktop& desktop, WindowHandle window) {
  thread_local Image picture;
  takeWindowPicture(desktop, window, picture);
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
  const Image& picture = pictureOf(desktop, window);
  if (!patchMatches(picture, readyPatch1) || !patchMatches(picture, readyPatch2)) return {};
  const MouseTurn::Hold turn = mouseTurn.take();
  const GameReach reach = clientClickReach(desktop, window, kReadyButton);
  if (reach != GameReach::onGame) return {false, reach};
  moveCursorToClientPoint(desktop, window, kReadyButton.x, kReadyButton.y);
  mouseButtonAction(desktop, 1, 1);
  return {true};
}

bool isRoundInProgress(Desktop& desktop, const std::atomic<WindowHandle>& gameWindow) {
  const Image& picture = pictureOf(desktop, gameWindow.load());
  return patchMatches(picture, roundPatch1) && patchMatches(picture, roundPatch2);
}

}  // namespace pairlink
