#pragma once

#include "board/image.h"
#include "platform/desktop.h"

namespace pairlink {

// Takes a fresh picture of the window's whole rectangle (of the screen for 0)
// into `picture`, which is left empty when none could be taken. The capture's
// bytes pass through storage kept for the calling thread, and `picture` keeps
// its own: a thread that takes one picture after another reuses the same pages
// instead of having fresh ones faulted in and zeroed for each.
void takeWindowPicture(Desktop& desktop, WindowHandle window, Image& picture);

}  // namespace pairlink
