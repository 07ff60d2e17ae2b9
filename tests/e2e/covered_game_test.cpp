// Clicks and keys that go only to the game: another program's window over the
// board, the game minimized, the program's own F4 while the user holds Alt,
// and no click while the user holds a mouse button. Windows of the test's own
// stand for the other programs and record what they receive.
#include <algorithm>

#include "injected_input.h"
#include "microsecond_clock.h"
#include "scenario.h"
#include "texts.h"
#include "thread_window.h"
#include "window_capture.h"

namespace pairlink::e2e {
namespace {

using testing::ThreadWindow;
using testing::waitUntil;

const std::string kStatusCovered(texts::kStatusGameCovered);
const std::string kStatusMinimized(texts::kStatusGameMinimized);
const std::string kStatusContact(texts::kStatusContact);
const std::string kStatusButtonHeld(texts::kStatusMouseButtonHeld);

// Where the pointer waits while the test's windows appear: away from the
// panel, the game and wherever a minimized game's clicks would land. A window
// made under the pointer hears of it from X in its own time.
constexpr POINT kQuietPointer{160, 600};

class CoveredGame : public Scenario {
 protected:
  std::string status() const { return panel->statusText(1); }
  bool waitForStatus(const std::string& text, DWORD limitMs) const {
    return waitUntil([&] { return status() == text; }, limitMs);
  }
  // Clicking stops once the board of `rows` rows of side-by-side pairs is
  // cleared: every pair since `mark` in order, each with its two presses and
  // no other press on the desktop, and no pause left in the status bar.
  void expectClearedInOrder(std::size_t mark, int rows) const;
  void showGame(int command) const {
    ShowWindow(sim->window(), command);
    EXPECT_EQ(IsIconic(sim->window()) != FALSE, command == SW_MINIMIZE);
  }
  // Restores the game and waits until its client area shows what `shown`
  // did. A restored window repaints in its own time, and a capture taken
  // before holds no board (a user's F4 comes long after). The caption is left
  // out: Wine draws it in another colour once the window is active.
  void restoreGameShowing(const WindowCapture& shown) const {
    showGame(SW_RESTORE);
    const RECT frame = sim->rect();
    const POINT client = sim->clientOrigin();
    const auto showsItAgain = [&] {
      const WindowCapture now(sim->window());
      if (now.width() != shown.width() || now.height() != shown.height()) return false;
      for (int y = client.y - frame.top; y < now.height(); ++y) {
        for (int x = client.x - frame.left; x < now.width(); ++x) {
          if (now.rgbAt(x, y) != shown.rgbAt(x, y)) return false;
        }
      }
      return true;
    };
    EXPECT_TRUE(waitUntil(showsItAgain, 5000)) << "the restored game did not show its board again";
  }
};

// Where the tool's click points on the game, as it stands, come to: the system
// clamps the cursor to the screen. On Windows a minimized window lies at
// (-32000, -32000), so all of them come to the top-left corner; Wine on these
// machines keeps a minimized window at the screen's bottom-left, so they come
// to a run along the bottom edge.
RECT clampedClickArea(const Simulator& game) {
  const auto clamped = [](POINT p) {
    return POINT{std::clamp<LONG>(p.x, 0, GetSystemMetrics(SM_CXSCREEN) - 1),
                 std::clamp<LONG>(p.y, 0, GetSystemMetrics(SM_CYSCREEN) - 1)};
  };
  const POINT first = clamped(game.tilePoint({1, 1}));
  const POINT last = clamped(game.tilePoint({Board::kColumns, Board::kRows}));
  constexpr LONG kMargin = 20;
  return {first.x - kMargin, first.y - kMargin, last.x + kMargin, last.y + kMargin};
}

// Every pair of sideBySidePairs(rows), in the order the tool takes them.
std::vector<std::string> sideBySideRemovals(int rows) {
  std::vector<std::string> removals;
  for (std::int32_t row = 1; row <= rows; ++row) {
    for (std::int32_t column = 1; column < Board::kColumns; column += 2) {
      removals.push_back(removalText({{column, row}, {column + 1, row}}));
    }
  }
  return removals;
}

void CoveredGame::expectClearedInOrder(std::size_t mark, int rows) const {
  ASSERT_TRUE(waitForTitle(kStopped, 15000)) << "title '" << panel->title() << "'";
  EXPECT_EQ(status(), kStatusContact);
  const Play play = playSince(mark);
  EXPECT_EQ(play.removals, sideBySideRemovals(rows));
  EXPECT_EQ(play.presses.size(), 2 * play.removals.size());
  EXPECT_TRUE(play.over) << "the game's board did not empty";
  EXPECT_EQ(clicks->presses().size(), play.presses.size());
}

// What a window received besides the focus coming and going: its button
// presses and key-downs.
std::vector<ThreadWindow::Received> pressesAndKeys(const ThreadWindow& window) {
  std::vector<ThreadWindow::Received> seen = window.received();
  std::erase_if(seen, [](const ThreadWindow::Received& r) {
    return r.message == WM_SETFOCUS || r.message == WM_KILLFOCUS;
  });
  return seen;
}

// Alt held down from outside, as a user's keyboard holds it, until the end of
// the scope.
class HeldAlt {
 public:
  HeldAlt() { send(0); }
  ~HeldAlt() { send(KEYEVENTF_KEYUP); }
  HeldAlt(const HeldAlt&) = delete;
  HeldAlt& operator=(const HeldAlt&) = delete;

 private:
  static void send(DWORD flags) {
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_MENU;
    key.ki.dwFlags = flags;
    SendInput(1, &key, sizeof key);
  }
};

// The left button pressed at a point and held down from outside, as a user's
// mouse holds it (dragging a window, selecting text), until the end of the
// scope. The driver's mark keeps it out of the click recorder.
class HeldLeftButton {
 public:
  explicit HeldLeftButton(POINT at) {
    SetCursorPos(at.x, at.y);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, kDriverMark);
  }
  ~HeldLeftButton() { mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, kDriverMark); }
  HeldLeftButton(const HeldLeftButton&) = delete;
  HeldLeftButton& operator=(const HeldLeftButton&) = delete;
};

TEST_F(CoveredGame, NoClickReachesAWindowOverTheBoardAndClickingGoesOnOnceItHasMoved) {
  start({"--board", sideBySidePairs(3), "--round"});
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->typeMilliseconds("200");
  const std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForRemovals(mark, 2));

  // Over the third row while the tool is still on the first. Topmost, as a
  // chat message pops up: a click into the game raises the game above others.
  const POINT rowStart = sim->tilePoint({1, 3});
  const POINT rowEnd = sim->tilePoint({Board::kColumns, 3});
  ThreadWindow cover({rowStart.x - 20, rowStart.y - 15, rowEnd.x + 20, rowStart.y + 15},
                     WS_EX_TOPMOST);
  EXPECT_TRUE(waitForStatus(kStatusCovered, 15000)) << "status bar '" << status() << "'";
  Sleep(1000);
  EXPECT_EQ(playSince(mark).removals, sideBySideRemovals(2)) << "the first two rows, and no more";
  EXPECT_EQ(panel->title(), kStarted);
  EXPECT_EQ(status(), kStatusCovered);

  // Moved below the game, it covers nothing: the same ticks clear the rest.
  SetWindowPos(cover.hwnd(), nullptr, rowStart.x - 20, sim->rect().bottom + 8, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  expectClearedInOrder(mark, 3);
  EXPECT_EQ(pressesAndKeys(cover), std::vector<ThreadWindow::Received>{});
}

TEST_F(CoveredGame, F4WithAWindowOverTwoTilesPlaysTheRestAndThoseOnceTheyShow) {
  // The a and the b are joined down their columns once the d and the f have
  // gone; c, d, e and f need no cell under the window.
  start({"--board", boardFile("abccee\nddff\nab\n"), "--round"});
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->typeMilliseconds("200");
  // A plain pop-up over the tiles of (1, 1) and (2, 1) to their edges, and
  // nothing else of the board: under Wine a picture of the game shows the
  // window there.
  const RECT frame = sim->rect();
  ThreadWindow cover({frame.left + 14, frame.top + 185, frame.left + 45 + 26, frame.top + 185 + 30},
                     WS_EX_TOPMOST, WS_POPUP);
  const std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForRemovals(mark, 4))
      << "status bar '" << status() << "', title '" << panel->title() << "'";
  EXPECT_TRUE(waitForStatus(kStatusCovered, 5000)) << "status bar '" << status() << "'";
  Sleep(1000);
  EXPECT_EQ(
      playSince(mark).removals,
      (std::vector<std::string>{removalText({{3, 1}, {4, 1}}), removalText({{5, 1}, {6, 1}}),
                                removalText({{1, 2}, {2, 2}}), removalText({{3, 2}, {4, 2}})}));
  EXPECT_EQ(panel->title(), kStarted);

  SetWindowPos(cover.hwnd(), nullptr, frame.left + 14, frame.bottom + 8, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(waitForTitle(kStopped, 15000)) << "title '" << panel->title() << "'";
  const Play play = playSince(mark);
  EXPECT_EQ(play.removals.size(), 6u);
  EXPECT_EQ(play.presses.size(), 2 * play.removals.size()) << "a press that removed nothing";
  EXPECT_TRUE(play.over) << "the game's board did not empty";
  EXPECT_EQ(clicks->presses().size(), play.presses.size());
  EXPECT_EQ(pressesAndKeys(cover), std::vector<ThreadWindow::Received>{});
  EXPECT_EQ(status(), kStatusContact);
}

TEST_F(CoveredGame, AMinimizedGameGetsNoClickAnywhereAndF4DoesNotStartUntilItIsBack) {
  start({"--board", sideBySidePairs(2), "--round"});
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->typeMilliseconds("300");
  SetCursorPos(kQuietPointer.x, kQuietPointer.y);
  const WindowCapture shown(sim->window());
  showGame(SW_MINIMIZE);
  // Over the points where a minimized game's clicks would land.
  ThreadWindow clampedArea(clampedClickArea(*sim));

  // The run's first F4, with the game minimized: there is no board to read,
  // and clicking does not start.
  ASSERT_TRUE(panel->pressF4Until(kGameMinimized)) << "title '" << panel->title() << "'";
  Sleep(1000);
  EXPECT_EQ(panel->title(), kGameMinimized);
  EXPECT_EQ(panel->text(Control::periodLabel), "0") << "clicking started";
  EXPECT_TRUE(panel->enabled(Control::millisecondsEdit));
  EXPECT_TRUE(clicks->presses().empty()) << "a press while the game was minimized";

  // Back, F4 starts; minimized right after a pair, well before the next tick,
  // ticks are skipped until it is back, and then the same clicking goes on.
  restoreGameShowing(shown);
  const std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForRemovals(mark, 2));
  showGame(SW_MINIMIZE);
  EXPECT_TRUE(waitForStatus(kStatusMinimized, 5000)) << "status bar '" << status() << "'";
  const std::size_t pressed = clicks->presses().size();
  Sleep(1000);
  EXPECT_EQ(clicks->presses().size(), pressed) << "a press while the game was minimized";
  EXPECT_EQ(panel->title(), kStarted);
  EXPECT_EQ(status(), kStatusMinimized);
  showGame(SW_RESTORE);

  // The board was read right: every pair in order, and nothing else.
  expectClearedInOrder(mark, 2);
  EXPECT_EQ(pressesAndKeys(clampedArea), std::vector<ThreadWindow::Received>{});
}

TEST_F(CoveredGame, NoPressWhileAMouseButtonIsHeldAndClickingGoesOnOnceItIsReleased) {
  start({"--board", sideBySidePairs(3), "--round"});
  panel->setChecked(Control::stopWhenClearedCheck, true);
  panel->typeMilliseconds("300");
  // Where the held button goes down: a window of another program, off the game.
  const ThreadWindow elsewhere({20, 300, 300, 500});
  const std::size_t mark = logMark();
  ASSERT_TRUE(panel->pressF4Until(kStarted));
  ASSERT_TRUE(waitForRemovals(mark, 2));

  {
    // Right after a pair, well before the next tick.
    const HeldLeftButton held({160, 400});
    const std::size_t pressed = clicks->presses().size();
    EXPECT_TRUE(waitForStatus(kStatusButtonHeld, 5000)) << "status bar '" << status() << "'";
    Sleep(1500);
    EXPECT_EQ(clicks->presses().size(), pressed) << "a press while the button was held";
    std::vector<std::string> firstTwo = sideBySideRemovals(1);
    firstTwo.resize(2);
    EXPECT_EQ(playSince(mark).removals, firstTwo) << "the first two pairs, and no more";
    EXPECT_EQ(panel->title(), kStarted);
    EXPECT_EQ(status(), kStatusButtonHeld);
  }

  // Released, the same ticks clear the board: every pair in order, and nothing else.
  expectClearedInOrder(mark, 3);
  EXPECT_EQ(pressesAndKeys(elsewhere), (std::vector<ThreadWindow::Received>{{WM_LBUTTONDOWN, 0}}))
      << "the held button's own press, and no other";
}

TEST_F(CoveredGame, KeepAliveRestartsClickingWhileAltIsHeldWithNoF4ToTheWindowInFront) {
  // Two pairs facing each other across a corner, which the tool's rule never
  // takes: every tick stalls and nothing is clicked, so the window in front
  // keeps its place and the held Alt stays held (Wine forgets it once an
  // injected click lands in another process's window).
  start({"--board", boardFile("ab\nba\n"), "--round"});
  panel->typeMilliseconds("250");
  ThreadWindow front({20, 300, 300, 500});
  SetForegroundWindow(front.hwnd());
  ASSERT_EQ(GetForegroundWindow(), front.hwnd());
  ASSERT_TRUE(panel->pressF4Until(kStalled));
  front.clearReceived();

  // F4 ends clicking, and Alt goes down right behind it, long before
  // keep-alive's next tick presses the program's own F4.
  const std::uint64_t stopping = outside::microsecondsNow();
  pressF4();
  {
    const HeldAlt alt;
    EXPECT_TRUE(waitUntil(
        [&] {
          const std::uint64_t ended = titles->firstAt(kEnded, stopping);
          return ended != 0 && titles->firstAt(kStarted, ended) != 0;
        },
        5000))
        << "keep-alive did not start clicking again; title '" << panel->title() << "'";
    // The Alt key-down, and no F4 with it.
    EXPECT_EQ(pressesAndKeys(front),
              (std::vector<ThreadWindow::Received>{{WM_SYSKEYDOWN, VK_MENU}}));
    EXPECT_TRUE(IsWindow(front.hwnd())) << "the window in front was closed";
  }
}

}  // namespace
}  // namespace pairlink::e2e
