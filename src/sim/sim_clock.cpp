/*
 * Keeps virtual time and the work queued against it. Posted work and timers share one queue,
 * ordered by due time and then by order number, while sent work has its own queue that is emptied
 * first. Time and work move separately: a caller asks for the next due time, advances the clock to
 * it and then runs what is due.
 */
#include "sim/sim_clock.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "platform/fatal_error.h"

namespace pairlink {

void SimClock::advanceTo(SimTime time) { now_ = std::max(now_, time); }

void SimClock::post(SimTime at, Work work) {
  queue_.push_back({at, nextOrder_++, std::move(work), 0, 0});
}

SimClock::TimerId SimClock::startTimer(std::int32_t periodMs, Work work) {
  const TimerId timer = ++lastTimer_;
  // Queued with period 0, which means stopped, until the next call sets its period and due time.
  queue_.push_back({now_, nextOrder_++, std::move(work), timer, 0});
  setTimerPeriod(timer, periodMs);
  return timer;
}

void SimClock::setTimerPeriod(TimerId timer, std::int32_t periodMs) {
  for (Entry& entry : queue_) {
    if (entry.timer != timer) continue;
    entry.periodMs = std::max(periodMs, 0);
    entry.due = now_ + simMs(entry.periodMs);
    entry.order = nextOrder_++;
    return;
  }
  fatalError("the simulated clock has no timer " + std::to_string(timer));
}

std::size_t SimClock::earliest() const {
  std::size_t best = queue_.size();
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    const Entry& entry = queue_[i];
    // A stopped timer keeps its entry so that a new period can start it again.
    if (entry.timer != 0 && entry.periodMs == 0) continue;
    if (best == queue_.size() ||
        std::tie(entry.due, entry.order) < std::tie(queue_[best].due, queue_[best].order)) {
      best = i;
    }
  }
  return best;
}

void SimClock::runSent() {
  while (!sent_.empty()) {
    // Taken off the queue before it runs, since the work may itself send more or dispatch.
    const Work work = std::move(sent_.front());
    sent_.pop_front();
    work();
  }
}

std::optional<SimTime> SimClock::nextDue() const {
  if (!sent_.empty()) return now_;
  const std::size_t i = earliest();
  if (i == queue_.size()) return std::nullopt;
  return queue_[i].due;
}

void SimClock::runDue() {
  for (;;) {
    runSent();
    const std::size_t i = earliest();
    if (i == queue_.size() || queue_[i].due > now_) return;
    Entry& entry = queue_[i];
    Work work;
    if (entry.timer == 0) {
      work = std::move(entry.work);
      queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      // The next tick counts from this one; a tick that fell due more than once
      // while nobody dispatched runs once, as the system's timer messages do.
      work = entry.work;
      // With a 100 ms period, a tick due at 100 but dispatched at 350 runs once and is next due at
      // 450, not 400.
      entry.due = now_ + simMs(entry.periodMs);
      entry.order = nextOrder_++;
    }
    // The entry is not touched from here on: the work may queue more and move the queue's storage.
    work();
  }
}

}  // namespace pairlink
