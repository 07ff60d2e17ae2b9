/*
 * Renders the screen into a temporary canvas of the simulator's default size, then copies it pixel
 * by pixel into the window's picture.
 */
#include "simulated_game.h"

#include "board/image.h"
#include "canvas.h"
#include "screen_layout.h"
#include "screen_render.h"

namespace pairlink::testing {

void showGameScreen(SimDesktop& desktop, WindowHandle window, const gamesim::Game& game) {
  gamesim::Canvas canvas(gamesim::kDefaultWidth, gamesim::kDefaultHeight);
  gamesim::renderScreen(game, canvas);
  SimPicture& picture = desktop.window(window).picture;
  for (std::int32_t y = 0; y < canvas.height(); ++y) {
    for (std::int32_t x = 0; x < canvas.width(); ++x) {
      const std::uint32_t rgb = canvas.rgbAt(x, y);
      // Each cast keeps only the low byte of its shifted value: 0x123456 gives 0x12, 0x34 and
      // 0x56.
      picture.set(x, y,
                  colourOf(static_cast<std::uint8_t>(rgb >> 16),
                           static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)));
    }
  }
}

}  // namespace pairlink::testing
