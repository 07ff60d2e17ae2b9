#pragma once

#include "game.h"
#include "sim/sim_desktop.h"

namespace pairlink::testing {

// Paints into the window what the game simulator draws for the game's current
// screen, from the window's top-left corner.
void showGameScreen(SimDesktop& desktop, WindowHandle window, const gamesim::Game& game);

}  // namespace pairlink::testing
