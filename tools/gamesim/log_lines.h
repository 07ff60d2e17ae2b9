#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "game.h"
#include "platform/desktop.h"

// The lines of the game's log, one fact per line:
//   start window=L,T,R,B frame=X,Y     the outer rectangle and the client origin in it
//   press screen=X,Y window=X,Y cell=C,R tick=T us=U   (cell=none off the tiles;
//       T the tick count, U a microsecond clock fine enough to time clicks by)
//   screen ready | screen round | screen over
//   select C,R | unselect | remove C,R C,R | reshuffle
//   board, then the 11 lines of the board as a board file holds them
//   exit
namespace pairlink::gamesim {

std::string startLine(Rect window, Point frameOffset);
std::string pressLine(Point screenPoint, Point windowPoint, std::optional<CellPos> cell,
                      std::uint32_t tick, std::uint64_t microseconds);
// The lines of one event; a dealt board is written out whole.
std::vector<std::string> eventLines(const GameEvent& event, const Board& board);
std::vector<std::string> boardBlock(const Board& board);
inline constexpr const char* kExitLine = "exit";

}  // namespace pairlink::gamesim
