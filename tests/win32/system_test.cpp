// The desktop's answers about the system, its files and the programs it
// starts, for real.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/report_files.h"
#include "input/input.h"
#include "test_window.h"
#include "win32/win32_desktop.h"
#include "window_lookup.h"

namespace pairlink {
namespace {

TEST(Win32System, DescribesTheDisplayItRunsOn) {
  Win32Desktop desktop;
  // scripts/wine-run's virtual display.
  EXPECT_EQ(desktop.screenSize(), (Size{1024, 768}));
  const std::optional<WindowsVersion> version = desktop.windowsVersion();
  ASSERT_TRUE(version.has_value());
  EXPECT_GE(version->major, 6u) << "older than Vista";
  EXPECT_GT(version->build, 0u);
  EXPECT_GE(desktop.systemDpi(), 96u);
  EXPECT_NE(desktop.dpiAwareness(), DpiAwareness::unknown);
}

TEST(Win32System, ReleasesAHotkeyForTheNextRegistration) {
  Win32Desktop desktop;
  ASSERT_TRUE(desktop.registerHotkey(0, 33001, 0, kVirtualKeyF4));
  EXPECT_FALSE(desktop.registerHotkey(0, 33002, 0, kVirtualKeyF4)) << "F4 was held twice";
  EXPECT_TRUE(desktop.unregisterHotkey(0, 33001));
  ASSERT_TRUE(desktop.registerHotkey(0, 33003, 0, kVirtualKeyF4));
  EXPECT_TRUE(desktop.unregisterHotkey(0, 33003));
  EXPECT_FALSE(desktop.unregisterHotkey(0, 33003));
}

TEST(Win32System, GivesTheClientAreaInClientCoordinates) {
  Win32Desktop desktop;
  testing::TestWindow window("pairlink client area", {600, 300, 900, 500});
  const auto handle = reinterpret_cast<WindowHandle>(window.hwnd());
  Point origin;
  ASSERT_TRUE(desktop.clientToScreen(handle, origin));
  const std::optional<Rect> client = desktop.clientRect(handle);
  ASSERT_TRUE(client.has_value());
  EXPECT_EQ(client->left, 0);
  EXPECT_EQ(client->top, 0);
  // Inside the frame, which is at least as wide on the right as on the left.
  EXPECT_GT(client->right, 0);
  EXPECT_LE(origin.x + client->right, 900 - (origin.x - 600));
  EXPECT_GT(client->bottom, 0);
  EXPECT_LE(origin.y + client->bottom, 500 - (origin.x - 600));
}

std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Win32Files, WritesAFileWholeAndSaysWhenItCannot) {
  Win32Desktop desktop;
  const std::string folder = desktop.temporaryFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  const std::string path = folder + "pairlink files test.bin";
  const std::vector<std::uint8_t> bytes{'a', 0, '\r', '\n', 0xFF, 'z'};
  ASSERT_TRUE(desktop.writeFile(path, bytes));
  // Replaced, not appended to.
  ASSERT_TRUE(desktop.writeFile(path, bytes));
  EXPECT_EQ(fileText(path), std::string(bytes.begin(), bytes.end()));
  DeleteFileA(path.c_str());
  // Wine sees the Unix root as Z:; nobody may create a file in sysfs.
  EXPECT_FALSE(desktop.writeFile("Z:\\sys\\pairlink files test.bin", bytes));
}

// Another program that holds the file open without letting it be deleted
// keeps it; a file that is not there counts as deleted.
TEST(Win32Files, DeletesAFileUnlessItIsHeldOpen) {
  Win32Desktop desktop;
  const std::string path = desktop.temporaryFolder() + "pairlink delete test.bmp";
  ASSERT_TRUE(desktop.writeFile(path, {'B', 'M'}));
  const HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(desktop.deleteFile(path));
  EXPECT_EQ(fileText(path), "BM");
  CloseHandle(held);
  EXPECT_TRUE(desktop.deleteFile(path));
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(desktop.deleteFile(path));
}

struct TitleSearch {
  std::string start;
  HWND found = nullptr;
};

BOOL CALLBACK matchTitle(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<TitleSearch*>(lParam);
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  if (std::string(title).starts_with(search.start)) search.found = window;
  return search.found ? FALSE : TRUE;
}

// The top-level window whose title starts with `start`, of any process.
HWND windowTitled(const std::string& start) {
  TitleSearch search{start};
  EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Notepad reads the whole rest of its command line as one path, quoted or
// not: the quoting rules themselves are checked natively.
TEST(Win32Files, StartsNotepadShowingAFileWhosePathHasSpacesAndSigns) {
  Win32Desktop desktop;
  const std::string folder = desktop.temporaryFolder() + "pairlink a&b";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string name = "report & x y.txt";
  const std::string path = folder + "\\" + name;
  ASSERT_TRUE(desktop.writeFile(path, {'h', 'i'}));

  ASSERT_TRUE(desktop.startSystemProgram("notepad.exe", "notepad.exe " + quotedArgument(path)));
  HWND notepad = nullptr;
  EXPECT_TRUE(outside::waitUntil([&] { return (notepad = windowTitled(name)) != nullptr; }, 15000))
      << "no Notepad showing " << name;
  if (notepad) {
    DWORD processId = 0;
    GetWindowThreadProcessId(notepad, &processId);
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageA(notepad, WM_CLOSE, 0, 0);
    if (process) {
      EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
      CloseHandle(process);
    }
  }
  DeleteFileA(path.c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
}  // namespace pairlink
