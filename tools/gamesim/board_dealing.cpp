#include "board_dealing.h"

#include <optional>

#include "border_lane_path.h"

namespace pairlink::gamesim {

namespace {

using Pairs = std::vector<std::pair<CellPos, CellPos>>;

std::vector<CellPos> occupiedCells(const Board& board) {
  std::vector<CellPos> cells;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    if (board.cell(index).type != 0) cells.push_back(Board::positionOf(index));
  }
  return cells;
}

// Whether a path exists depends on which cells are occupied, not on the kinds.
// So the occupied cells are paired off first, each pair joinable once the pairs
// before it are gone; handing each pair one kind then gives a clearable board.
std::optional<Pairs> pairOff(Board occupancy, Random& random) {
  Pairs pairs;
  for (std::vector<CellPos> left = occupiedCells(occupancy); !left.empty();
       left = occupiedCells(occupancy)) {
    random.shuffle(left);
    bool paired = false;
    for (const CellPos a : left) {
      const std::vector<CellPos> partners = joinableTiles(occupancy, a);
      if (partners.empty()) continue;
      const CellPos b = partners[random.below(partners.size())];
      pairs.emplace_back(a, b);
      occupancy.clear(a);
      occupancy.clear(b);
      paired = true;
      break;
    }
    if (!paired) return std::nullopt;
  }
  return pairs;
}

}  // namespace

Deal dealBoard(Random& random, std::int32_t tiles, std::int32_t kinds) {
  for (;;) {
    std::vector<std::int32_t> indexes;
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) indexes.push_back(index);
    random.shuffle(indexes);
    Board occupancy;
    for (std::int32_t i = 0; i < tiles; ++i)
      occupancy.setType(indexes[static_cast<std::size_t>(i)], 1);

    // A layout that strands tiles is dropped and another one drawn.
    std::optional<Pairs> pairs = pairOff(occupancy, random);
    if (!pairs) continue;

    std::vector<TileType> pairKinds;
    for (std::size_t i = 0; i < pairs->size(); ++i) {
      pairKinds.push_back(static_cast<TileType>(i % static_cast<std::size_t>(kinds)) + 1);
    }
    random.shuffle(pairKinds);
    Deal deal;
    for (std::size_t i = 0; i < pairs->size(); ++i) {
      deal.board.setType((*pairs)[i].first, pairKinds[i]);
      deal.board.setType((*pairs)[i].second, pairKinds[i]);
    }
    deal.clearingOrder = std::move(*pairs);
    return deal;
  }
}

}  // namespace pairlink::gamesim
