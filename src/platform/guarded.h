#pragma once

#include <mutex>

namespace pairlink {

// A value shared between the window thread and the supervisor thread, always
// read and written whole (for example the game window's rectangle).
template <typename T>
class Guarded {
 public:
  explicit Guarded(T value = T{}) : value_(value) {}

  T load() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  void store(const T& value) {
    std::lock_guard lock(mutex_);
    value_ = value;
  }

 private:
  mutable std::mutex mutex_;
  T value_;
};

}  // namespace pairlink
