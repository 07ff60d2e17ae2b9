#pragma once

#include <windows.h>

#include <string>

namespace pairlink::demo {

// The panel as it shows on the screen, twice its size, with numbered
// callouts around it that point at what the guide names by number:
//   1 the title bar          4 the close button         8 秒杀
//   2 the milliseconds box   5 消完后自动停止            9 开始 / 停止
//   3 the slider             6 防止断链                 10 the status bar
//                            7 the number right of the slider
// Saved as a BMP file at `path`. False when the picture could not be made.
bool takePanelPicture(HWND panel, const std::string& path);

}  // namespace pairlink::demo
