/*
 * Checks the desktop's process queries against the live system, with the test program itself as
 * the known process, and then the retry rule for snapshots. The first two tests compare the
 * answers with what Windows tells this process directly, so the executable must carry the name
 * they look for. The last one takes no real snapshot: a lambda plays the system call and counts
 * its own calls.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "input/game_process.h"
#include "win32/toolhelp_snapshot.h"
#include "win32/win32_desktop.h"

namespace pairlink {
namespace {

TEST(Win32Processes, FindsThisTestProgramByItsExecutableName) {
  Win32Desktop desktop;
  const std::uint32_t self = GetCurrentProcessId();
  EXPECT_EQ(findProcessByName(desktop, "pairlink_win32_tests.exe", true), self);
  EXPECT_EQ(findProcessByName(desktop, "PAIRLINK_WIN32_TESTS.EXE"), self);
  // With true as the third argument the case must match too, so the capitals find nothing; 0 means
  // no match.
  EXPECT_EQ(findProcessByName(desktop, "PAIRLINK_WIN32_TESTS.EXE", true), 0u);
  EXPECT_EQ(findProcessByName(desktop, "no-such-program.exe"), 0u);
}

TEST(Win32Processes, TellsWhenARunningProcessStarted) {
  Win32Desktop desktop;
  FILETIME created{}, exited{}, kernel{}, user{};
  ASSERT_TRUE(GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user));
  // Widened before the shift, because shifting a 32-bit DWORD by 32 bits is undefined.
  const std::uint64_t ours =
      static_cast<std::uint64_t>(created.dwHighDateTime) << 32 | created.dwLowDateTime;
  EXPECT_EQ(desktop.processStartTime(GetCurrentProcessId()), ours);
  // Ids are multiples of four: this one is no process.
  EXPECT_EQ(desktop.processStartTime(0xFFFFFFF1), std::nullopt);
}

TEST(Win32Processes, ASnapshotIsTriedAgainOnlyWhileItFailsWithBadLength) {
  // A stand-in for CreateToolhelp32Snapshot that fails `failures` times with
  // `error`, then gives a real handle.
  struct Case {
    const char* name;
    int failures;
    DWORD error;
    bool snapshot;
    int calls;
  };
  const Case cases[] = {
      {"at once", 0, ERROR_BAD_LENGTH, true, 1},
      {"after modules settle", 3, ERROR_BAD_LENGTH, true, 4},
      {"at the last try", win32::kSnapshotTries - 1, ERROR_BAD_LENGTH, true, win32::kSnapshotTries},
      {"never", win32::kSnapshotTries, ERROR_BAD_LENGTH, false, win32::kSnapshotTries},
      {"another failure", 3, ERROR_ACCESS_DENIED, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    const HANDLE snapshot = win32::createSnapshotRetrying([&] {
      // Counted before the comparison: with 3 failures, calls 1 to 3 fail and the 4th succeeds. An
      // event serves as the handle because the test only compares and closes it.
      if (++calls > c.failures) return CreateEventA(nullptr, TRUE, FALSE, nullptr);
      SetLastError(c.error);
      return INVALID_HANDLE_VALUE;
    });
    EXPECT_EQ(snapshot != INVALID_HANDLE_VALUE, c.snapshot);
    EXPECT_EQ(calls, c.calls);
    if (snapshot != INVALID_HANDLE_VALUE) CloseHandle(snapshot);
  }
}

}  // namespace
}  // namespace pairlink
