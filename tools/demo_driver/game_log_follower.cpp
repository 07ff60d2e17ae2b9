/*
 * Reopens the log on each call, reads from the byte offset in consumed_ to the end and cuts the
 * text at newlines.
 */
#include "game_log_follower.h"

#include <windows.h>

namespace pairlink::demo {

std::vector<std::string> GameLogFollower::newLines() {
  std::vector<std::string> lines;
  HANDLE file = CreateFileA(path_.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return lines;
  LARGE_INTEGER start{};
  start.QuadPart = static_cast<LONGLONG>(consumed_);
  SetFilePointerEx(file, start, nullptr, FILE_BEGIN);
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
    text.append(buffer, read);
  CloseHandle(file);
  // A line still being written waits for the next call.
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
    lines.push_back(text.substr(begin, end - begin));
  }
  // begin is now just past the last newline: for "ab\ncd" it is 3, so consumed_ grows by 3 and
  // "cd" is read again next time.
  consumed_ += begin;
  return lines;
}

}  // namespace pairlink::demo
