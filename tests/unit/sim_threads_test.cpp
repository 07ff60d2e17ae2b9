// The simulated panel's hand-over from another thread: it waits for the
// window thread to be free, as a message sent to the window does on Windows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/input.h"
#include "panel_rig.h"

namespace pairlink {
namespace {

using testing::PanelRig;

std::string at(PanelRig& rig, const std::string& what) {
  return what + " at " + std::to_string(rig.desktop.clock().now() / simMs(1));
}

// A piece of work on the window thread at 0 ms, 20 ms long, while another
// thread hands an access over at 5 ms: a blocking wait keeps the access out
// until the work is done, a wait that dispatches messages runs it inside.
TEST(SimThreads, AnAccessFromAnotherThreadRunsWhenTheWindowThreadTakesMessages) {
  struct Case {
    const char* trace;
    std::function<void(PanelRig&)> work;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"a capture",
       [](PanelRig& rig) {
         rig.desktop.setCaptureTime(20);
         std::vector<std::uint8_t> bmp;
         rig.desktop.captureWindowInto(rig.game, bmp);
       },
       {"work begins at 0", "work ends at 20", "access at 20", "sent at 20"}},
      {"a sleep",
       [](PanelRig& rig) { sleepMs(rig.desktop, 20); },
       {"work begins at 0", "work ends at 20", "access at 20", "sent at 20"}},
      {"a wait that dispatches",
       [](PanelRig& rig) { delay(rig.desktop, 20); },
       {"work begins at 0", "access at 5", "sent at 5", "work ends at 20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace);
    PanelRig rig;
    std::vector<std::string> log;
    rig.desktop.clock().post(0, [&] {
      log.push_back(at(rig, "work begins"));
      c.work(rig);
      log.push_back(at(rig, "work ends"));
    });
    const ThreadHandle other = rig.desktop.startThread([&] {
      rig.desktop.sleep(5);
      rig.widgets.onWindowThread([&] { log.push_back(at(rig, "access")); });
      log.push_back(at(rig, "sent"));
    });
    rig.runUntil(simMs(50));
    rig.desktop.joinThread(other);
    EXPECT_EQ(log, c.expected);
  }
}

// A sent access goes before what the window thread has posted to itself, and
// it is the only thing that runs while the window thread waits for the
// sending thread to end; a window that closes first answers with nothing run.
TEST(SimThreads, AnAccessGoesFirstRunsInAJoinAndNotAfterTheWindowHasClosed) {
  PanelRig rig;
  std::vector<std::string> log;
  const auto sendAfter5Ms = [&](std::string what) {
    return rig.desktop.startThread([&rig, &log, what] {
      rig.desktop.sleep(5);
      rig.widgets.onWindowThread([&] { log.push_back(at(rig, what)); });
      log.push_back(at(rig, "answered"));
    });
  };

  rig.desktop.clock().post(0, [&] { sleepMs(rig.desktop, 20); });
  rig.desktop.clock().post(simMs(10), [&] { log.push_back(at(rig, "posted")); });
  const ThreadHandle first = sendAfter5Ms("access");
  rig.runUntil(simMs(30));
  rig.desktop.joinThread(first);

  rig.desktop.clock().post(simMs(32), [&] { log.push_back(at(rig, "posted")); });
  rig.desktop.joinThread(sendAfter5Ms("access in a join"));
  rig.runFor(0);

  rig.desktop.clock().post(rig.desktop.clock().now(), [&] {
    sleepMs(rig.desktop, 8);
    rig.widgets.close();
  });
  const ThreadHandle third = sendAfter5Ms("access to a closed window");
  rig.runFor(simMs(20));
  rig.desktop.joinThread(third);

  EXPECT_EQ(log, (std::vector<std::string>{"access at 20", "posted at 20", "answered at 20",
                                           "access in a join at 35", "answered at 35",
                                           "posted at 35", "answered at 43"}));
}

}  // namespace
}  // namespace pairlink
