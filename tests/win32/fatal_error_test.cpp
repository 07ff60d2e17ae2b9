// A fatal error shows one message box and ends the process when it is closed:
// watched from outside, in a child process that fails on purpose
// (fatal_error_child.cpp).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace pairlink {
namespace {

struct BoxSearch {
  DWORD process;
  std::vector<HWND> found;
};

BOOL CALLBACK collectBox(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<BoxSearch*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[16] = "";
  GetClassNameA(window, className, sizeof className);
  if (process == search.process && IsWindowVisible(window) && std::string(className) == "#32770") {
    search.found.push_back(window);
  }
  return TRUE;
}

class FailingChild {
 public:
  explicit FailingChild(const std::string& mode) {
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self, length);
    path.erase(path.find_last_of('\\') + 1);
    path += "pairlink_fatal_child.exe";
    std::string commandLine = "\"" + path + "\" " + mode;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    started_ = CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process_);
  }
  ~FailingChild() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  FailingChild(const FailingChild&) = delete;
  FailingChild& operator=(const FailingChild&) = delete;

  bool started() const { return started_; }
  DWORD id() const { return process_.dwProcessId; }

  // The child's visible dialog windows: its message boxes.
  std::vector<HWND> boxes() const {
    BoxSearch search{id(), {}};
    EnumWindows(collectBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  // Waits up to 10 s for the first box.
  bool waitForABox() const {
    for (int i = 0; i < 200 && boxes().empty(); ++i) Sleep(50);
    return !boxes().empty();
  }

  // The exit code once the child has ended; STILL_ACTIVE if it is still
  // running 10 s later.
  DWORD exitCode() const {
    WaitForSingleObject(process_.hProcess, 10000);
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

// The message text of a box: its static control, id 0xFFFF.
std::string textOf(HWND box) {
  char text[256] = "";
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  return text;
}

void pressOk(HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); }

// Long enough for a 10 ms timer to tick many times, or for a box to be shown.
constexpr DWORD kSecondBoxChance = 500;

TEST(Win32FatalError, ShowsOneBoxWhileTheFailingThreadsTimerWouldFailAgain) {
  FailingChild child("timer");
  ASSERT_TRUE(child.started());
  ASSERT_TRUE(child.waitForABox());
  // Had the failing thread shown the box itself, its modal loop would run the
  // timer, and every tick would show one more.
  Sleep(kSecondBoxChance);
  const std::vector<HWND> boxes = child.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(textOf(boxes[0]), "pairlink internal error: tick");

  pressOk(boxes[0]);
  // Ended at once, as abort() ends it, and with no box of the C runtime's.
  EXPECT_EQ(child.exitCode(), 3u);
}

TEST(Win32FatalError, AFailedAllocationOnAnotherThreadShowsTheOnlyBoxAndEndsTheProgram) {
  FailingChild child("allocation");
  ASSERT_TRUE(child.started());
  const std::string name = "pairlink-fatal-child-" + std::to_string(child.id());
  const HANDLE secondError = CreateEventA(nullptr, TRUE, FALSE, name.c_str());
  ASSERT_EQ(WaitForSingleObject(secondError, 10000), WAIT_OBJECT_0);
  CloseHandle(secondError);
  // The main thread's own fatal error waits behind the box that is up.
  Sleep(kSecondBoxChance);
  const std::vector<HWND> boxes = child.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(textOf(boxes[0]), "pairlink internal error: out of memory");

  pressOk(boxes[0]);
  EXPECT_EQ(child.exitCode(), 3u);
}

}  // namespace
}  // namespace pairlink
