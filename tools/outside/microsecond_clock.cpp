/*
 * Turns the performance counter into microseconds, taking whole seconds and the rest apart, since
 * multiplying the full count by 1000000 could overflow.
 */
#include "microsecond_clock.h"

#include <windows.h>

namespace pairlink::outside {

std::uint64_t microsecondsNow() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  const auto perSecond = static_cast<std::uint64_t>(frequency.QuadPart);
  const auto count = static_cast<std::uint64_t>(counter.QuadPart);
  return count / perSecond * 1000000 + count % perSecond * 1000000 / perSecond;
}

}  // namespace pairlink::outside
