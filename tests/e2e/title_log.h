#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pairlink::e2e {

struct TitleChange {
  std::string title;
  std::uint64_t microseconds = 0;
};

// The titles a window shows, each time it changes, read every couple of
// milliseconds on a thread of its own. A title that stands for less than
// that can slip by unseen.
class TitleLog {
 public:
  explicit TitleLog(HWND window);
  ~TitleLog();
  TitleLog(const TitleLog&) = delete;
  TitleLog& operator=(const TitleLog&) = delete;

  std::vector<TitleChange> changes() const;
  // The titles alone, in order.
  std::vector<std::string> titles() const;
  // When the title first read `title` at or after `since`, 0 when it did not.
  std::uint64_t firstAt(std::string_view title, std::uint64_t since = 0) const;

 private:
  HWND window_;
  mutable std::mutex mutex_;
  std::vector<TitleChange> changes_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace pairlink::e2e
