/*
 * Runs a program to its end in a chosen folder and reads back the report it wrote. The file's
 * bytes are taken unconverted, checked and split into lines, among which values are then looked up
 * by key. A wrong format fails the test but does not stop the parsing.
 */
#include "report_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "panel_process.h"

namespace pairlink::e2e {

DWORD runInFolder(const std::string& program, const std::string& arguments,
                  const std::string& folder, char* environment) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + program + "\" " + arguments;
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, environment,
                      folder.c_str(), &startup, &process)) {
    ADD_FAILURE() << "cannot start " << program << ", error " << GetLastError();
    return STILL_ACTIVE;
  }
  DWORD exitCode = STILL_ACTIVE;
  if (WaitForSingleObject(process.hProcess, 2 * testing::programStartLimitMs()) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &exitCode);
  } else {
    TerminateProcess(process.hProcess, 1);
    // TerminateProcess returns before the process is gone, hence the second wait; exitCode stays
    // STILL_ACTIVE, not the 1 given above.
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exitCode;
}

std::string fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> reportLines(const std::string& path) {
  std::string text = fileBytes(path);
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
  EXPECT_EQ(text.substr(text.size() >= 2 ? text.size() - 2 : 0), "\r\n");
  std::vector<std::string> lines;
  // Starts behind the 3 bytes of the mark, so an empty or missing file gives no lines; text after
  // the last CR LF is dropped.
  for (std::size_t at = 3; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    EXPECT_EQ(lines.back().find('\n'), std::string::npos) << "a bare line feed";
    at = end + 2;
  }
  return lines;
}

std::string valueOf(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines) {
    // The separator belongs to the match, so a key that only begins a longer one is passed over;
    // the first match wins.
    if (line.starts_with(key + " / ")) return line.substr(line.find(": ") + 2);
  }
  return "<missing>";
}

}  // namespace pairlink::e2e
