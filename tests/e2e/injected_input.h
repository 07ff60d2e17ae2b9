#pragma once

#include <windows.h>

#include "injected_keys.h"

namespace pairlink::e2e {

// Where the pointer waits while a simulator's window appears: the screen's
// top-left corner, which no test window covers.
inline constexpr POINT kParkedCursor{0, 0};

// The extra information of every mouse event the driver injects, so that the
// click recorder tells the driver's own clicks from the tool's.
inline constexpr ULONG_PTR kDriverMark = 0x5044524C;

// Moves the pointer to kParkedCursor. Under Wine a window that appears under
// the pointer learns so from X, with the pointer's place at that moment, and
// moves Wine's cursor there whenever it gets round to it: if that falls
// between a click's SetCursorPos and its button press, the press lands where
// the pointer was before. With the pointer elsewhere, the window hears only of
// the moves made for the clicks themselves.
void parkCursor();

// A left click the way the tool clicks a tile: the cursor to the screen point,
// then the button down and up at once.
void clickAt(POINT screen);

// A left click the way the tool clicks the ready button and the reshuffle
// point: the cursor to the screen point, the button held 50 ms.
void clickHeldAt(POINT screen);

using outside::pressF4;

}  // namespace pairlink::e2e
