#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

namespace pairlink::gamesim {

// While it lives, the desktop takes only injected pointer moves. Under Wine
// without a window manager each SetCursorPos comes back from X a little later
// as a move that looks real; when it lands between a click's move and its
// press, it puts the cursor back and the press hits the point clicked before.
// A player's real pointer does not do that on Windows, so the simulator drops
// such moves with a low-level mouse hook; presses and injected moves pass.
// The hook runs on a thread of its own that does nothing else: every mouse
// event on the desktop waits for the hook's answer, and the game's window
// thread, busy drawing after a press, would hold up the clicks that follow.
class InjectedMovesOnly {
 public:
  InjectedMovesOnly();
  ~InjectedMovesOnly();
  InjectedMovesOnly(const InjectedMovesOnly&) = delete;
  InjectedMovesOnly& operator=(const InjectedMovesOnly&) = delete;

 private:
  void run();

  std::atomic<DWORD> threadId_{0};
  std::thread thread_;
};

}  // namespace pairlink::gamesim
