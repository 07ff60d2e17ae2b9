/*
 * Recycles a picture's storage through a capture; the old picture is given up first.
 */
#include "board/window_picture.h"

namespace pairlink {

void takeWindowPicture(Desktop& desktop, WindowHandle window, Image& picture) {
  ByteString bytes = picture.takeStorage();
  desktop.captureWindowInto(window, bytes);
  picture.loadBmp(std::move(bytes));
}

}  // namespace pairlink
