#pragma once

#include "board/image.h"
#include "platform/desktop.h"

namespace pairlink {

// Takes a fresh picture of the window's whole rectangle (of the screen for 0)
// into `picture`, which is left empty when none could be taken. The capture is
// written into the storage of the picture it replaces, so that one picture
// after another reuses the same pages instead of having fresh ones faulted in
// and zeroed for each, and no second copy of it is held; storage larger than
// the new picture needs is given back.
void takeWindowPicture(Desktop& desktop, WindowHandle window, Image& picture);

}  // namespace pairlink
