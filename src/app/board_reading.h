#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/status_warnings.h"
#include "board/board.h"

namespace pairlink {

// Every real board holds each kind of tile an even number of times: tiles are
// dealt in pairs and leave in pairs. A board whose cells, all seen, hold no
// tile, or more kinds an odd number of times than cells not seen could
// explain, means the tool did not see the game as it expects (display
// scaling, a tile selected). Returns what to tell the user then, or nothing
// for a board that reads soundly.
WarningText boardReadingHint(const Board& board);

// How many cells hold each kind of tile; empty cells and cells not seen are
// not counted.
std::map<TileType, std::int32_t> tileCounts(const Board& board);

}  // namespace pairlink
