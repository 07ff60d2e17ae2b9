#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "board/board.h"
#include "sim_log.h"

namespace pairlink::e2e {

// What the simulator's log tells of the play from a line on.
struct Play {
  std::vector<PressLine> presses;
  // "C,R C,R" for each pair the game removed, in order.
  std::vector<std::string> removals;
  int reshuffles = 0;
  bool over = false;
};
Play playSince(const SimLog& log, std::size_t from);

// Waits until `count` pairs have been removed since line `from`.
bool waitForRemovals(const SimLog& log, std::size_t from, std::size_t count, DWORD limitMs);

struct CellPair {
  CellPos first, second;
};
std::string removalText(const CellPair& pair);

}  // namespace pairlink::e2e
