#include "process_sample.h"

// psapi.h and tlhelp32.h need the types of windows.h first.
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>

#include "microsecond_clock.h"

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

}  // namespace

SampledProcess::SampledProcess(DWORD processId)
    : processId_(processId),
      process_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId)) {}

SampledProcess::~SampledProcess() {
  if (process_) CloseHandle(process_);
}

ProcessSample SampledProcess::sample() const {
  ProcessSample sample;
  GetProcessHandleCount(process_, &sample.handles);
  sample.gdiObjects = guiResources(process_, GR_GDIOBJECTS);
  sample.userObjects = guiResources(process_, GR_USEROBJECTS);
  sample.threads = threadsOf(processId_);
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (GetProcessMemoryInfo(process_, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                           sizeof memory)) {
    sample.privateBytes = memory.PrivateUsage;
  }
  FILETIME created{}, exited{}, kernel{}, user{};
  if (GetProcessTimes(process_, &created, &exited, &kernel, &user)) {
    sample.cpuTime = asNumber(kernel) + asNumber(user);
  }
  sample.microseconds = outside::microsecondsNow();
  return sample;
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

double cpuPerSecond(const ProcessSample& from, const ProcessSample& to) {
  const double seconds = static_cast<double>(to.microseconds - from.microseconds) / 1e6;
  if (seconds <= 0) return 0;
  return static_cast<double>(to.cpuTime - from.cpuTime) / 1e7 / seconds;
}

}  // namespace pairlink::e2e
