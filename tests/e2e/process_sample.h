#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace pairlink::e2e {

// What another process holds and has used, read from outside as a task
// manager reads it.
struct ProcessSample {
  DWORD handles = 0;
  // GetGuiResources; nothing when the call failed.
  std::optional<DWORD> gdiObjects;
  std::optional<DWORD> userObjects;
  DWORD threads = 0;
  std::uint64_t privateBytes = 0;
  // Kernel and user time together, in 100-ns units; nothing when unknown.
  // Under Wine, from Linux: the time the process's threads ran.
  std::optional<std::uint64_t> cpuTime;
  // Under Wine, from Linux: the CPU time and the time spent waiting for a
  // processor together, in 100-ns units. On a busy machine this is what the
  // process would have used with a processor to itself.
  std::optional<std::uint64_t> runnableTime;
  // When the sample was taken: outside::microsecondsNow().
  std::uint64_t microseconds = 0;
};

// Opens a process for sampling; closes it at the end of its scope. Under Wine
// the process's CPU time is read from Linux, where `exeName` finds it.
class SampledProcess {
 public:
  SampledProcess(DWORD processId, const std::string& exeName);
  ~SampledProcess();
  SampledProcess(const SampledProcess&) = delete;
  SampledProcess& operator=(const SampledProcess&) = delete;

  bool isOpen() const { return process_ != nullptr; }
  ProcessSample sample() const;
  // Under Wine: where its private bytes lie (privateBytesByPart). Nothing
  // elsewhere.
  std::optional<std::string> privateBytesByPart() const;

 private:
  DWORD processId_;
  std::string exeName_;
  HANDLE process_;
  // Under Wine: the tool's folder under Linux's /proc, through drive Z:.
  std::optional<std::string> linuxFolder_;
};

// "handles 123, GDI 45, USER 6, threads 7, private 8.9 MB": GDI or USER "n/a"
// when the system did not say.
std::string describe(const ProcessSample& sample);

// The CPU time used between two samples per second of time between them: 1.0
// is one processor core busy throughout. Nothing when either time is unknown.
std::optional<double> cpuPerSecond(const ProcessSample& from, const ProcessSample& to);
// The same for the runnable time.
std::optional<double> runnablePerSecond(const ProcessSample& from, const ProcessSample& to);

}  // namespace pairlink::e2e
