#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "solver/pair_step_panel.h"

namespace pairlink {

enum class PairStepOutcome { pairClicked, noPairLeft, gameCovered, gameMinimized };

// One tick of the click timer: removes the first connectable pair in scan
// order from the board and clicks its two tiles in the game window. The first
// cell is the earliest that has a connectable partner, and its partner the
// earliest such. When either tile's point is not on the game window (covered,
// or the game minimized) nothing is clicked and nothing changes: the next tick
// tries again. With no pair left it stops clicking when the panel asks for
// that, and otherwise signals a stall: title "1" and one more in `stallCount`.
PairStepOutcome pairStep(Board& board, Desktop& desktop, PairStepPanel& panel,
                         WindowHandle gameWindow, const Guarded<Rect>& gameWindowRect,
                         std::atomic<std::int32_t>& stallCount);

// The screen point where a cell's tile is clicked, from the game window's
// outer rectangle.
Point clickPointOf(const Rect& gameWindow, CellPos cell);

// Every cell after `first` in scan order that holds `type`, in scan order.
std::vector<CellPos> findCandidates(const Board& board, CellPos first, TileType type);

// Clicks the two tiles 10 ms apart, without dispatching messages in between, at
// screen points computed from the game window's rectangle as it reads at each
// click.
void clickPair(Desktop& desktop, const Guarded<Rect>& gameWindowRect, CellPos first,
               CellPos second);

}  // namespace pairlink
