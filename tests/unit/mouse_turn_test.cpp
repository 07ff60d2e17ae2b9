#include "input/mouse_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pairlink {
namespace {

// What happened, in the order it happened, from any thread.
class Happenings {
 public:
  void note(std::string_view what) {
    std::lock_guard lock(mutex_);
    list_.emplace_back(what);
    changed_.notify_all();
  }
  // Waits until `what` has happened or `most` has passed.
  void waitFor(std::string_view what, std::chrono::milliseconds most) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, most, [&] { return std::ranges::find(list_, what) != list_.end(); });
  }
  std::vector<std::string> list() {
    std::lock_guard lock(mutex_);
    return list_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> list_;
};

// How long a take() that does not wait is given to come back with the mouse.
constexpr auto kTimeToComeBack = std::chrono::milliseconds(100);

// A press asks for the mouse while a click holds it, and a second press while
// the first holds it: each gets the mouse only once the hold before it has
// let go, and meanwhile nothing else has it.
TEST(MouseTurn, TakeWaitsForTheLivingHoldAndHoldsTheMouseUntilItsOwnHoldEnds) {
  MouseTurn turn;
  Happenings happenings;
  auto click = std::make_unique<MouseTurn::Hold>(turn.tryTake());
  ASSERT_TRUE(*click);

  std::atomic<bool> letGo{false};
  std::thread firstPress([&] {
    happenings.note("first press asks");
    const MouseTurn::Hold press = turn.take();
    happenings.note("first press has the mouse");
    letGo.wait(false);
    happenings.note("first press lets go");
  });
  happenings.waitFor("first press asks", std::chrono::seconds(10));
  happenings.waitFor("first press has the mouse", kTimeToComeBack);
  happenings.note("click lets go");
  click.reset();

  happenings.waitFor("first press has the mouse", std::chrono::seconds(10));
  const bool freeMeanwhile = static_cast<bool>(turn.tryTake());
  std::thread secondPress([&] {
    happenings.note("second press asks");
    const MouseTurn::Hold press = turn.take();
    happenings.note("second press has the mouse");
  });
  happenings.waitFor("second press asks", std::chrono::seconds(10));
  happenings.waitFor("second press has the mouse", kTimeToComeBack);
  letGo = true;
  letGo.notify_one();
  firstPress.join();
  secondPress.join();

  EXPECT_FALSE(freeMeanwhile);
  EXPECT_EQ(happenings.list(),
            (std::vector<std::string>{"first press asks", "click lets go",
                                      "first press has the mouse", "second press asks",
                                      "first press lets go", "second press has the mouse"}));
  EXPECT_TRUE(turn.tryTake());
}

// A hold counts every press of ours made before it, read once it is had, and
// no press can begin while it lasts.
TEST(MouseTurn, AHoldCountsThePressesThatHadTheMouseBeforeIt) {
  MouseTurn turn;
  std::atomic<bool> pressHeld{false};
  std::atomic<bool> letGo{false};
  std::thread press([&] {
    const MouseTurn::Hold hold = turn.take();
    EXPECT_EQ(hold.pressesMade(), 0u);
    turn.pressMade();
    pressHeld = true;
    while (!letGo) std::this_thread::yield();
  });
  while (!pressHeld) std::this_thread::yield();
  EXPECT_FALSE(turn.tryTake());
  letGo = true;
  press.join();

  std::optional<MouseTurn::Hold> click;
  while (!click || !*click) click.emplace(turn.tryTake());
  EXPECT_EQ(click->pressesMade(), 1u);
  std::atomic<bool> secondHad{false};
  std::thread second([&] {
    const MouseTurn::Hold hold = turn.take();
    EXPECT_EQ(hold.pressesMade(), 1u);
    turn.pressMade();
    secondHad = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(secondHad);
  EXPECT_EQ(turn.pressesMade(), 1u);
  click.reset();
  second.join();
  EXPECT_EQ(turn.pressesMade(), 2u);
  // A press left out is none.
  { const MouseTurn::Hold leftOut = turn.take(); }
  EXPECT_EQ(turn.pressesMade(), 2u);
}

}  // namespace
}  // namespace pairlink
