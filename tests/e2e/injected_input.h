#pragma once

#include <windows.h>

namespace pairlink::e2e {

// A left click the way the tool clicks a tile: the cursor to the screen point,
// then the button down and up at once.
void clickAt(POINT screen);

// A left click the way the tool clicks the ready button and the reshuffle
// point: the cursor to the screen point, the button held 50 ms.
void clickHeldAt(POINT screen);

}  // namespace pairlink::e2e
