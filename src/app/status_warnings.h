#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pairlink {

// What the status bar's second panel warns of, the most important first: a
// game running as administrator drops every click, a taken F4 leaves the user
// without the hotkey, a hidden game or the user's own use of the mouse pauses
// clicking, and a board that reads wrong suggests the screen is not what the
// tool expects; so does a picture of the game that failed, but that pauses
// clicking.
enum class StatusWarning {
  gameElevated,
  hotkeyTaken,
  gameMinimized,
  gameOffScreen,
  gameCovered,
  mouseButtonHeld,
  pictureFailed,
  boardUnreadable,
};

inline constexpr std::size_t kStatusWarningCount = 8;

// A warning in its two forms: the few words that fit the status bar, and the
// whole of it with what to do, for the bar's tooltip. An empty brief form
// means the warning does not hold.
struct WarningText {
  std::string brief;
  std::string full;
  friend bool operator==(const WarningText&, const WarningText&) = default;
};

// A warning told in brief as `brief`, in full with the words that go with its
// kind; nothing for an empty `brief`. The board's hint has no words of its
// own: its reader gives both forms, or else it is told in full as in brief.
WarningText warningText(StatusWarning warning, std::string_view brief);

// The warnings that hold now. The status bar has room for one: it shows the
// most important with the number of the others after it, and the tooltip
// tells every one in full.
class StatusWarnings {
 public:
  // False when the warning already read so: nothing changed.
  bool set(StatusWarning warning, WarningText text);
  // The most important warning's brief form, followed by " +N" when N more
  // hold; the contact line when none does.
  std::string line() const;
  // The full form of every warning that holds, the most important first, one
  // per line; with none, the contact line and where the guide is.
  std::string tip() const;

 private:
  std::array<WarningText, kStatusWarningCount> texts_;
};

}  // namespace pairlink
