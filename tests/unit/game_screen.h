#pragma once

#include <cstdint>

#include "board/board.h"
#include "input/reference_patches.h"
#include "sim/sim_desktop.h"

namespace pairlink::testing {

// Paints the tile of `pos` in a picture of the game window: a detailed picture,
// different for every `picture` number and far from plain.
void paintTile(SimPicture& window, CellPos pos, std::uint32_t picture);

// Like paintTile, but every pixel one of eight colours at random: the hardest
// kind of picture for the compressor.
void paintNoiseTile(SimPicture& window, CellPos pos, std::uint32_t picture);

// Paints the tile of `pos` in one colour: a blank candidate.
void paintPlainTile(SimPicture& window, CellPos pos, std::uint32_t colour);

// Paints the compared pixels of a reference at its rectangle.
void paintPatch(SimPicture& window, const ReferencePatch& patch);

// The process that owns the game window: not the tool's.
inline constexpr std::uint32_t kGameWindowProcess = 4242;

// Opens the game window, titled as the game titles it, 800 x 600 and black.
WindowHandle openGameWindow(SimDesktop& desktop, Rect rect = {200, 100, 1000, 700});

}  // namespace pairlink::testing
