#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "input/game_reach.h"
#include "input/mouse_turn.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "solver/pair_step_panel.h"

namespace pairlink {

enum class PairStepOutcome { pairClicked, noPairLeft, clickSkipped };

struct PairStepResult {
  PairStepOutcome outcome = PairStepOutcome::noPairLeft;
  // Why a click was skipped; onGame when none was.
  GameReach skippedFor = GameReach::onGame;
  friend bool operator==(const PairStepResult&, const PairStepResult&) = default;
};

// One tick of the click timer: removes the first connectable pair in scan
// order from the board and clicks its two tiles in the game window. The first
// cell is the earliest that has a connectable partner, and its partner the
// earliest such. Each click goes out only when it may (clickReach, and the
// mouse is the window thread's turn), checked at the moment it is made: when
// either click is skipped the board keeps both tiles and the next tick tries
// again. With no pair left it stops clicking when the panel asks for that,
// and otherwise signals a stall: title "1" and one more in `stallCount`.
PairStepResult pairStep(Board& board, Desktop& desktop, PairStepPanel& panel,
                        WindowHandle gameWindow, const Guarded<Rect>& gameWindowRect,
                        MouseTurn& mouseTurn, std::atomic<std::int32_t>& stallCount);

// The screen point where a cell's tile is clicked, from the game window's
// outer rectangle.
Point clickPointOf(const Rect& gameWindow, CellPos cell);

// Every cell after `first` in scan order that holds `type`, in scan order.
std::vector<CellPos> findCandidates(const Board& board, CellPos first, TileType type);

// Clicks the two tiles 10 ms apart, without dispatching messages in between.
// Each click is at the screen point computed from the game window's rectangle
// as it reads then, and goes out only when it may at that moment; the second
// is left out when the first was. Why a click was left out; onGame when both
// went out.
GameReach clickPair(Desktop& desktop, WindowHandle gameWindow, const Guarded<Rect>& gameWindowRect,
                    MouseTurn& mouseTurn, CellPos first, CellPos second);

}  // namespace pairlink
