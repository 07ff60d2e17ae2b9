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

// The tile and the selection ring around it.
PixelRect withRing(CellPos cell) {
  const PixelRect t = tileRect(cell);
  return {t.x - 2, t.y - 2, t.width + 4, t.height + 4};
}

// A ring two pixels wide in the gaps around the tile: the tile's own pixels
// stay as they are, so a capture taken mid-selection still classifies it.
void drawSelection(Canvas& canvas, CellPos cell) {
  const PixelRect t = tileRect(cell);
  // The top and bottom bars include the corners, the side bars do not. For cell (1, 1), whose tile
  // starts at (14, 185), the ring covers x 12 to 41 and y 183 to 216.
  canvas.fill({t.x - 2, t.y - 2, t.width + 4, 2}, kSelectionColour);
  canvas.fill({t.x - 2, t.y + t.height, t.width + 4, 2}, kSelectionColour);
  canvas.fill({t.x - 2, t.y, 2, t.height}, kSelectionColour);
  canvas.fill({t.x + t.width, t.y, 2, t.height}, kSelectionColour);
}

void drawReadyScreen(Canvas& canvas) {
  // Each plate must come before its reference, which lies inside it and would otherwise be painted
  // over.
  canvas.fill(kReadyBanner, kReadyBannerColour);
  drawReference(canvas, kReadyReference2);
  canvas.fill(kReadyButton, kReadyButtonColour);
  drawReference(canvas, kReadyReference1);
}

void drawRound(const Game& game, Canvas& canvas) {
  const Board& board = game.board();
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const TileType kind = board.cell(index).type;
    const CellPos cell = Board::positionOf(index);
    if (kind != 0 && canvas.shows(tileRect(cell))) drawTile(canvas, cell, kind);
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
  // This has to precede the switch, because the round-over plate lies inside the board's area.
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

namespace {

ScreenPainter::Shown shownBy(const Game& game) {
  ScreenPainter::Shown shown{game.screen(), {}, game.selection()};
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    shown.tiles[index - 1] = game.board().cell(index).type;
  }
  return shown;
}

// Every part that renderScreen draws over the background for the screen.
void addDrawnParts(const ScreenPainter::Shown& shown, std::vector<PixelRect>& parts) {
  switch (shown.screen) {
    case Screen::Ready:
      parts.insert(parts.end(), {kReadyBanner, kReadyReference2.drawn(), kReadyButton,
                                 kReadyReference1.drawn()});
      break;
    case Screen::Round:
      for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
        const CellPos cell = Board::positionOf(index);
        if (shown.tiles[index - 1] != 0 || cell == shown.selection) parts.push_back(withRing(cell));
      }
      parts.insert(parts.end(),
                   {kTimeBar, kRoundReference1.drawn(), kRoundReference2.drawn(), kReshuffleSpot});
      break;
    case Screen::RoundOver:
      parts.push_back(kRoundOverPlate);
      break;
  }
}

std::int64_t areaOf(const std::vector<PixelRect>& parts) {
  std::int64_t area = 0;
  for (const PixelRect& part : parts) area += std::int64_t{part.width} * part.height;
  return area;
}

}  // namespace

std::vector<PixelRect> ScreenPainter::paint(const Game& game) {
  const PixelRect whole{0, 0, canvas_.width(), canvas_.height()};
  const Shown now = shownBy(game);
  std::vector<PixelRect> parts;
  if (!shown_) {
    parts.push_back(whole);
  } else if (shown_->screen != now.screen) {
    addDrawnParts(*shown_, parts);
    addDrawnParts(now, parts);
  } else if (now.screen == Screen::Round) {
    // The ready and round-over screens show nothing of the board or the
    // selection: only a round changes within its screen.
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      const CellPos cell = Board::positionOf(index);
      const bool selectionMoved = now.selection != shown_->selection &&
                                  (cell == now.selection || cell == shown_->selection);
      if (now.tiles[index - 1] != shown_->tiles[index - 1] || selectionMoved) {
        parts.push_back(withRing(cell));
      }
    }
  }
  // Parts that cover much of the window, as a reshuffle's or a full board's
  // do, are drawn quicker as one.
  if (areaOf(parts) > areaOf({whole}) / 4) parts = {whole};
  for (PixelRect& part : parts) {
    canvas_.setClip(part);
    part = canvas_.clip();
    renderScreen(game, canvas_);
  }
  canvas_.setClip(whole);
  shown_ = now;
  return parts;
}

}  // namespace pairlink::gamesim
