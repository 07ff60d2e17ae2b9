/*
 * Opens the log anew and hands each line to the system in a WriteFile call of its own, with no
 * buffer in between; sharing is granted for reading and writing while it is open.
 */
#include "log_file.h"

namespace pairlink::gamesim {

LogFile::LogFile(const std::string& path)
    : file_(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

LogFile::~LogFile() {
  if (isOpen()) CloseHandle(file_);
}

void LogFile::write(const std::string& line) {
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void LogFile::write(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) write(line);
}

}  // namespace pairlink::gamesim
