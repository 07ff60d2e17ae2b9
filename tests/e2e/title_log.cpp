/*
 * Samples a window's caption on a background thread about once a millisecond and records each
 * change with its time. Readers copy the list under the mutex that the thread appends under, so
 * they can be called while sampling goes on.
 */
#include "title_log.h"

#include "microsecond_clock.h"

namespace pairlink::e2e {

TitleLog::TitleLog(HWND window) : window_(window) {
  thread_ = std::thread([this] {
    std::string last;
    bool first = true;
    while (!stop_) {
      char text[256] = {};
      // Another process's title is read without waiting for that process.
      GetWindowTextA(window_, text, sizeof text);
      // The first sample is recorded even when the title is empty; comparing with the initial
      // `last` alone would drop it.
      if (first || last != text) {
        last = text;
        first = false;
        std::lock_guard lock(mutex_);
        changes_.push_back({last, outside::microsecondsNow()});
      }
      Sleep(1);
    }
  });
}

TitleLog::~TitleLog() {
  stop_ = true;
  // The thread uses the mutex and the list, so it must finish before they are destroyed.
  thread_.join();
}

std::vector<TitleChange> TitleLog::changes() const {
  std::lock_guard lock(mutex_);
  return changes_;
}

std::vector<std::string> TitleLog::titles() const {
  std::vector<std::string> titles;
  for (const TitleChange& change : changes()) titles.push_back(change.title);
  return titles;
}

std::uint64_t TitleLog::firstAt(std::string_view title, std::uint64_t since) const {
  for (const TitleChange& change : changes()) {
    if (change.microseconds >= since && change.title == title) return change.microseconds;
  }
  return 0;
}

}  // namespace pairlink::e2e
