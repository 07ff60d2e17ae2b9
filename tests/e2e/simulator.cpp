/*
 * Starts the simulator as a process of its own and drives it by real clicks and window messages,
 * learning what happened only from its log. A request notes the log's length, acts, and then waits
 * for lines past that mark, so answers to earlier requests are not taken for its own. The
 * constructor must find the window before any of this works, and close or kill may each end the
 * process, after which the other does nothing.
 */
#include "simulator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "injected_input.h"
#include "texts.h"

namespace pairlink::e2e {

namespace {

// Posted to the simulator's window, it writes the board to the log.
constexpr UINT kLogBoardMessage = WM_APP + 1;

std::string& simulatorPath() {
  static std::string path;
  return path;
}

// The counter sets apart the logs of several simulators in one test process: simulator1.log, then
// simulator2.log.
std::string nextLogName() {
  static int started = 0;
  return "simulator" + std::to_string(++started) + ".log";
}

std::string inQuotes(const std::string& text) {
  std::string out(1, '"');
  out.append(text).push_back('"');
  return out;
}

}  // namespace

void setSimulatorPath(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  simulatorPath() = std::move(path);
}

std::string tempFile(const std::string& name) {
  char folder[MAX_PATH + 1] = {};
  GetTempPathA(sizeof folder, folder);
  // GetTempPathA ends the folder with a backslash, so the name follows directly. The process id
  // keeps test programs that run at once out of each other's files.
  return std::string(folder) + "gamesim_e2e_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

std::string writeBoardFile(const std::string& name, std::string_view picture) {
  Board board;
  std::int32_t row = 1;
  std::int32_t column = 1;
  for (const char c : picture) {
    if (c == '\n') {
      ++row;
      column = 1;
      continue;
    }
    // A dot sets nothing but still takes up a column: in "ab.ba" the kinds 1, 2, 2, 1 land in
    // columns 1, 2, 4 and 5.
    if (c != '.') board.setType(CellPos{column, row}, c - 'a' + 1);
    ++column;
  }
  const std::string path = tempFile(name);
  std::ofstream file(path);
  for (std::int32_t r = 1; r <= Board::kRows; ++r) {
    for (std::int32_t c = 1; c <= Board::kColumns; ++c) {
      file << board.type(CellPos{c, r}) << (c < Board::kColumns ? ' ' : '\n');
    }
  }
  return path;
}

Simulator::Simulator(const std::vector<std::string>& args) : log_(tempFile(nextLogName())) {
  // Process ids, and so log names, recur in later runs: a log that an
  // interrupted run left behind must not pass for this simulator's.
  DeleteFileA(log_.path().c_str());
  parkCursor();
  std::string commandLine = inQuotes(simulatorPath()) + " --log " + inQuotes(log_.path());
  for (const std::string& arg : args) commandLine.append(" ").append(inQuotes(arg));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(simulatorPath().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process_)) {
    ADD_FAILURE() << "cannot start " << simulatorPath() << ", error " << GetLastError();
    return;
  }
  // The first "screen " line is the sign that the window can be looked up. On a time-out window_
  // stays null, which callers check through window().
  if (!log_.waitFor([](const std::string& line) { return startsWith(line, "screen "); }, 0)) return;
  window_ = FindWindowA(nullptr, std::string(texts::kGameWindowTitle).c_str());
  DWORD owner = 0;
  GetWindowThreadProcessId(window_, &owner);
  // The lookup goes by title alone, so another simulator still open could be found instead; the
  // owner's process id tells them apart.
  EXPECT_EQ(owner, process_.dwProcessId) << "the game's window belongs to another process";
  const RECT r = rect();
  EXPECT_FALSE(PtInRect(&r, kParkedCursor)) << "the window appeared under the parked pointer";
}

Simulator::~Simulator() {
  // The process has to end first, since it may still hold the log open.
  close();
  DeleteFileA(log_.path().c_str());
}

RECT Simulator::rect() const {
  RECT r{};
  GetWindowRect(window_, &r);
  return r;
}

POINT Simulator::clientOrigin() const {
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  return origin;
}

POINT Simulator::tilePoint(CellPos cell) const {
  const RECT r = rect();
  // With the window's corner at (100, 50), column 1 and row 1 give x = 100 + 31 - 2 = 129 and y =
  // 50 + 34 + 163 = 247.
  return {r.left + 31 * cell.column - 2, r.top + 34 * cell.row + 163};
}

POINT Simulator::clientPoint(int x, int y) const {
  const POINT origin = clientOrigin();
  return {origin.x + x, origin.y + y};
}

Settled Simulator::press(POINT screen, bool held) {
  Settled settled;
  // Taken before the click, or a quick press line could already lie behind the mark and be missed.
  const std::size_t before = log_.lines().size();
  held ? clickHeldAt(screen) : clickAt(screen);
  const auto pressAt =
      log_.waitFor([](const std::string& line) { return startsWith(line, "press "); }, before);
  if (!pressAt) return settled;
  // The press is handled whole before the window takes the next message, so
  // the board it writes on request comes after everything the press wrote.
  PostMessageA(window_, kLogBoardMessage, 0, 0);
  const auto boardAtLine =
      log_.waitFor([](const std::string& line) { return line == "board"; }, *pressAt + 1);
  // The test passes on any line, so this waits for the board's last row: with "board" at index 20,
  // the rows are 21 to 31.
  if (!boardAtLine || !log_.waitFor([](const std::string&) { return true; }, *boardAtLine + 11)) {
    return settled;
  }
  const std::vector<std::string> lines = log_.lines();
  if (auto parsed = parsePressLine(lines[*pressAt])) settled.press = *parsed;
  EXPECT_TRUE(settled.press.screen.x == screen.x && settled.press.screen.y == screen.y)
      << "clicked at " << screen.x << "," << screen.y << " but the press came at "
      << settled.press.screen.x << "," << settled.press.screen.y;
  settled.outcome.assign(lines.begin() + static_cast<std::ptrdiff_t>(*pressAt) + 1,
                         lines.begin() + static_cast<std::ptrdiff_t>(*boardAtLine));
  settled.board = boardAt(lines, *boardAtLine);
  return settled;
}

Board Simulator::board() {
  const std::size_t before = log_.lines().size();
  PostMessageA(window_, kLogBoardMessage, 0, 0);
  const auto at = log_.waitFor([](const std::string& line) { return line == "board"; }, before);
  if (!at || !log_.waitFor([](const std::string&) { return true; }, *at + 11)) return Board{};
  return boardAt(log_.lines(), *at);
}

void Simulator::close() {
  // There is no handle after a failed start or an earlier close or kill, so the destructor may
  // call this again.
  if (!process_.hProcess) return;
  PostMessageA(window_, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the simulator did not end when its window was closed";
    // Ending it by force keeps a hanging simulator from outliving the test; the failure is already
    // recorded.
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, INFINITE);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
  // Clearing the handles makes later calls return early; processId() gives 0 from here on.
  process_ = {};
}

void Simulator::kill() {
  if (!process_.hProcess) return;
  TerminateProcess(process_.hProcess, 1);
  // TerminateProcess returns before the process is gone, so the wait is what makes its end certain
  // for the caller.
  WaitForSingleObject(process_.hProcess, INFINITE);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
  process_ = {};
}

}  // namespace pairlink::e2e
