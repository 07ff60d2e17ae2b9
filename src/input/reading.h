#pragma once

#include "board/classify.h"
#include "input/game_view.h"

namespace pairlink {

// A reading of the board says of each cell: a tile of some kind, empty, or
// not seen. A cell is seen when the part of the picture its tile is cut from
// showed the game both before and after the picture was taken (GameView):
// what lies under another window or past the screen's edge is no picture of
// the game, whatever its pixels. A picture that failed (pictureFailed) sees
// nothing. A picture is of the board only while the round's two spots show
// a round in progress, as the probes compare them: one that shows no round
// holds no tiles, and while a spot does not show the game no cell is read.
// What a cell not seen showed before is forgotten: it may have changed
// meanwhile. Each returns the board's cells not seen after it, and
// why: as unseenCells says, or pictureFailed when every cell showed but the
// picture failed.

// F4's reading, and the reading while the game's selection is in doubt:
// takes a fresh picture of the game window, as just looked up (0 for none),
// and reads every cell seen afresh, in this picture's numbering.
UnseenCells readBoard(CaptureContext& context, WindowHandle game);
// The same, with the view of the window taken just before (GameView::of).
UnseenCells readBoard(CaptureContext& context, WindowHandle game, const GameView& before);

// A click tick's: the cells not seen that show now are read from a fresh
// picture into the board's numbering; every other cell stays as the board
// has it. No picture is taken while none of them shows.
UnseenCells readCellsNowShown(CaptureContext& context);

}  // namespace pairlink
