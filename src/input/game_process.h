#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/desktop.h"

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

// Looks the game up again: its process by executable name, whatever the case
// of its letters, and its window by title, whether or not the process runs.
// Refreshes both shared values and returns the process id, 0 when not running.
// The process list is read only when the game's window is another than the
// one found last or belongs to another process than the one found last: while
// both stay, the game is the same process. A snapshot that fails proves
// nothing: then the process that made the game's window, while one shows, is
// the game's.
std::uint32_t findGameProcess(Desktop& desktop, std::atomic<std::uint32_t>& gameProcessId,
                              std::atomic<WindowHandle>& gameWindow);

}  // namespace pairlink
