#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "board/cell_set.h"
#include "input/game_reach.h"
#include "input/mouse_turn.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "solver/game_selection.h"
#include "solver/pair_step_panel.h"

namespace pairlink {

enum class PairStepOutcome {
  // A pair went out whole, or the second click of a pair begun earlier did.
  pairClicked,
  // With the game's selection in doubt, the first click of a pair went out
  // alone: a reading shows what it did before the second.
  firstClicked,
  noPairLeft,
  // A click may not go out now: skippedFor says why.
  clickSkipped,
  // Another press of the program's own holds the mouse: no click was tried.
  mouseTurnTaken,
  // A press of ours went in since the board was last known (for a second
  // click: since the first), so the game may have dealt anew or changed its
  // selection. No click was made; the next tick reads the board first.
  selectionLost,
};

struct PairStepResult {
  PairStepOutcome outcome = PairStepOutcome::noPairLeft;
  // Why a click was skipped; onGame when none was.
  GameReach skippedFor = GameReach::onGame;
  // The pair clicked.
  std::optional<ClickedPair> pair;

  static PairStepResult of(PairStepOutcome outcome) { return {outcome, GameReach::onGame, {}}; }
  static PairStepResult skipped(GameReach reach) {
    return {PairStepOutcome::clickSkipped, reach, {}};
  }
  static PairStepResult clicked(const ClickedPair& pair) {
    return {PairStepOutcome::pairClicked, GameReach::onGame, pair};
  }
  friend bool operator==(const PairStepResult&, const PairStepResult&) = default;
};

// Where the clicks go: the game window and its outer rectangle as last read,
// with the mouse shared with the program's other presses.
struct ClickTarget {
  Desktop& desktop;
  WindowHandle gameWindow;
  const Guarded<Rect>& gameWindowRect;
  MouseTurn& mouseTurn;
};

// One tick of the click timer. With the game's selection nothing (or in
// doubt), removes the first connectable pair in scan order from the board
// and clicks its two tiles in the game window. The first cell is the earliest
// that has a connectable partner, and its partner the earliest such. Each
// click goes out only when it may (clickReach, and the mouse is the window
// thread's turn), checked at the moment it is made. A pair whose first click
// is skipped is not begun. One whose second click is skipped stays on the
// board and is finished by a later tick with the second click alone, unless
// the user was seen pressing a button or a press of the program's own went in
// meanwhile: `selection` says what follows. With the selection in doubt the
// first click goes out alone, and the second only once a reading has shown
// what the first did. A cell the board holds as not
// seen is no tile and blocks every path; while the board has such cells, a
// tick that finds no pair is skipped for `whyNotSeen`, why they do not show
// now. With every cell seen and no pair left it stops
// clicking when the panel asks for that, and otherwise signals a stall:
// title "1" and one more in `stallCount`.
PairStepResult pairStep(Board& board, PairStepPanel& panel, const ClickTarget& target,
                        GameSelection& selection, std::atomic<std::int32_t>& stallCount,
                        GameReach whyNotSeen = GameReach::covered);

// Before a click tick reads the board: when MouseTurn's count of presses
// moved since `selection` last knew it, a ready or reshuffle press of the
// program's own went in, and every cell of the board is forgotten until a
// reading sees it again.
void notePressesMade(Board& board, GameSelection& selection, std::uint32_t pressesMade);

// The screen point where a cell's tile is clicked, from the game window's
// outer rectangle.
Point clickPointOf(const Rect& gameWindow, CellPos cell);

// Every cell after `first` in scan order that holds `type`, in scan order.
std::vector<CellPos> findCandidates(const Board& board, CellPos first, TileType type);

}  // namespace pairlink
