#include "app/board_reading.h"

#include "app/conversions.h"
#include "texts.h"

namespace pairlink {

namespace {

// Stops at the first pixel that differs, which in a real picture comes soon.
bool isOneColour(const Image& picture) {
  const Colour first = picture.getPixel(0, 0);
  for (std::int32_t y = 0; y < picture.height(); ++y) {
    for (std::int32_t x = 0; x < picture.width(); ++x) {
      if (picture.getPixel(x, y) != first) return false;
    }
  }
  return true;
}

}  // namespace

std::map<TileType, std::int32_t> tileCounts(const Board& board) {
  std::map<TileType, std::int32_t> counts;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const TileType type = board.cell(index).type;
    if (type != 0) ++counts[type];
  }
  return counts;
}

WarningText boardReadingHint(const Image& picture, const Board& board) {
  if (isOneColour(picture)) {
    return {std::string(texts::kHintBlankCapture), std::string(texts::kTipBlankCapture)};
  }
  const std::map<TileType, std::int32_t> counts = tileCounts(board);
  if (counts.empty()) return {std::string(texts::kHintNoTiles), std::string(texts::kTipNoTiles)};
  std::int32_t oddKinds = 0;
  for (const auto& [type, count] : counts) oddKinds += count % 2;
  if (oddKinds == 0) return {};
  // The bar has no room for the number: the tooltip says it.
  return {std::string(texts::kHintOddKinds), std::string(texts::kTipOddKindsBefore) +
                                                 integerToText(oddKinds) +
                                                 std::string(texts::kTipOddKindsAfter)};
}

}  // namespace pairlink
