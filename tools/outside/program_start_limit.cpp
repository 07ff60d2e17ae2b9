/*
 * Reads the limit from the environment and returns usualMs when it is unset, too long for the
 * buffer, zero or no number.
 */
#include "program_start_limit.h"

#include <cstdlib>

namespace pairlink::outside {

DWORD programStartLimitMs(DWORD usualMs) {
  char text[32] = {};
  const DWORD length = GetEnvironmentVariableA("PAIRLINK_PROGRAM_START_MS", text, sizeof text);
  const unsigned long limit =
      length > 0 && length < sizeof text ? std::strtoul(text, nullptr, 10) : 0;
  return limit > 0 ? static_cast<DWORD>(limit) : usualMs;
}

}  // namespace pairlink::outside
