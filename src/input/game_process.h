#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/desktop.h"
#include "platform/guarded.h"

namespace pairlink {

// Id of the first process in snapshot order whose executable name equals
// `name`; 0 when there is none, nothing when no snapshot could be taken.
// Without `caseSensitive` only the ASCII letters A-Z are folded: a GBK lead
// byte (0x80 or more) passes itself and the byte after it unchanged.
std::optional<std::uint32_t> lookUpProcessByName(Desktop& desktop, std::string_view name,
                                                 bool caseSensitive = false);

// The same, with 0 when no snapshot could be taken.
std::uint32_t findProcessByName(Desktop& desktop, std::string_view name,
                                bool caseSensitive = false);

// One process for the whole of its life. The system hands a process's id to
// another once it has ended, but never with the same start time; a start time
// the system would not give is nothing, and then the id alone tells.
struct ProcessIdentity {
  std::uint32_t id = 0;
  std::optional<std::uint64_t> startTime;
  friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

// What a lookup of the game found: its process, and the window it found
// with it.
struct GameLookup {
  ProcessIdentity process;
  WindowHandle window = 0;
  friend bool operator==(const GameLookup&, const GameLookup&) = default;
};

// Looks the game up again: its process by executable name, whatever the case
// of its letters, and its window by title, whether or not the process runs.
// Refreshes the lookup and the shared game window and returns the process, id
// 0 when not running. The process list is read, and the start time asked,
// only when the game's window is another than the last lookup found or
// belongs to another process than it found: while both stay, the game is the
// same process (a window goes with the process that made it). A snapshot that
// fails proves nothing: then the process that made the game's window, while
// one shows, is the game's.
ProcessIdentity findGameProcess(Desktop& desktop, Guarded<GameLookup>& lastLookup,
                                std::atomic<WindowHandle>& gameWindow);

}  // namespace pairlink
