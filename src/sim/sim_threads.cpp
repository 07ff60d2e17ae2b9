/*
 * Runs simulated threads on real ones, one at a time, in simulated time. A thread gives up its
 * turn in waitUntil, leaving a wake function in its SimThread, or by ending. handOver then asks
 * every waiting thread when it could go on, moves the clock to the earliest answer and passes the
 * turn through running_ and that thread's semaphore. Work sent to the window's thread is queued in
 * clock_ and runs when that thread handles messages or joins another.
 */
#include <algorithm>
#include <semaphore>

#include "platform/fatal_error.h"
#include "sim/sim_desktop.h"

namespace pairlink {

namespace {

// The simulated thread the calling thread is: 0, the window's thread, unless
// the desktop started it.
thread_local std::size_t currentSimThread = 0;

}  // namespace

// One thread's record; its index in threads_ is its handle and its currentSimThread. Each is held
// by pointer, so references stay good when threads_ grows.
struct SimDesktop::SimThread {
  std::thread thread;
  // Gives the time the wait can end, or nothing while it cannot. Whichever thread hands over calls
  // it, with mutex_ held, so it must not lock mutex_ itself.
  WakeTime wake;
  bool waiting = false;
  bool finished = false;
  bool joined = false;
  // Released when the turn is handed to this thread: only the thread that
  // takes the turn is woken.
  std::binary_semaphore turn{0};
};

// Slot 0 is the window's thread, which has no std::thread of its own; loops over started threads
// begin at 1.
SimDesktop::SimDesktop() { threads_.push_back(std::make_unique<SimThread>()); }

SimDesktop::~SimDesktop() {
  for (std::size_t i = 1; i < threads_.size(); ++i) {
    // A thread still waiting for a turn would never end, and the join below would hang.
    if (!threads_[i]->finished) fatalError("a simulated thread outlived its desktop");
    if (threads_[i]->thread.joinable()) threads_[i]->thread.join();
  }
}

bool SimDesktop::onWindowThread() const { return currentSimThread == 0; }

void SimDesktop::sendToWindowThread(WindowHandle window, const std::function<void()>& work) {
  if (!isWindow(window)) return;
  // Outlives this call when the window closes first, and then runs nothing.
  struct Sent {
    const std::function<void()>* work;
    bool answered = false;
  };
  const auto sent = std::make_shared<Sent>(Sent{&work});
  clock_.send([this, window, sent] {
    if (sent->work && isWindow(window)) (*sent->work)();
    sent->answered = true;
  });
  const bool answered = waitUntil([&]() -> std::optional<SimTime> {
    if (sent->answered || !isWindow(window)) return clock_.now();
    return std::nullopt;
  });
  if (!answered) fatalError("a message is sent to a window thread that never takes it");
  // The caller's function may be gone after the return; a message still queued must not call it.
  sent->work = nullptr;
}

bool SimDesktop::handOver(std::unique_lock<std::mutex>&, std::size_t me) {
  std::optional<std::size_t> next;
  SimTime nextAt = 0;
  for (std::size_t i = 0; i < threads_.size(); ++i) {
    const SimThread& thread = *threads_[i];
    if (!thread.waiting) continue;
    const std::optional<SimTime> at = thread.wake();
    // The strict comparison gives ties to the lowest index: with wake times 50, 30 and 30, thread
    // 1 goes on and the clock moves to 30.
    if (at && (!next || *at < nextAt)) {
      next = i;
      nextAt = *at;
    }
  }
  if (!next) return false;
  clock_.advanceTo(nextAt);
  running_ = *next;
  // A thread that chose itself is not blocked, and a release would leave a count that lets a later
  // acquire through early.
  if (*next != me) threads_[*next]->turn.release();
  return true;
}

void SimDesktop::awaitTurn(std::unique_lock<std::mutex>& lock, std::size_t me) {
  while (running_ != me) {
    SimThread& self = *threads_[me];
    // Unlocked so that others can run and hand over; a release that comes before the acquire is
    // kept by the semaphore.
    lock.unlock();
    self.turn.acquire();
    lock.lock();
  }
}

bool SimDesktop::waitUntil(const WakeTime& wake) {
  std::unique_lock lock(mutex_);
  const std::size_t me = currentSimThread;
  SimThread& self = *threads_[me];
  self.wake = wake;
  self.waiting = true;
  for (;;) {
    // No waiting thread can go on, this one included: the turn stays here and the caller decides
    // what that means.
    if (!handOver(lock, me)) {
      self.waiting = false;
      return false;
    }
    if (running_ == me) break;
    awaitTurn(lock, me);
    // Whoever gave the turn back chose this wait as the first to end; what it
    // did meanwhile may have changed when that is, so choose again.
  }
  self.waiting = false;
  return true;
}

ThreadHandle SimDesktop::startThread(std::function<void()> body) {
  std::unique_lock lock(mutex_);
  const std::size_t index = threads_.size();
  auto thread = std::make_unique<SimThread>();
  SimThread& started = *thread;
  const SimTime startsAt = clock_.now();
  // Due at once in simulated time, but the body starts only when a running thread gives up its
  // turn.
  started.wake = [startsAt] { return startsAt; };
  started.waiting = true;
  threads_.push_back(std::move(thread));
  started.thread = std::thread([this, index, body = std::move(body)] {
    currentSimThread = index;
    {
      std::unique_lock turnLock(mutex_);
      awaitTurn(turnLock, index);
      // Left set, this would have handOver choose the thread again by its start time.
      threads_[index]->waiting = false;
    }
    body();
    std::unique_lock turnLock(mutex_);
    // No longer waiting, the thread cannot be chosen itself, so the turn must go to another.
    threads_[index]->finished = true;
    if (!handOver(turnLock, index)) fatalError("no simulated thread can go on");
  });
  return index;
}

void SimDesktop::joinThread(ThreadHandle handle) {
  SimThread* thread = nullptr;
  {
    std::unique_lock lock(mutex_);
    if (handle == 0 || handle >= threads_.size())
      fatalError("the simulated desktop has no such thread");
    thread = threads_[handle].get();
    // The system's handle is closed by the first join.
    if (!thread->thread.joinable()) fatalError("a simulated thread is joined twice");
  }
  // What the thread sends meanwhile runs here, or neither would go on.
  const bool window = onWindowThread();
  for (;;) {
    const bool woke = waitUntil([&]() -> std::optional<SimTime> {
      if (thread->finished || (window && clock_.hasSent())) return clock_.now();
      return std::nullopt;
    });
    if (!woke) fatalError("a simulated thread waits for one that never ends");
    if (thread->finished) break;
    clock_.runSent();
  }
  // `finished` is set in the thread's last turn, so it needs no other turn to end.
  thread->thread.join();
  const std::unique_lock lock(mutex_);
  thread->joined = true;
}

SimDesktop::OpenHandles SimDesktop::openHandles() {
  std::unique_lock lock(mutex_);
  OpenHandles open{waitableTimers_.size(), 0, capturesInFlight_};
  for (std::size_t i = 1; i < threads_.size(); ++i) open.threads += !threads_[i]->joined;
  return open;
}

void SimDesktop::runMessages(std::optional<SimTime> until, const std::function<bool()>& keepGoing) {
  while (!keepGoing || keepGoing()) {
    const bool woke = waitUntil([&]() -> std::optional<SimTime> {
      const std::optional<SimTime> due = clock_.nextDue();
      // With until = 100 and the next message due at 120, the wait ends at 100. The maximum keeps
      // an overdue time from turning the clock back.
      if (until && (!due || *due > *until)) return std::max(*until, clock_.now());
      if (due) return std::max(*due, clock_.now());
      return std::nullopt;
    });
    // Happens only without `until`, when no message is due and no other thread can go on.
    if (!woke) return;
    clock_.runDue();
    if (until && clock_.now() >= *until) return;
  }
}

}  // namespace pairlink
