#include "screen_render.h"

#include <map>
#include <mutex>

#include "screen_references.h"
#include "tile_art.h"

namespace pairlink::gamesim {

namespace {

// The whole picture, its last column and row that are never compared included.
void drawReference(Canvas& canvas, const ScreenReference& reference) {
  canvas.draw(reference.drawn(), reference.rgb);
}

// Each kind's picture is made once: making it costs far more than drawing it.
const TileArt& artOf(TileType kind) {
  static std::mutex mutex;
  static std::map<TileType, TileArt> made;
  const std::lock_guard lock(mutex);
  const auto [art, fresh] = made.try_emplace(kind);
  if (fresh) art->second = tileArt(kind);
  return art->second;
}

void drawTile(Canvas& canvas, CellPos cell, TileType kind) {
  canvas.draw(tileRect(cell), artOf(kind).pixels);
}

// A ring two pixels wide in the gaps around the tile: the tile's own pixels
// stay as they are, so a capture taken mid-selection still classifies it.
void drawSelection(Canvas& canvas, CellPos cell) {
  const PixelRect t = tileRect(cell);
  canvas.fill({t.x - 2, t.y - 2, t.width + 4, 2}, kSelectionColour);
  canvas.fill({t.x - 2, t.y + t.height, t.width + 4, 2}, kSelectionColour);
  canvas.fill({t.x - 2, t.y, 2, t.height}, kSelectionColour);
  canvas.fill({t.x + t.width, t.y, 2, t.height}, kSelectionColour);
}

void drawReadyScreen(Canvas& canvas) {
  canvas.fill(kReadyBanner, kReadyBannerColour);
  drawReference(canvas, kReadyReference2);
  canvas.fill(kReadyButton, kReadyButtonColour);
  drawReference(canvas, kReadyReference1);
}

void drawRound(const Game& game, Canvas& canvas) {
  const Board& board = game.board();
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const TileType kind = board.cell(index).type;
    if (kind != 0) drawTile(canvas, Board::positionOf(index), kind);
  }
  if (game.selection()) drawSelection(canvas, *game.selection());
  canvas.fill(kTimeBar, kTimeBarColour);
  drawReference(canvas, kRoundReference1);
  drawReference(canvas, kRoundReference2);
  canvas.fill(kReshuffleSpot, kReshuffleColour);
}

}  // namespace

void renderScreen(const Game& game, Canvas& canvas,
                  std::optional<std::uint32_t> betweenRoundsColour) {
  canvas.fill({0, 0, canvas.width(), canvas.height()}, kBackgroundColour);
  if (betweenRoundsColour && game.screen() != Screen::Round) {
    canvas.fill(kBoardArea, *betweenRoundsColour);
  }
  switch (game.screen()) {
    case Screen::Ready:
      drawReadyScreen(canvas);
      break;
    case Screen::Round:
      drawRound(game, canvas);
      break;
    case Screen::RoundOver:
      canvas.fill(kRoundOverPlate, kRoundOverColour);
      break;
  }
}

}  // namespace pairlink::gamesim
