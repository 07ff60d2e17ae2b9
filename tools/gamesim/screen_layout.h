#pragma once

#include <cstdint>
#include <optional>

#include "board/board.h"
#include "platform/desktop.h"

// Where things sit on the game's screen, in picture coordinates: the origin is
// the top-left corner of the window's whole rectangle, frame and caption
// included, so that a capture of the window sees them exactly here.
namespace pairlink::gamesim {

struct PixelRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;

  bool contains(Point p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr std::int32_t kTileWidth = 26;
inline constexpr std::int32_t kTileHeight = 30;
inline constexpr std::int32_t kColumnPitch = 31;
inline constexpr std::int32_t kRowPitch = 35;

// The tile of cell (c, r): 26 x 30 pixels at (31(c - 1) + 14, 35(r - 1) + 185).
constexpr PixelRect tileRect(CellPos cell) {
  return {kColumnPitch * (cell.column - 1) + 14, kRowPitch * (cell.row - 1) + 185, kTileWidth,
          kTileHeight};
}

// From the first tile's top-left corner to the last tile's bottom-right one.
inline constexpr PixelRect kBoardArea{
    tileRect({1, 1}).x, tileRect({1, 1}).y,
    tileRect({Board::kColumns, Board::kRows}).x + kTileWidth - tileRect({1, 1}).x,
    tileRect({Board::kColumns, Board::kRows}).y + kTileHeight - tileRect({1, 1}).y};

// The cell whose tile contains the point; none for the gaps between tiles and
// everything off the grid.
std::optional<CellPos> cellAt(Point picturePoint);

// Both hold the client points that the tool clicks, (647, 563) and
// (652, 199), for any usual frame: client point + frame offset lands inside
// for offsets from (0, 0) up to about (30, 40). The ready button also holds
// the first ready reference's rectangle, drawn over it.
inline constexpr PixelRect kReadyButton{610, 550, 80, 60};
inline constexpr PixelRect kReshuffleSpot{636, 196, 52, 84};

// The window the game opens when no rectangle is asked for: the size of the
// picture the layout needs, clear of the top-left corner of the screen.
inline constexpr std::int32_t kDefaultLeft = 324;
inline constexpr std::int32_t kDefaultTop = 64;
inline constexpr std::int32_t kDefaultWidth = 700;
inline constexpr std::int32_t kDefaultHeight = 640;

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kBackgroundColour = 0x284058;  // gaps and empty cells
inline constexpr std::uint32_t kSelectionColour = 0xF8E030;   // the ring in the gaps
inline constexpr std::uint32_t kReadyButtonColour = 0xB03028;
inline constexpr std::uint32_t kReadyBannerColour = 0x1060A0;
inline constexpr std::uint32_t kTimeBarColour = 0xA08800;
inline constexpr std::uint32_t kReshuffleColour = 0x40A048;
inline constexpr std::uint32_t kRoundOverColour = 0x806090;

// Decorations behind the reference pictures.
inline constexpr PixelRect kReadyBanner{300, 55, 100, 30};
inline constexpr PixelRect kTimeBar{420, 572, 170, 15};
inline constexpr PixelRect kRoundOverPlate{200, 300, 300, 60};

}  // namespace pairlink::gamesim
