#include "process_sample.h"

// psapi.h, tlhelp32.h and winternl.h need the types of windows.h first.
#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "microsecond_clock.h"
#include "private_bytes.h"

namespace pairlink::e2e {

namespace {

std::uint64_t asNumber(const FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

std::optional<DWORD> guiResources(HANDLE process, DWORD kind) {
  SetLastError(ERROR_SUCCESS);
  const DWORD count = GetGuiResources(process, kind);
  // 0 is also what a failure answers; only the error tells them apart.
  if (count == 0 && GetLastError() != ERROR_SUCCESS) return std::nullopt;
  return count;
}

DWORD threadsOf(DWORD processId) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  DWORD threads = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    threads += entry.th32OwnerProcessID == processId;
  }
  CloseHandle(snapshot);
  return threads;
}

// The system's table of every open handle (SystemExtendedHandleInformation),
// as process explorers read it.
constexpr auto kExtendedHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(64);
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

struct HandleEntry {
  void* object;
  ULONG_PTR processId;
  ULONG_PTR handle;
  ULONG grantedAccess;
  USHORT creatorBackTraceIndex;
  USHORT objectTypeIndex;
  ULONG attributes;
  ULONG reserved;
};

struct HandleTable {
  ULONG_PTR count;
  ULONG_PTR reserved;
  HandleEntry entries[1];
};

DWORD handlesInTheSystemTable(DWORD processId) {
  std::vector<std::uint8_t> buffer(1 << 20);
  NTSTATUS status = 0;
  for (;;) {
    ULONG needed = 0;
    status = NtQuerySystemInformation(kExtendedHandleInformation, buffer.data(),
                                      static_cast<ULONG>(buffer.size()), &needed);
    if (status != kInfoLengthMismatch) break;
    buffer.resize(std::max<std::size_t>(buffer.size() * 2, needed));
  }
  if (status < 0) return 0;
  const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
  DWORD count = 0;
  for (ULONG_PTR i = 0; i < table->count; ++i) count += table->entries[i].processId == processId;
  return count;
}

bool underWine() {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// The fields of a Linux /proc/PID/stat line after the name, from the state
// (field 3 of the line) on: user and system time are the twelfth and
// thirteenth.
std::optional<std::vector<std::string>> linuxStat(const std::string& path, std::string* name) {
  std::ifstream file(path);
  std::string line;
  if (!std::getline(file, line)) return std::nullopt;
  const std::size_t open = line.find('(');
  const std::size_t close = line.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
  if (name) *name = line.substr(open + 1, close - open - 1);
  std::istringstream rest(line.substr(close + 1));
  std::vector<std::string> fields;
  for (std::string field; rest >> field;) fields.push_back(field);
  if (fields.size() < 13) return std::nullopt;
  return fields;
}

bool environmentHolds(const std::string& path, const std::string& variable) {
  std::ifstream file(path, std::ios::binary);
  for (std::string entry; std::getline(file, entry, '\0');) {
    if (entry == variable) return true;
  }
  return false;
}

// Wine runs each Windows process as a Linux process named after its
// executable, in the environment of the run that started it: the tool's is
// the one of that name on this run's own X display. Found under /proc through
// drive Z:.
std::optional<std::string> linuxFolderOf(const std::string& exeName) {
  char display[64] = {};
  if (!GetEnvironmentVariableA("DISPLAY", display, sizeof display)) return std::nullopt;
  const std::string ourDisplay = std::string("DISPLAY=") + display;
  std::optional<std::string> found;
  WIN32_FIND_DATAA entry{};
  const HANDLE search = FindFirstFileA("Z:\\proc\\*", &entry);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  do {
    const std::string pid = entry.cFileName;
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string folder = "Z:\\proc\\" + pid + "\\";
    std::string name;
    if (!linuxStat(folder + "stat", &name) || name != exeName) continue;
    if (!environmentHolds(folder + "environ", ourDisplay)) continue;
    if (found) {
      found.reset();  // more than one: no telling which
      break;
    }
    found = folder;
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  return found;
}

// The time the process's threads ran, and the time they waited for a
// processor, in nanoseconds, summed from each one's
// /proc/PID/task/TID/schedstat (nanoseconds running, nanoseconds waiting to
// run, time slices). The process's own stat counts in clock ticks of 10 ms,
// the processor time of some ten passes of the supervisor between rounds. A
// thread that ended takes its times with it.
struct ThreadTimes {
  std::uint64_t running = 0;
  std::uint64_t waiting = 0;
};
std::optional<ThreadTimes> linuxThreadTimes(const std::string& folder) {
  WIN32_FIND_DATAA entry{};
  const HANDLE search = FindFirstFileA((folder + "task\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  ThreadTimes times;
  do {
    const std::string tid = entry.cFileName;
    if (tid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream file(folder + "task\\" + tid + "\\schedstat");
    std::uint64_t running = 0;
    std::uint64_t waiting = 0;
    if (file >> running >> waiting) {
      times.running += running;
      times.waiting += waiting;
    }
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  return times;
}

std::optional<double> perSecond(const std::optional<std::uint64_t>& from,
                                const std::optional<std::uint64_t>& to, double seconds) {
  if (!from || !to || *to < *from || seconds <= 0) return std::nullopt;
  return static_cast<double>(*to - *from) / 1e7 / seconds;
}

}  // namespace

SampledProcess::SampledProcess(DWORD processId, const std::string& exeName)
    : processId_(processId),
      exeName_(exeName),
      process_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId)) {
  // Wine answers GetProcessTimes for another process with the caller's own times.
  if (underWine()) linuxFolder_ = linuxFolderOf(exeName);
}

SampledProcess::~SampledProcess() {
  if (process_) CloseHandle(process_);
}

ProcessSample SampledProcess::sample() const {
  ProcessSample sample;
  GetProcessHandleCount(process_, &sample.handles);
  // Wine answers 0 for every process; a live one always holds some.
  if (sample.handles == 0) sample.handles = handlesInTheSystemTable(processId_);
  sample.gdiObjects = guiResources(process_, GR_GDIOBJECTS);
  sample.userObjects = guiResources(process_, GR_USEROBJECTS);
  sample.threads = threadsOf(processId_);
  // The commit charge, which Windows also shows as private bytes; Wine fills in
  // only these counters, not the extended ones.
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  if (GetProcessMemoryInfo(process_, &memory, sizeof memory)) {
    sample.privateBytes = memory.PagefileUsage;
  }
  if (linuxFolder_) {
    if (const std::optional<ThreadTimes> times = linuxThreadTimes(*linuxFolder_)) {
      sample.cpuTime = times->running / 100;
      sample.runnableTime = (times->running + times->waiting) / 100;
    }
  } else if (!underWine()) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (GetProcessTimes(process_, &created, &exited, &kernel, &user)) {
      sample.cpuTime = asNumber(kernel) + asNumber(user);
    }
  }
  sample.microseconds = outside::microsecondsNow();
  return sample;
}

std::optional<std::string> SampledProcess::privateBytesByPart() const {
  if (!linuxFolder_) return std::nullopt;
  return e2e::privateBytesByPart(process_, *linuxFolder_, exeName_);
}

std::string describe(const ProcessSample& sample) {
  const auto count = [](const std::optional<DWORD>& n) {
    return n ? std::to_string(*n) : std::string("n/a");
  };
  char privateMb[32];
  std::snprintf(privateMb, sizeof privateMb, "%.2f MB",
                static_cast<double>(sample.privateBytes) / (1024.0 * 1024.0));
  return "handles " + std::to_string(sample.handles) + ", GDI " + count(sample.gdiObjects) +
         ", USER " + count(sample.userObjects) + ", threads " + std::to_string(sample.threads) +
         ", private " + privateMb;
}

std::optional<double> cpuPerSecond(const ProcessSample& from, const ProcessSample& to) {
  const double seconds = static_cast<double>(to.microseconds - from.microseconds) / 1e6;
  return perSecond(from.cpuTime, to.cpuTime, seconds);
}

std::optional<double> runnablePerSecond(const ProcessSample& from, const ProcessSample& to) {
  const double seconds = static_cast<double>(to.microseconds - from.microseconds) / 1e6;
  return perSecond(from.runnableTime, to.runnableTime, seconds);
}

}  // namespace pairlink::e2e
