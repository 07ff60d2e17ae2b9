#include "input/reading.h"

#include <functional>

#include "board/window_picture.h"
#include "input/probes.h"

namespace pairlink {

namespace {

// The cells of `cells` whose tiles `view` does not show, and why.
UnseenCells unseenAmong(const GameView& view, const CellSet& cells) {
  UnseenCells unseen = unseenCells(view);
  unseen.cells &= cells;
  if (unseen.cells.empty()) unseen.why = GameReach::onGame;
  return unseen;
}

// The cells not seen in either of two looks, the first look's reason before
// the second's.
UnseenCells either(UnseenCells before, const UnseenCells& after) {
  before.cells |= after.cells;
  if (before.why == GameReach::onGame) before.why = after.why;
  return before;
}

CellSet notSeenOn(const Board& board) {
  CellSet notSeen;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    if (!board.isSeen(cell)) notSeen.add(cell);
  }
  return notSeen;
}

// What a picture of the whole window shows of the round, by its two spots:
// notShown as soon as a spot seen in both looks differs from the round's,
// unknown (and why) when a spot did not show the game, and shown only when
// both were seen showing the round.
ScreenLook roundIn(const Image& picture, const GameView& before, const GameView& after) {
  ScreenLook look{ScreenAnswer::shown};
  for (const ReferencePatch* patch : {&roundPatch1, &roundPatch2}) {
    const Rect area{patch->x, patch->y, patch->x + patch->width, patch->y + patch->height};
    GameReach reach = before.reachOf(area);
    if (reach == GameReach::onGame) reach = after.reachOf(area);
    if (reach != GameReach::onGame) {
      if (look.answer == ScreenAnswer::shown) look = {ScreenAnswer::unknown, reach};
      continue;
    }
    if (!patchMatches(picture, *patch)) return {ScreenAnswer::notShown};
  }
  return look;
}

// Reads what the picture just taken shows of `cells`, but those of `unseen`;
// `classify` reads the cells outside the set it is given. A picture that
// failed sees nothing, and one that shows no round no tiles: the board is
// empty then. Whether it shows a round is known only from its spots, so
// while one of them does not show the game no cell is read.
UnseenCells readShown(CaptureContext& context, UnseenCells unseen, const CellSet& cells,
                      const GameView& before, const GameView& after,
                      const std::function<void(const CellSet&)>& classify) {
  const Image& picture = context.captureImage;
  const ScreenLook round = pictureFailed(picture)
                               ? ScreenLook{ScreenAnswer::unknown, GameReach::pictureFailed}
                               : roundIn(picture, before, after);
  if (round.answer == ScreenAnswer::notShown) {
    context.board.setEveryType(0);
    return {};
  }
  if (round.answer == ScreenAnswer::unknown) {
    unseen.cells = cells;
    if (unseen.why == GameReach::onGame) unseen.why = round.hiddenFor;
  }
  classify(unseen.cells);
  return unseen;
}

}  // namespace

UnseenCells readBoard(CaptureContext& context, WindowHandle game) {
  return readBoard(context, game, GameView::of(context.desktop, game));
}

UnseenCells readBoard(CaptureContext& context, WindowHandle game, const GameView& before) {
  Desktop& desktop = context.desktop;
  captureGameWindow(context, game);
  const GameView after = GameView::of(desktop, game);
  return readShown(context, either(unseenCells(before), unseenCells(after)), CellSet::every(),
                   before, after, [&](const CellSet& unseen) { classifyBoard(context, unseen); });
}

UnseenCells readCellsNowShown(CaptureContext& context) {
  const CellSet notSeen = notSeenOn(context.board);
  if (notSeen.empty()) return {};
  Desktop& desktop = context.desktop;
  const WindowHandle game = context.gameWindow;
  const GameView before = GameView::of(desktop, game);
  const UnseenCells hidden = unseenAmong(before, notSeen);
  if (hidden.cells == notSeen) return hidden;
  takeWindowPicture(desktop, game, context.captureImage);
  const GameView after = GameView::of(desktop, game);
  return readShown(context, either(hidden, unseenAmong(after, notSeen)), notSeen, before, after,
                   [&](const CellSet& unseen) { classifyCells(context, notSeen.without(unseen)); });
}

}  // namespace pairlink
