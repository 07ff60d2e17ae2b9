// A pair's second click blocked by another program's window that comes over
// its tile in the gap after the first click: the tool waits until the tile is
// free and then makes that click alone, for a click on the selected tile
// would unselect it. Judged by the simulator's log against a round of the
// same board that nothing disturbed.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "injected_input.h"
#include "scenario.h"
#include "texts.h"
#include "thread_window.h"

namespace pairlink::e2e {
namespace {

using testing::ThreadWindow;
using testing::waitUntil;

const std::string kStatusCovered(texts::kStatusGameCovered);
const std::string kStatusContact(texts::kStatusContact);

// Six pairs whose order the board decides: the a pair is walled in until the
// b pair between its tiles has gone.
constexpr std::string_view kSixPairs =
    "ab.ba\n"
    "c...c\n"
    "..d.....f\n"
    "\n"
    "..d.....f\n"
    "\n"
    ".....e\n"
    "\n"
    "...........e\n";

constexpr POINT kReadyClientPoint{647, 563};

// Where the covering window waits: below the game, off the pointer's way.
RECT parkedCover(const Simulator& game) {
  const LONG top = game.rect().bottom + 8;
  return {20, top, 170, top + 30};
}

// A rectangle over `second` that leaves `first` clear, reaching away from it.
RECT coverOver(POINT second, POINT first) {
  constexpr LONG kNear = 10;
  constexpr LONG kFar = 140;
  constexpr LONG kHalfHeight = 15;
  const LONG left = first.x <= second.x ? second.x - kNear : second.x - kFar;
  return {left, second.y - kHalfHeight, left + kNear + kFar, second.y + kHalfHeight};
}

CellPair cellPairOf(const std::string& removal) {
  CellPair pair;
  EXPECT_EQ(std::sscanf(removal.c_str(), "%d,%d %d,%d", &pair.first.column, &pair.first.row,
                        &pair.second.column, &pair.second.row),
            4)
      << "no pair in '" << removal << "'";
  return pair;
}

// The cell of each press, "C,R", in order.
std::vector<std::string> pressedCells(const Play& play) {
  std::vector<std::string> cells;
  for (const PressLine& press : play.presses) cells.push_back(press.cell);
  return cells;
}

// What the game did in the round under way at line `from`, up to its end:
// selections, removals, reshuffles and screens, without the presses.
std::vector<std::string> roundEvents(const SimLog& log, std::size_t from) {
  std::vector<std::string> events;
  const std::vector<std::string> lines = log.lines();
  for (std::size_t i = from; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (startsWith(line, "select ") || line == "unselect" || startsWith(line, "remove ") ||
        line == "reshuffle" || startsWith(line, "screen ")) {
      events.push_back(line);
    }
    if (line == "screen over") break;
  }
  return events;
}

// Moves a window, topmost, to a rectangle once a left button release that
// another program injected at a point comes by, at most once: a low-level
// mouse hook on a thread of its own. The release goes on only once the hook
// has answered, and under Wine the injection that made it waits for that
// answer, so the window is there before the injecting program goes on. One at
// a time.
class CoverAfterRelease {
 public:
  CoverAfterRelease(POINT at, HWND window, RECT rect) : at_(at), window_(window), rect_(rect) {
    current = this;
    thread_ = std::thread([this] { run(); });
    while (threadId_ == 0) Sleep(5);
    EXPECT_TRUE(hooked_) << "no low-level mouse hook";
  }
  ~CoverAfterRelease() {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    current = nullptr;
  }
  CoverAfterRelease(const CoverAfterRelease&) = delete;
  CoverAfterRelease& operator=(const CoverAfterRelease&) = delete;

  bool moved() const { return moved_; }

 private:
  void run() {
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, for WM_QUIT
    const HHOOK handle = SetWindowsHookExA(WH_MOUSE_LL, hook, GetModuleHandleA(nullptr), 0);
    hooked_ = handle != nullptr;
    threadId_ = GetCurrentThreadId();
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    if (handle) UnhookWindowsHookEx(handle);
  }

  static LRESULT CALLBACK hook(int code, WPARAM message, LPARAM data) {
    CoverAfterRelease* self = current;
    const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    if (code == HC_ACTION && message == WM_LBUTTONUP && self && !self->moved_ &&
        (event->flags & LLMHF_INJECTED) && event->dwExtraInfo != kDriverMark &&
        event->pt.x == self->at_.x && event->pt.y == self->at_.y) {
      const RECT& r = self->rect_;
      SetWindowPos(self->window_, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOACTIVATE);
      self->moved_ = true;
    }
    return CallNextHookEx(nullptr, code, message, data);
  }

  static inline std::atomic<CoverAfterRelease*> current{nullptr};
  const POINT at_;
  const HWND window_;
  const RECT rect_;
  std::atomic<bool> moved_{false};
  std::atomic<DWORD> threadId_{0};
  std::atomic<bool> hooked_{false};
  std::thread thread_;
};

class BlockedSecondClick : public Scenario {
 protected:
  std::string status() const { return panel->statusText(1); }
};

TEST_F(BlockedSecondClick, IsMadeAloneOnceTheTileIsFreeAndTheRoundGoesAsAnUndisturbedOne) {
  start({"--board", boardFile(kSixPairs), "--round", "--pause", "300"});
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->typeMilliseconds("150");

  // The board played with nothing in the way.
  const std::size_t firstRound = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForTitle(kStopped, 15000)) << "title '" << panel->title() << "'";
  const Play undisturbed = playSince(firstRound);
  ASSERT_TRUE(undisturbed.over) << "the game's board did not empty";
  ASSERT_EQ(undisturbed.removals.size(), 6u);
  const std::vector<std::string> undisturbedEvents = roundEvents(sim->log(), firstRound);

  // The same board again, with a window of another program that comes over
  // the second tile of its second pair the moment its first is clicked.
  ASSERT_TRUE(sim->log().waitFor([](const std::string& line) { return line == "screen ready"; },
                                 firstRound));
  const std::vector<std::string> ready =
      sim->press(sim->clientPoint(kReadyClientPoint.x, kReadyClientPoint.y), true).outcome;
  ASSERT_NE(std::ranges::find(ready, "screen round"), ready.end()) << "no round began";
  const CellPair pair = cellPairOf(undisturbed.removals[1]);
  const POINT first = sim->tilePoint(pair.first);
  const POINT second = sim->tilePoint(pair.second);
  const RECT parked = parkedCover(*sim);
  ThreadWindow cover(parked, WS_EX_TOPMOST);
  const CoverAfterRelease trap(first, cover.hwnd(), coverOver(second, first));
  const std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  EXPECT_TRUE(waitUntil([&] { return status() == kStatusCovered; }, 5000))
      << "status bar '" << status() << "'";
  ASSERT_TRUE(trap.moved()) << "the pair's first click never came";
  RECT covering{};
  GetWindowRect(cover.hwnd(), &covering);
  ASSERT_TRUE(PtInRect(&covering, second) && !PtInRect(&covering, first))
      << "the window lies at " << covering.left << "," << covering.top << "," << covering.right
      << "," << covering.bottom;

  // Ticks go by: the first tile stays selected and nothing more is pressed.
  Sleep(1000);
  const Play covered = playSince(mark);
  EXPECT_EQ(covered.removals, std::vector<std::string>(undisturbed.removals.begin(),
                                                       undisturbed.removals.begin() + 1));
  std::vector<std::string> upToFirstTile = pressedCells(undisturbed);
  upToFirstTile.resize(3);
  EXPECT_EQ(pressedCells(covered), upToFirstTile);
  EXPECT_EQ(panel->title(), kStarted);
  EXPECT_EQ(status(), kStatusCovered);

  // Gone, the tile is free: the round ends as the undisturbed one did, with
  // one press a tile and the first tile selected once.
  SetWindowPos(cover.hwnd(), nullptr, parked.left, parked.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(waitForTitle(kStopped, 15000)) << "title '" << panel->title() << "'";
  const Play play = playSince(mark);
  EXPECT_EQ(play.removals, undisturbed.removals);
  EXPECT_EQ(roundEvents(sim->log(), mark), undisturbedEvents);
  EXPECT_EQ(pressedCells(play), pressedCells(undisturbed));
  EXPECT_TRUE(play.over) << "the game's board did not empty";
  EXPECT_EQ(status(), kStatusContact);
  EXPECT_EQ(clicks->presses().size(), undisturbed.presses.size() + play.presses.size())
      << "a press outside the game";
  const std::vector<ThreadWindow::Received> received = cover.received();
  EXPECT_EQ(std::ranges::count_if(received,
                                  [](const ThreadWindow::Received& r) {
                                    return r.message != WM_SETFOCUS && r.message != WM_KILLFOCUS;
                                  }),
            0)
      << "the covering window was pressed";
}

}  // namespace
}  // namespace pairlink::e2e
