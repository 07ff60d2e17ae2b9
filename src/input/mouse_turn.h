#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace pairlink {

// The program's own clicks and presses take turns with the mouse: the click
// timer on the window's thread and the supervisor's held presses on its own
// would otherwise move the one cursor under each other.
class MouseTurn {
 public:
  // The mouse for as long as it lives, when it was had.
  class Hold {
   public:
    explicit Hold(std::atomic_flag* held) : held_(held) {}
    ~Hold() {
      if (!held_) return;
      held_->clear(std::memory_order_release);
      held_->notify_one();
    }
    Hold(Hold&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    explicit operator bool() const { return held_ != nullptr; }

   private:
    std::atomic_flag* held_;
  };

  // For a click that must not wait, which goes without while another press
  // holds the mouse. Held only for the click itself, which waits for nothing.
  [[nodiscard]] Hold tryTake() {
    return Hold(held_.test_and_set(std::memory_order_acquire) ? nullptr : &held_);
  }
  // For a press that may wait out a click under way. Each one counts as a
  // press of the program's own, made or not.
  [[nodiscard]] Hold take() {
    while (held_.test_and_set(std::memory_order_acquire)) held_.wait(true);
    pressesTaken_.fetch_add(1, std::memory_order_relaxed);
    return Hold(&held_);
  }
  // How many times take() has had the mouse: a change tells a click that a
  // press of the program's own may have gone in meanwhile.
  std::uint32_t pressesTaken() const { return pressesTaken_.load(std::memory_order_relaxed); }

 private:
  std::atomic_flag held_;
  std::atomic<std::uint32_t> pressesTaken_{0};
};

}  // namespace pairlink
