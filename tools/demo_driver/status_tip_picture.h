#pragma once

#include <windows.h>

#include <string>

#include "screen_frames.h"

namespace pairlink::demo {

// A plain white window over the whole game for as long as it lives.
class GameCover {
 public:
  explicit GameCover(HWND game);
  ~GameCover();
  GameCover(const GameCover&) = delete;
  GameCover& operator=(const GameCover&) = delete;

 private:
  HWND window_ = nullptr;
};

// The panel with a warning in its status bar and the bar's tooltip open. F4,
// pressed while a GameCover lies over the game, sees none of the game's
// cells, which the bar says, and starts clicking, which waits for the cells
// to show; then the pointer rests on the bar until its tooltip shows. Takes the screen as
// `name`.bmp and writes beside it `name`.crop, the part that holds the panel
// and the tooltip as ImageMagick's -crop reads it. False when F4 was not
// handled or the tooltip did not show. Clicking goes on: the cover is to stay
// until the panel has closed.
bool takeStatusTipPicture(DWORD pairlinkId, HWND panel, ScreenFrames& frames,
                          const std::string& name);

}  // namespace pairlink::demo
