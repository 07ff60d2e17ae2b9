#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/status_warnings.h"
#include "board/board.h"
#include "board/image.h"

namespace pairlink {

// Every real board holds each kind of tile an even number of times: tiles are
// dealt in pairs and leave in pairs. A board read otherwise, or a picture of
// one colour, or no tile at all, means the tool did not see the game as it
// expects (display scaling, a picture the system cannot capture, a tile
// selected or covered). Returns what to tell the user then, or nothing for a
// board that reads soundly.
WarningText boardReadingHint(const Image& picture, const Board& board);

// How many cells hold each kind of tile; empty cells are not counted.
std::map<TileType, std::int32_t> tileCounts(const Board& board);

}  // namespace pairlink
