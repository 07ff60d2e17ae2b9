/*
 * Finds the cell under a picture point by dividing by the pitch, then testing that cell's tile
 * rectangle.
 */
#include "screen_layout.h"

namespace pairlink::gamesim {

std::optional<CellPos> cellAt(Point picturePoint) {
  const CellPos first{1, 1};
  const PixelRect origin = tileRect(first);
  const std::int32_t dx = picturePoint.x - origin.x;
  const std::int32_t dy = picturePoint.y - origin.y;
  // Without this, dx = -31 would give column 0, whose computed rectangle does hold the point.
  if (dx < 0 || dy < 0) return std::nullopt;
  const CellPos cell{dx / kColumnPitch + 1, dy / kRowPitch + 1};
  if (cell.column > Board::kColumns || cell.row > Board::kRows) return std::nullopt;
  if (!tileRect(cell).contains(picturePoint)) return std::nullopt;
  return cell;
}

}  // namespace pairlink::gamesim
