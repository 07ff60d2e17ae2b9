#include <windows.h>
// tlhelp32.h needs the types of windows.h first.
#include <tlhelp32.h>

#include <cstring>

#include "win32/scoped_win.h"
#include "win32/toolhelp_snapshot.h"
#include "win32/win32_desktop.h"

namespace pairlink {

namespace {

// Owns a snapshot handle for the length of one walk.
class ScopedSnapshot {
 public:
  explicit ScopedSnapshot(HANDLE handle) : handle_(handle) {}
  ~ScopedSnapshot() {
    if (valid()) CloseHandle(handle_);
  }
  ScopedSnapshot(const ScopedSnapshot&) = delete;
  ScopedSnapshot& operator=(const ScopedSnapshot&) = delete;

  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

std::optional<std::vector<ProcessEntry>> Win32Desktop::processSnapshot() {
  // The processes alone: the walk reads nothing else, and a snapshot of
  // everything costs more and fails outright in some WoW64 layers (Wine 8's
  // 32-bit half gives ERROR_NOACCESS) while this one works.
  const ScopedSnapshot snapshot(win32::createSnapshotRetrying(
      [] { return CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0); }));
  if (!snapshot.valid()) return std::nullopt;
  std::vector<ProcessEntry> entries;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32First(snapshot.get(), &entry); more;
       more = Process32Next(snapshot.get(), &entry)) {
    entries.push_back(
        {entry.th32ProcessID, std::string(entry.szExeFile, strnlen(entry.szExeFile, MAX_PATH))});
  }
  return entries;
}

std::optional<std::uint64_t> Win32Desktop::processStartTime(std::uint32_t processId) {
  // Limited query access, which any process may be opened with unless it is
  // protected, is all that GetProcessTimes needs.
  const win32::ScopedHandle process(
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId)));
  if (!process.get()) return std::nullopt;
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!GetProcessTimes(process.get(), &created, &exited, &kernel, &user)) return std::nullopt;
  return static_cast<std::uint64_t>(created.dwHighDateTime) << 32 | created.dwLowDateTime;
}

}  // namespace pairlink
