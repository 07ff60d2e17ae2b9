/*
 * Reads the simulator's log from outside while it is still growing, and turns its lines into
 * boards and presses. Each read starts again at the top of the file, so a line's index stays the
 * same between calls and can serve as a mark to wait from.
 */
#include "sim_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <variant>

#include "board_text.h"

namespace pairlink::e2e {

std::vector<std::string> SimLog::lines() const {
  std::vector<std::string> lines;
  // Sharing writes and deletion lets this open succeed while the simulator holds the file for
  // writing.
  HANDLE file = CreateFileA(path_.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A log that cannot be opened counts as empty, so waitFor keeps polling until it appears.
  if (file == INVALID_HANDLE_VALUE) return lines;
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
    text.append(buffer, read);
  CloseHandle(file);
  // A line still being written has no line end yet and waits for the next read.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::optional<std::size_t> SimLog::waitFor(const std::function<bool(const std::string&)>& test,
                                           std::size_t from, DWORD timeoutMs) const {
  const DWORD start = GetTickCount();
  for (;;) {
    const std::vector<std::string> all = lines();
    for (std::size_t i = from; i < all.size(); ++i) {
      if (test(all[i])) return i;
    }
    // The unsigned difference survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 it gives
    // 32 ms. The log is searched before this check, so even a time-out of 0 reads it once.
    if (GetTickCount() - start > timeoutMs) {
      ADD_FAILURE() << "the log " << path_ << " did not get the awaited line after line " << from;
      return std::nullopt;
    }
    Sleep(5);
  }
}

bool startsWith(const std::string& line, const std::string& prefix) {
  return line.compare(0, prefix.size(), prefix) == 0;
}

Board boardAt(const std::vector<std::string>& lines, std::size_t at) {
  std::string text;
  for (std::size_t i = at + 1; i <= at + Board::kRows && i < lines.size(); ++i)
    text += lines[i] + "\n";
  std::variant<Board, std::string> board = gamesim::parseBoardText(text);
  if (const auto* message = std::get_if<std::string>(&board)) {
    ADD_FAILURE() << "no board at line " << at << ": " << *message;
    return Board{};
  }
  return std::get<Board>(board);
}

std::optional<PressLine> parsePressLine(const std::string& line) {
  PressLine press;
  char cell[16] = {};
  unsigned long tick = 0;
  unsigned long long microseconds = 0;
  // The width 15 leaves room for the terminator in cell's 16 bytes. Fewer than seven converted
  // fields means this is no complete press line.
  if (std::sscanf(line.c_str(), "press screen=%ld,%ld window=%ld,%ld cell=%15s tick=%lu us=%llu",
                  &press.screen.x, &press.screen.y, &press.window.x, &press.window.y, cell, &tick,
                  &microseconds) != 7) {
    return std::nullopt;
  }
  press.cell = cell;
  press.tick = static_cast<DWORD>(tick);
  press.microseconds = microseconds;
  return press;
}

}  // namespace pairlink::e2e
