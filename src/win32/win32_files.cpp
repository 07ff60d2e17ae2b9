/*
 * Finds the temporary folder, writes and deletes files and starts programs from the system folder,
 * reporting each failure through the return value.
 */
#include <windows.h>

#include <string>

#include "win32/scoped_win.h"
#include "win32/win32_desktop.h"

namespace pairlink {

std::string Win32Desktop::temporaryFolder() {
  char folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathA(sizeof folder, folder);
  // A result above MAX_PATH is the size the call would have needed, not a length written, so the
  // buffer holds no path then.
  if (length == 0 || length > MAX_PATH) return {};
  return std::string(folder, length);
}

bool Win32Desktop::writeFile(std::string_view path, const std::vector<std::uint8_t>& bytes) {
  const std::string pathZ(path);
  // CREATE_ALWAYS empties an existing file at once, so its old contents are gone even if the write
  // then fails.
  HANDLE file = CreateFileA(pathZ.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const win32::ScopedHandle owned(file);
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

bool Win32Desktop::startSystemProgram(std::string_view exeName, std::string_view commandLine) {
  // The program's full path, so that no program of that name in the current
  // folder or on the search path runs instead.
  char folder[MAX_PATH + 1] = {};
  const UINT length = GetSystemDirectoryA(folder, sizeof folder);
  if (length == 0 || length > MAX_PATH) return false;
  const std::string program = std::string(folder, length) + "\\" + std::string(exeName);
  // CreateProcess may write into the command line it is given.
  std::string line(commandLine);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  // Closing both handles does not end the program; true means only that it was started, not that
  // it finished.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool Win32Desktop::deleteFile(std::string_view path) {
  const std::string pathZ(path);
  if (DeleteFileA(pathZ.c_str())) return true;
  // Read straight after the failed call, before another can replace it. A file already absent
  // counts as deleted.
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace pairlink
