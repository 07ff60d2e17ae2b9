#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "solver/pair_step_panel.h"

namespace pairlink {

// One tick of the click timer: removes the first connectable pair in scan
// order from the board and clicks its two tiles in the game window. The first
// cell is the earliest that has a connectable partner, and its partner the
// earliest such. With no pair left it stops clicking when the panel asks for
// that, and otherwise signals a stall: title "1" and one more in `stallCount`.
void pairStep(Board& board, Desktop& desktop, PairStepPanel& panel,
              const Guarded<Rect>& gameWindowRect, std::atomic<std::int32_t>& stallCount);

// Every cell after `first` in scan order that holds `type`, in scan order.
std::vector<CellPos> findCandidates(const Board& board, CellPos first, TileType type);

// Clicks the two tiles 10 ms apart, without dispatching messages in between, at
// screen points computed from the game window's rectangle as it reads at each
// click.
void clickPair(Desktop& desktop, const Guarded<Rect>& gameWindowRect, CellPos first,
               CellPos second);

}  // namespace pairlink
