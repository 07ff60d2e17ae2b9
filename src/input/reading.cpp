#include "input/reading.h"

#include "board/window_picture.h"

namespace pairlink {

namespace {

// The cells of `cells` whose tiles do not show now, and why.
UnseenCells unseenAmong(Desktop& desktop, WindowHandle game, const CellSet& cells) {
  UnseenCells unseen = unseenCells(GameView::of(desktop, game));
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

// What a reading of `cells` from the picture just taken could not see.
UnseenCells unseenInPicture(const Image& picture, UnseenCells unseen, const CellSet& cells) {
  if (!pictureFailed(picture)) return unseen;
  unseen.cells |= cells;
  if (unseen.why == GameReach::onGame) unseen.why = GameReach::pictureFailed;
  return unseen;
}

}  // namespace

UnseenCells readBoard(CaptureContext& context, WindowHandle game) {
  Desktop& desktop = context.desktop;
  const UnseenCells before = unseenCells(GameView::of(desktop, game));
  captureGameWindow(context, game);
  const UnseenCells unseen =
      unseenInPicture(context.captureImage,
                      either(before, unseenCells(GameView::of(desktop, game))), CellSet::every());
  classifyBoard(context, unseen.cells);
  return unseen;
}

UnseenCells readCellsNowShown(CaptureContext& context) {
  const CellSet notSeen = notSeenOn(context.board);
  if (notSeen.empty()) return {};
  Desktop& desktop = context.desktop;
  const WindowHandle game = context.gameWindow;
  const UnseenCells before = unseenAmong(desktop, game, notSeen);
  if (before.cells == notSeen) return before;
  takeWindowPicture(desktop, game, context.captureImage);
  const UnseenCells unseen = unseenInPicture(
      context.captureImage, either(before, unseenAmong(desktop, game, notSeen)), notSeen);
  classifyCells(context, notSeen.without(unseen.cells));
  return unseen;
}

}  // namespace pairlink
