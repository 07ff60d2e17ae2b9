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
    Hold(std::atomic_flag* held, std::uint32_t pressesMade)
        : held_(held), pressesMade_(pressesMade) {}
    ~Hold() {
      if (!held_) return;
      held_->clear(std::memory_order_release);
      held_->notify_one();
    }
    Hold(Hold&& other) noexcept
        : held_(std::exchange(other.held_, nullptr)), pressesMade_(other.pressesMade_) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    explicit operator bool() const { return held_ != nullptr; }
    // MouseTurn::pressesMade() as read once the mouse was had: every press
    // made before is counted, and none can be made while it is held.
    std::uint32_t pressesMade() const { return pressesMade_; }

   private:
    std::atomic_flag* held_;
    std::uint32_t pressesMade_;
  };

  // For a click that must not wait, which goes without while another press
  // holds the mouse. Held only for the click itself, which waits for nothing.
  [[nodiscard]] Hold tryTake() {
    if (held_.test_and_set(std::memory_order_acquire)) return Hold(nullptr, 0);
    return Hold(&held_, pressesMade());
  }
  // For a press that may wait out a click under way.
  [[nodiscard]] Hold take() {
    while (held_.test_and_set(std::memory_order_acquire)) held_.wait(true);
    return Hold(&held_, pressesMade());
  }
  // With the mouse taken: the press it was taken for goes out now. One left
  // out changes nothing in the game, and is not counted.
  void pressMade() { pressesMade_.fetch_add(1, std::memory_order_relaxed); }
  // How many presses of the program's own went out: a change tells a click
  // that one may have gone in meanwhile.
  std::uint32_t pressesMade() const { return pressesMade_.load(std::memory_order_relaxed); }

 private:
  std::atomic_flag held_;
  std::atomic<std::uint32_t> pressesMade_{0};
};

}  // namespace pairlink
