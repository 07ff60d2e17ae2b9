#include "platform/out_of_memory.h"

#include <gtest/gtest.h>

#include <new>
#include <thread>

namespace pairlink {
namespace {

// The sanitizers' allocator reports a failed allocation itself and never asks
// the new-handler, so the handler is called here as operator new calls it.
void failAllocation() {
  const std::new_handler handler = std::get_new_handler();
  if (handler) handler();
  throw std::bad_alloc();
}

TEST(OutOfMemoryDeathTest, AFailedAllocationOnAnyThreadEndsWithTheFatalMessage) {
  EXPECT_DEATH(
      {
        installOutOfMemoryHandler();
        failAllocation();
      },
      "^pairlink internal error: out of memory\n$");
  EXPECT_DEATH(
      {
        installOutOfMemoryHandler();
        std::thread(failAllocation).join();
      },
      "^pairlink internal error: out of memory\n$");
}

}  // namespace
}  // namespace pairlink
