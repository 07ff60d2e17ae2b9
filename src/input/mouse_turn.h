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
    Hold(std::atomic_flag* held, std::uint32_t pressesTaken)
        : held_(held), pressesTaken_(pressesTaken) {}
    ~Hold() {
      if (!held_) return;
      held_->clear(std::memory_order_release);
      held_->notify_one();
    }
    Hold(Hold&& other) noexcept
        : held_(std::exchange(other.held_, nullptr)), pressesTaken_(other.pressesTaken_) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    explicit operator bool() const { return held_ != nullptr; }
    // MouseTurn::pressesTaken() as read once the mouse was had: every press
    // that had the mouse before is counted, and none can begin while it is
    // held.
    std::uint32_t pressesTaken() const { return pressesTaken_; }

   private:
    std::atomic_flag* held_;
    std::uint32_t pressesTaken_;
  };

  // For a click that must not wait, which goes without while another press
  // holds the mouse. Held only for the click itself, which waits for nothing.
  [[nodiscard]] Hold tryTake() {
    if (held_.test_and_set(std::memory_order_acquire)) return Hold(nullptr, 0);
    return Hold(&held_, pressesTaken());
  }
  // For a press that may wait out a click under way. Each one counts as a
  // press of the program's own, made or not.
  [[nodiscard]] Hold take() {
    while (held_.test_and_set(std::memory_order_acquire)) held_.wait(true);
    const std::uint32_t taken = pressesTaken_.fetch_add(1, std::memory_order_relaxed) + 1;
    return Hold(&held_, taken);
  }
  // How many times take() has had the mouse: a change tells a click that a
  // press of the program's own may have gone in meanwhile.
  std::uint32_t pressesTaken() const { return pressesTaken_.load(std::memory_order_relaxed); }

 private:
  std::atomic_flag held_;
  std::atomic<std::uint32_t> pressesTaken_{0};
};

}  // namespace pairlink
