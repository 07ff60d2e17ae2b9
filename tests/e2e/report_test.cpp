// pairlink.exe --report beside the simulator: the two files it writes, where,
// its exit, and no window left behind.
#include <windows.h>
// tlhelp32.h needs the types of windows.h first.
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "board/image.h"
#include "panel_process.h"
#include "report_run.h"
#include "simulator.h"

namespace pairlink::e2e {
namespace {

BOOL CALLBACK addIfVisible(HWND window, LPARAM windows) {
  if (IsWindowVisible(window)) reinterpret_cast<std::set<HWND>*>(windows)->insert(window);
  return TRUE;
}

std::set<HWND> visibleTopLevelWindows() {
  std::set<HWND> windows;
  EnumWindows(addIfVisible, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Runs pairlink.exe with `arguments` in `folder`, with `environment` when
// given: its exit code, or STILL_ACTIVE when it has not ended in time.
DWORD runInFolder(const std::string& arguments, const std::string& folder,
                  char* environment = nullptr) {
  return e2e::runInFolder(testing::programPath(), arguments, folder, environment);
}

// This process's environment block with TMP and TEMP set to `folder`.
std::string environmentWithTemporaryFolder(const std::string& folder) {
  std::string block;
  char* const strings = GetEnvironmentStringsA();
  for (const char* at = strings; *at != '\0'; at += std::strlen(at) + 1) {
    if (_strnicmp(at, "TMP=", 4) == 0 || _strnicmp(at, "TEMP=", 5) == 0) continue;
    block.append(at).push_back('\0');
  }
  FreeEnvironmentStringsA(strings);
  block.append("TMP=" + folder).push_back('\0');
  block.append("TEMP=" + folder).push_back('\0');
  block.push_back('\0');
  return block;
}

// How many processes of that executable name run now.
int processesNamed(const char* exeName) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (_stricmp(entry.szExeFile, exeName) == 0) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

// The counts of the "kind N" lines, smallest first.
std::vector<int> kindCounts(const std::vector<std::string>& lines) {
  std::vector<int> counts;
  for (const std::string& line : lines) {
    if (line.starts_with("kind ")) counts.push_back(std::stoi(line.substr(line.find(": ") + 2)));
  }
  std::ranges::sort(counts);
  return counts;
}

std::vector<int> kindCounts(const Board& board) {
  std::map<TileType, int> byKind;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    if (board.cell(index).type != 0) ++byKind[board.cell(index).type];
  }
  std::vector<int> counts;
  for (const auto& [kind, count] : byKind) counts.push_back(count);
  std::ranges::sort(counts);
  return counts;
}

std::string temporaryFolder() {
  char folder[MAX_PATH + 1] = {};
  GetTempPathA(sizeof folder, folder);
  return folder;
}

TEST(Report, BesideTheSimulatorInARoundShowsItsRectangleAndAnEvenBoard) {
  Simulator sim({"--seed", "11", "--round"});
  ASSERT_NE(sim.window(), nullptr);
  const std::string path = tempFile("report");
  CreateDirectoryA(path.c_str(), nullptr);
  {
    const ReportFolder folder(path);
    const std::set<HWND> before = visibleTopLevelWindows();
    EXPECT_EQ(runInFolder("--report --no-open", path), 0u);
    EXPECT_EQ(visibleTopLevelWindows(), before) << "a window was left open";

    const std::vector<std::string> lines = reportLines(folder.file(kReportTextName));
    const RECT r = sim.rect();
    EXPECT_EQ(valueOf(lines, "window rectangle"),
              std::to_string(r.left) + "," + std::to_string(r.top) + " - " +
                  std::to_string(r.right) + "," + std::to_string(r.bottom) + " (" +
                  std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top) +
                  ")");
    EXPECT_EQ(valueOf(lines, "game process"),
              "kyodaiRPG.exe, id " + std::to_string(sim.processId()));
    EXPECT_EQ(valueOf(lines, "game screen"), "round in progress / 游戏进行中");
    EXPECT_EQ(valueOf(lines, "click point (1,1)"), [&] {
      const POINT at = sim.tilePoint({1, 1});
      return std::to_string(at.x) + "," + std::to_string(at.y) + " on the game / 在游戏上";
    }());
    // The simulator's own board, kinds renumbered: the same counts, all even.
    const Board dealt = sim.board();
    const std::vector<int> counts = kindCounts(lines);
    EXPECT_EQ(counts, kindCounts(dealt));
    EXPECT_TRUE(std::ranges::all_of(counts, [](int count) { return count % 2 == 0; }));
    EXPECT_FALSE(counts.empty());
    EXPECT_EQ(valueOf(lines, "tile kinds"), std::to_string(counts.size()));
    // Nothing lies over the simulator, which stands wholly on the screen.
    EXPECT_EQ(valueOf(lines, "tile click points"), "209 on the game / 209 个在游戏上");
    EXPECT_EQ(valueOf(lines, "capture"),
              std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top));
    EXPECT_EQ(valueOf(lines, "odd kinds"), "none / 无");

    const std::string pictureBytes = fileBytes(folder.file(kReportPictureName));
    Image picture;
    ASSERT_TRUE(picture.loadBmp(ByteString(pictureBytes.begin(), pictureBytes.end())));
    EXPECT_EQ(picture.width(), r.right - r.left);
    EXPECT_EQ(picture.height(), r.bottom - r.top);
  }
  RemoveDirectoryA(path.c_str());
}

TEST(Report, FromAFolderThatCannotBeWrittenGoesToTheTemporaryFolder) {
  Simulator sim({"--seed", "11", "--round"});
  ASSERT_NE(sim.window(), nullptr);
  // Wine sees the Unix root as Z:. No one, root included, may create a file
  // in sysfs: a folder that cannot be written on any Linux.
  const std::string unwritable = "Z:\\sys";
  const HANDLE probe = CreateFileA((unwritable + "\\" + kReportTextName).c_str(), GENERIC_WRITE, 0,
                                   nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_EQ(probe, INVALID_HANDLE_VALUE) << unwritable << " can be written";
  std::string temporary = temporaryFolder();
  temporary.pop_back();
  const ReportFolder folder(temporary);

  EXPECT_EQ(runInFolder("--report --no-open", unwritable), 0u);
  const std::vector<std::string> lines = reportLines(folder.file(kReportTextName));
  EXPECT_EQ(valueOf(lines, "game screen"), "round in progress / 游戏进行中");
  EXPECT_FALSE(fileBytes(folder.file(kReportPictureName)).empty());
}

// Neither the current folder nor the temporary one can be written: the
// report ends with 1 and opens nothing.
TEST(Report, ThatNoFolderTakesEndsWithOneAndOpensNothing) {
  // Wine sees the Unix root as Z:; sysfs takes no new file.
  const std::string unwritable = "Z:\\sys";
  std::string environment = environmentWithTemporaryFolder(unwritable + "\\");
  const int notepadsBefore = processesNamed("notepad.exe");
  EXPECT_EQ(runInFolder("--report", unwritable, environment.data()), 1u);
  EXPECT_EQ(processesNamed("notepad.exe"), notepadsBefore);
}

// A report is for when the running tool does nothing: it runs beside the
// panel, says that F4 is taken (the panel holds it) and leaves the panel be.
TEST(Report, BesideARunningPanelStillRunsAndFindsF4Taken) {
  Simulator sim({"--seed", "11", "--round"});
  ASSERT_NE(sim.window(), nullptr);
  testing::PanelProcess panel;
  ASSERT_TRUE(panel.waitForNoticeToClose());
  const std::string path = tempFile("report-beside");
  CreateDirectoryA(path.c_str(), nullptr);
  {
    const ReportFolder folder(path);
    EXPECT_EQ(runInFolder("--report --no-open", path), 0u);
    const std::vector<std::string> lines = reportLines(folder.file(kReportTextName));
    EXPECT_EQ(valueOf(lines, "F4 hotkey"), "taken / 被占用");
    EXPECT_EQ(valueOf(lines, "game screen"), "round in progress / 游戏进行中");
  }
  RemoveDirectoryA(path.c_str());
  EXPECT_TRUE(IsWindow(panel.panel()));
  EXPECT_EQ(panel.close(), 0u);
}

}  // namespace
}  // namespace pairlink::e2e
