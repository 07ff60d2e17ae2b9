#pragma once

#include <cstdint>
#include <vector>

namespace pairlink {

// An owned sequence of bytes, possibly empty. Equality is same length and same
// bytes; two empty strings are equal.
using ByteString = std::vector<std::uint8_t>;

}  // namespace pairlink
