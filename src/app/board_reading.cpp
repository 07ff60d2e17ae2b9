#include "app/board_reading.h"

#include "app/conversions.h"
#include "texts.h"

namespace pairlink {

std::map<TileType, std::int32_t> tileCounts(const Board& board) {
  std::map<TileType, std::int32_t> counts;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const TileType type = board.cell(index).type;
    if (type > 0) ++counts[type];
  }
  return counts;
}

WarningText boardReadingHint(const Board& board) {
  std::int32_t notSeen = 0;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    notSeen += board.cell(index).type == kNotSeen ? 1 : 0;
  }
  const std::map<TileType, std::int32_t> counts = tileCounts(board);
  if (counts.empty()) {
    if (notSeen > 0) return {};
    return {std::string(texts::kHintNoTiles), std::string(texts::kTipNoTiles)};
  }
  std::int32_t oddKinds = 0;
  for (const auto& [type, count] : counts) oddKinds += count % 2;
  // Each cell not seen may hold the partner of one kind.
  if (oddKinds <= notSeen) return {};
  // The bar has no room for the number: the tooltip says it.
  return {std::string(texts::kHintOddKinds), std::string(texts::kTipOddKindsBefore) +
                                                 integerToText(oddKinds) +
                                                 std::string(texts::kTipOddKindsAfter)};
}

}  // namespace pairlink
