#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pairlink {

// What the status bar's second panel warns of, the most important first: a
// game running as administrator drops every click, a taken F4 leaves the user
// without the hotkey, a hidden game or the user's own use of the mouse pauses
// clicking, and a board that reads wrong suggests the screen is not what the
// tool expects.
enum class StatusWarning {
  gameElevated,
  hotkeyTaken,
  gameMinimized,
  gameOffScreen,
  gameCovered,
  mouseButtonHeld,
  boardUnreadable,
};

// The warnings that hold now. No warning hides another: the status line shows
// them all, the most important first, and the panel's own text when none holds.
class StatusWarnings {
 public:
  // An empty text clears the warning.
  void set(StatusWarning warning, std::string_view text);
  std::string line() const;

 private:
  std::array<std::string, 7> texts_;
};

}  // namespace pairlink
