/*
 * Hooks operator new's failure path; the handler must not return, since returning makes new retry
 * the allocation.
 */
#include "platform/out_of_memory.h"

#include <new>

#include "platform/fatal_error.h"

namespace pairlink {

namespace {

[[noreturn]] void onAllocationFailed() { fatalError("out of memory"); }

}  // namespace

void installOutOfMemoryHandler() { std::set_new_handler(onAllocationFailed); }

}  // namespace pairlink
