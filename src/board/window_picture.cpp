/*
 * Captures a window into the calling thread's buffer and loads the picture from those bytes.
 */
#include "board/window_picture.h"

#include <vector>

namespace pairlink {

void takeWindowPicture(Desktop& desktop, WindowHandle window, Image& picture) {
  thread_local std::vector<std::uint8_t> bytes;
  desktop.captureWindowInto(window, bytes);
  picture.loadBmp(bytes);
}

}  // namespace pairlink
