/*
 * Prints the message to stderr, bounded by its length because a string_view need not be
 * zero-terminated, then aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "platform/fatal_error.h"

namespace pairlink {

void fatalError(std::string_view message) {
  std::fprintf(stderr, "pairlink internal error: %.*s\n", static_cast<int>(message.size()),
               message.data());
  std::abort();
}

}  // namespace pairlink
