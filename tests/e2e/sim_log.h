#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"

namespace pairlink::e2e {

// The simulator's log as the driver reads it while the simulator writes it.
class SimLog {
 public:
  explicit SimLog(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // Every complete line written so far.
  std::vector<std::string> lines() const;
  // The index of the first line at or after `from` that passes `test`, waiting
  // for it up to the time-out; fails the test and gives nothing when none comes.
  std::optional<std::size_t> waitFor(const std::function<bool(const std::string&)>& test,
                                     std::size_t from, DWORD timeoutMs = 10000) const;

 private:
  std::string path_;
};

bool startsWith(const std::string& line, const std::string& prefix);

// The board written in the 11 lines after the "board" line at `at`.
Board boardAt(const std::vector<std::string>& lines, std::size_t at);

struct PressLine {
  POINT screen{};
  POINT window{};
  std::string cell;  // "C,R" or "none"
  DWORD tick = 0;
  // The performance counter in microseconds when the simulator took the press.
  std::uint64_t microseconds = 0;
};
std::optional<PressLine> parsePressLine(const std::string& line);

}  // namespace pairlink::e2e
