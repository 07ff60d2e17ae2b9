#pragma once

#include <cstdint>

namespace pairlink::outside {

// The performance counter in microseconds. Every process reads the same
// clock, and the simulator stamps its presses with it, so the driver can time
// them against its own input.
std::uint64_t microsecondsNow();

}  // namespace pairlink::outside
