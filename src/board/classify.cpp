#include "board/classify.h"

#include <algorithm>

#include "board/window_picture.h"
#include "texts.h"

namespace pairlink {

void captureGameWindow(CaptureContext& context) {
  captureGameWindow(context, context.desktop.findWindowByTitle(texts::kGameWindowTitle));
}

void captureGameWindow(CaptureContext& context, WindowHandle window) {
  context.gameWindow.store(window);
  takeWindowPicture(context.desktop, window, context.captureImage);
  context.board.resetTileTypes();
  // Empty cells look different on another screen of the game: each picture's
  // own first blank tile is its picture of an empty cell.
  context.board.setBlankFingerprint({});
}

void classifyBoard(CaptureContext& context) { classifyBoard(context, CellSet{}); }

namespace {

// Reads one cell of the picture: the picture of an empty cell, or a tile
// typed as the memo has it.
void readCell(CaptureContext& context, CellPos cell, ClassificationMemo& memo) {
  Board& board = context.board;
  const std::int32_t index = Board::linearIndex(cell);
  const TileFingerprint fingerprint = cutTile(context, cell, memo);
  if (fingerprint == board.blankFingerprint()) {
    board.setType(index, 0);
    board.setFingerprint(index, fingerprint);
  } else {
    assignTileType(board, index, fingerprint, memo);
  }
}

}  // namespace

void classifyBoard(CaptureContext& context, const CellSet& unseen) {
  Board& board = context.board;
  ClassificationMemo memo;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    if (!unseen.contains(cell)) {
      readCell(context, cell, memo);
      continue;
    }
    // What the cell showed before may have changed unseen.
    board.setType(index, kNotSeen);
    board.setFingerprint(index, {});
  }
}

void classifyCells(CaptureContext& context, const CellSet& cells) {
  Board& board = context.board;
  ClassificationMemo memo;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    if (!cells.contains(cell) && board.isTile(cell) &&
        !memo.typeOf(board.cell(index).fingerprint)) {
      memo.remember(board, index);
    }
  }
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    if (cells.contains(cell)) readCell(context, cell, memo);
  }
}

bool pictureFailed(const Image& picture) {
  const Point last = tileOrigin({Board::kColumns, Board::kRows});
  if (picture.width() < last.x + kTileWidth || picture.height() < last.y + kTileHeight) {
    return true;
  }
  return picture.isOneColour();
}

TileFingerprint cutTile(CaptureContext& context, CellPos pos, ClassificationMemo& memo) {
  const Image& capture = context.captureImage;
  Image tile;
  TileFingerprint fingerprint;
  // An empty capture has depth -1, so create fails and the fingerprint stays empty.
  if (tile.create(kTileWidth, kTileHeight, capture.depth())) {
    // Only the part of the tile inside the capture is copied; the rest stays
    // black, as pixels outside a picture read.
    const Point origin = tileOrigin(pos);
    const std::int32_t left = std::max(origin.x, 0);
    const std::int32_t top = std::max(origin.y, 0);
    // Cell (19, 11) starts at x = 572 and ends at 598; in a capture 590 wide, 18 of its 26 columns
    // are copied.
    const std::int32_t right = std::min(origin.x + kTileWidth, capture.width());
    const std::int32_t bottom = std::min(origin.y + kTileHeight, capture.height());
    if (left < right && top < bottom) {
      capture.copyRect(left, top, right - left, bottom - top, tile, left - origin.x,
                       top - origin.y);
    }
    fingerprint = tile.exportBmp();
  }
  Board& board = context.board;
  // A reference already found ends the search, which spares compressing later tiles.
  if (board.blankFingerprint().empty() && memo.isBlankCandidate(fingerprint, kBlankThreshold)) {
    board.setBlankFingerprint(fingerprint);
  }
  return fingerprint;
}

void assignTileType(Board& board, std::int32_t index, const TileFingerprint& fingerprint,
                    ClassificationMemo& memo) {
  const std::optional<TileType> earlier = memo.typeOf(fingerprint);
  board.setType(index, earlier ? *earlier : board.takeNextTileType());
  board.setFingerprint(index, fingerprint);
  // The memo reads picture and type back from the board, so both are set first.
  if (!earlier) memo.remember(board, index);
}

}  // namespace pairlink
