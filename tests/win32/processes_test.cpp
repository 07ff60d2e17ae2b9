#include <gtest/gtest.h>
#include <windows.h>

#include "input/game_process.h"
#include "platform/win32/win32_desktop.h"

namespace pairlink {
namespace {

TEST(Win32Processes, FindsThisTestProgramByItsExecutableName) {
  Win32Desktop desktop;
  const std::uint32_t self = GetCurrentProcessId();
  EXPECT_EQ(findProcessByName(desktop, "pairlink_win32_tests.exe", true), self);
  EXPECT_EQ(findProcessByName(desktop, "PAIRLINK_WIN32_TESTS.EXE"), self);
  EXPECT_EQ(findProcessByName(desktop, "PAIRLINK_WIN32_TESTS.EXE", true), 0u);
  EXPECT_EQ(findProcessByName(desktop, "no-such-program.exe"), 0u);
}

}  // namespace
}  // namespace pairlink
