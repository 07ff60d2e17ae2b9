#pragma once

namespace pairlink {

// From now on a failed memory allocation, on any thread, ends the program
// through fatalError instead of throwing. Call once at program start.
void installOutOfMemoryHandler();

}  // namespace pairlink
