#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace pairlink::gamesim {

// The game's log: each line goes to the file as soon as it is written, and
// other processes may read the file meanwhile.
class LogFile {
 public:
  // Starts the file afresh.
  explicit LogFile(const std::string& path);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  bool isOpen() const { return file_ != INVALID_HANDLE_VALUE; }
  void write(const std::string& line);
  void write(const std::vector<std::string>& lines);

 private:
  HANDLE file_;
};

}  // namespace pairlink::gamesim
