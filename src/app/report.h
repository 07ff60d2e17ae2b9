#pragma once

#include <string>
#include <vector>

#include "board/image.h"
#include "platform/desktop.h"

namespace pairlink {

// What a user can send us when the tool does not work on their machine: what
// the system, the game and the tool look like from here, one fact a line, in
// Chinese with its English key beside it ("version / 版本: 1.0.0"). The text
// names nothing of the user's beyond the process name the tool looks for.
struct Report {
  // UTF-8, without line ends.
  std::vector<std::string> lines;
  // What the picture is: its size, and where it shows something other than
  // the game. They follow `lines` only when the picture lies beside them.
  std::vector<std::string> pictureLines;
  // The game window's picture, as F4 would classify it, with whatever covers
  // the game there. Empty without a game window.
  Image capture;
};

// Asks the desktop now. F4 is registered and released at once, to see whether
// another program holds it; nothing is clicked or pressed.
Report makeReport(Desktop& desktop);

}  // namespace pairlink
