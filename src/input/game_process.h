#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "platform/desktop.h"

namespace pairlink {

// Id of the first process in snapshot order whose executable name equals
// `name`; 0 when there is none. Without `caseSensitive` only the ASCII letters
// A-Z are folded: a GBK lead byte (0x80 or more) passes itself and the byte
// after it unchanged.
std::uint32_t findProcessByName(Desktop& desktop, std::string_view name,
                                bool caseSensitive = false);

// Looks the game up again: its process by executable name, whatever the case
// of its letters, and its window by title, whether or not the process runs.
// Refreshes both shared values and returns the process id, 0 when not running.
std::uint32_t findGameProcess(Desktop& desktop, std::atomic<std::uint32_t>& gameProcessId,
                              std::atomic<WindowHandle>& gameWindow);

}  // namespace pairlink
