#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace pairlink {

// Virtual time of the simulated desktop: 100-ns units since it started.
using SimTime = std::int64_t;

constexpr SimTime simMs(std::int64_t ms) { return ms * 10000; }

// The simulated thread's clock and message queue. Work is posted for a virtual
// time; periodic timers tick on the clock; another thread may send work, as a
// sent message. Nothing runs by itself: the thread runs what has fallen due
// when it dispatches its messages, what was sent first, then earliest first
// and, at equal times, in the order it was queued.
class SimClock {
 public:
  using Work = std::function<void()>;
  using TimerId = std::int32_t;

  SimTime now() const { return now_; }
  // Moves the clock forward; it never goes back.
  void advanceTo(SimTime time);
  void advanceBy(SimTime duration) { advanceTo(now_ + duration); }

  void post(SimTime at, Work work);
  // Ticks every `periodMs` from now until its period is set to 0 or less.
  TimerId startTimer(std::int32_t periodMs, Work work);
  // A new period restarts the timer from now; 0 or less stops it.
  void setTimerPeriod(TimerId timer, std::int32_t periodMs);

  // Work that another thread hands over and waits for: due at once, and run
  // before anything posted or any tick, as the system runs sent messages.
  void send(Work work) { sent_.push_back(std::move(work)); }
  bool hasSent() const { return !sent_.empty(); }
  // Runs what was sent and nothing else, as a wait for sent messages does.
  void runSent();

  // When the earliest queued work or timer tick is due, if anything is queued.
  std::optional<SimTime> nextDue() const;
  // Runs everything due by now, including what that work queues for now.
  void runDue();

 private:
  struct Entry {
    SimTime due = 0;
    std::uint64_t order = 0;
    Work work;
    // 0 for posted work; a timer's entry stays queued while it runs.
    TimerId timer = 0;
    std::int32_t periodMs = 0;
  };

  // Index of the earliest active entry; the queue's size when there is none.
  std::size_t earliest() const;

  SimTime now_ = 0;
  std::uint64_t nextOrder_ = 0;
  TimerId lastTimer_ = 0;
  std::vector<Entry> queue_;
  std::deque<Work> sent_;
};

}  // namespace pairlink
