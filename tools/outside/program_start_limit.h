#pragma once

#include <windows.h>

namespace pairlink::outside {

// How long pairlink.exe may take to start and show its panel: `usualMs`, or
// the milliseconds that PAIRLINK_PROGRAM_START_MS gives where starting a
// process takes longer (a 32-bit one under emulation takes minutes).
DWORD programStartLimitMs(DWORD usualMs);

}  // namespace pairlink::outside
