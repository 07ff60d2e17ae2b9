#pragma once

#include <atomic>
#include <cstdint>

#include "board/board.h"
#include "board/cell_set.h"
#include "board/classification_memo.h"
#include "board/image.h"
#include "platform/desktop.h"

namespace pairlink {

// What a capture and a classification work on, all owned elsewhere.
struct CaptureContext {
  Desktop& desktop;
  Board& board;
  Image& captureImage;
  // Shared with the game probes, which look the window up too.
  std::atomic<WindowHandle>& gameWindow;
};

// The tile grid, in picture coordinates of the game window's whole rectangle.
inline constexpr std::int32_t kTileWidth = 26;
inline constexpr std::int32_t kTileHeight = 30;
constexpr Point tileOrigin(CellPos pos) {
  return {31 * (pos.column - 1) + 14, 35 * (pos.row - 1) + 185};
}
// A tile that compresses below this many bytes is plain enough to be an empty cell.
inline constexpr std::int64_t kBlankThreshold = 80;

// Looks the game window up by its title and takes the picture of its whole
// rectangle (of the screen when there is none) into captureImage; restarts the
// type numbering and forgets the picture of an empty cell.
void captureGameWindow(CaptureContext& context);
// The same for a window already looked up, 0 for the screen.
void captureGameWindow(CaptureContext& context, WindowHandle window);

// Gives every cell, in scan order, the type of its tile in captureImage: 0 for
// the picture of an empty cell, else the number of its class of identical
// pictures, numbered in order of first appearance.
void classifyBoard(CaptureContext& context);
// The same for the cells outside `unseen` alone, whose picture shows the game;
// the cells of `unseen` become not seen.
void classifyBoard(CaptureContext& context, const CellSet& unseen);
// Reads the cells of `cells` alone from captureImage into the board's own
// numbering: a tile with the picture of a tile already on the board takes its
// type, any other a new one. Every other cell stays as it is.
void classifyCells(CaptureContext& context, const CellSet& cells);

// Whether a picture cannot be a reading of the board: empty, too small to
// hold the board, or all one colour (a capture that failed, a locked screen).
bool pictureFailed(const Image& picture);

// The BMP bytes of a cell's tile, pixels outside the capture black. The first
// blank candidate met since the capture becomes the blank reference; a
// classification without a capture before it keeps the one it has.
TileFingerprint cutTile(CaptureContext& context, CellPos pos, ClassificationMemo& memo);

// Gives the cell at `index` the type of the first earlier cell of this
// classification with the same picture, or the next new type.
void assignTileType(Board& board, std::int32_t index, const TileFingerprint& fingerprint,
                    ClassificationMemo& memo);

}  // namespace pairlink
