/*
 * Runs the pair step against a simulated desktop and checks the clicks, the board, the panel and
 * the carried selection after each run. Tick holds what one run needs and keeps selection and
 * stall count between runs, so a second run continues where the first left off. Single-step tests
 * disturb the desktop before a run, or during the sleep between its two clicks, and then compare
 * the recorded events. Whole-board tests deal a board that can be cleared, work out its removals
 * with a separate reference search, and let a simulated timer drive the step until it stops
 * itself.
 */
#include "solver/pair_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <utility>

#include "board_fixture.h"
#include "input/input.h"
#include "memory_panel.h"
#include "segment_search.h"
#include "sim/sim_desktop.h"
#include "texts.h"

namespace pairlink {
namespace {

using Control = PairStepPanel::Control;
using Events = std::vector<SimEvent>;
using testing::boardFromPicture;
using testing::MemoryPanel;

// The events of one pair's clicks, the first at `at`: each a cursor move and a
// left click at the same screen point, 10 ms apart with nothing dispatched.
Events pairClicks(SimTime at, Point first, Point second) {
  return {{at, SimCursorMove{first}},
          {at, SimMouseEvent{kMouseLeftDown, first.x, first.y}},
          {at, SimMouseEvent{kMouseLeftUp, first.x, first.y}},
          {at, SimSleep{10}},
          {at + simMs(10), SimCursorMove{second}},
          {at + simMs(10), SimMouseEvent{kMouseLeftDown, second.x, second.y}},
          {at + simMs(10), SimMouseEvent{kMouseLeftUp, second.x, second.y}}};
}

// The click point of a cell, from the game window's outer corner.
Point clickPoint(const Rect& window, CellPos cell) {
  // Columns are 31 pixels apart and rows 34, both counted from 1. With the window at (100, 50),
  // cell {3, 2} gives x = 100 + 93 - 2 = 191 and y = 50 + 68 + 163 = 281.
  return {window.left + 31 * cell.column - 2, window.top + 34 * cell.row + 163};
}

// The game window, made by a process of its own.
constexpr std::uint32_t kGameProcess = 4242;
constexpr std::uint32_t kOtherProcess = 77;

// One pair step's surroundings. The order of the fields matters: gameWindow is initialized by
// openGame(), which reads desktop and gameWindowRect, so both must be declared above it. ownPress
// comes after mouseTurn, so a hold still kept at the end of a test is released before the turn it
// belongs to is destroyed.
struct Tick {
  SimDesktop desktop;
  MemoryPanel panel;
  Guarded<Rect> gameWindowRect{Rect{100, 50, 740, 610}};
  WindowHandle gameWindow = openGame();
  MouseTurn mouseTurn;
  std::optional<MouseTurn::Hold> ownPress;
  GameSelection selection;
  std::atomic<std::int32_t> stallCount{0};

  WindowHandle openGame() {
    const WindowHandle game = desktop.openWindow("game", gameWindowRect.load());
    desktop.window(game).processId = kGameProcess;
    return game;
  }
  // The game window moves, and clicking reads its new place.
  void placeGame(const Rect& rect) {
    // The place is kept twice, once by the desktop for the simulated window and once in the
    // guarded rectangle handed to the pair step. Both must change together, or clicks would be
    // aimed at a place where the window no longer is.
    desktop.window(gameWindow).rect = rect;
    gameWindowRect.store(rect);
  }
  // Runs the pair step on the board every 120 ms, until it stops the timer.
  void clickEvery120Ms(Board& board) {
    // The timer's callback keeps this Tick and the board by reference, so both must outlive the
    // running of the clock. The panel's hook is what makes a period written by the pair step reach
    // the timer; without it, a period of 0 would be recorded but ticks would go on.
    SimClock& clock = desktop.clock();
    const SimClock::TimerId clickTimer = clock.startTimer(120, [this, &board] { run(board); });
    panel.onPeriodSet = [&clock, clickTimer](std::int32_t ms) {
      clock.setTimerPeriod(clickTimer, ms);
    };
  }
  // A window of another process over one screen point.
  WindowHandle cover(Point point, std::uint32_t processId = kOtherProcess) {
    // The window is one pixel in size, since right and bottom lie outside it. A cover at (191,
    // 247) hides that point and leaves (192, 247) free, which lets a test block exactly one click.
    const WindowHandle window =
        desktop.openWindow("cover", {point.x, point.y, point.x + 1, point.y + 1});
    desktop.window(window).processId = processId;
    return window;
  }

  // Selection and stall count are the Tick's own, so what one run leaves in them is what the next
  // run starts from. Tests that call run() twice rely on this.
  PairStepResult run(Board& board) {
    return pairStep(board, panel, {desktop, gameWindow, gameWindowRect, mouseTurn}, selection,
                    stallCount);
  }
};

// Candidates are looked for only after the given cell, row by row. Earlier cells need no second
// look, because a pair would already have been tried from its earlier cell.
TEST(FindCandidates, LaterCellsOfTheTypeInScanOrder) {
  const Board board = boardFromPicture(
      "AAB.A\n"
      "A...B\n"
      "..A");
  const TileType a = 'A';
  // The A at (1,1) comes before (2,1) and is left out, as is (2,1) itself. Row 1 then gives (5,1),
  // row 2 gives (1,2) and row 3 gives (3,3).
  EXPECT_EQ(findCandidates(board, {2, 1}, a), (std::vector<CellPos>{{5, 1}, {1, 2}, {3, 3}}));
  EXPECT_EQ(findCandidates(board, {3, 1}, 'B'), (std::vector<CellPos>{{5, 2}}));
  EXPECT_EQ(findCandidates(board, {3, 3}, a), std::vector<CellPos>{});
  // The type asked for, whatever the first cell holds.
  EXPECT_EQ(findCandidates(board, {19, 11}, a), std::vector<CellPos>{});
  // Cell (4,1) is empty, yet the B at (5,2) is found. The B at (3,1) lies before the starting cell
  // and is not.
  EXPECT_EQ(findCandidates(board, {4, 1}, 'B'), (std::vector<CellPos>{{5, 2}}));
}

// Each picture offers a choice or an obstacle, and one run must take exactly the named pair,
// leaving all other cells as they were.
TEST(PairStep, RemovesTheFirstConnectablePairInScanOrder) {
  struct Case {
    const char* name;
    const char* picture;
    CellPos first;
    CellPos second;
  };
  // In the second picture (1,1) also touches the A at (1,2), but (3,1) comes earlier in the scan
  // and wins. In the third, the A at (1,1) is shut in by 1 and 2, and no path leads around outside
  // the board, so the scan moves on to the B pair.
  const Case cases[] = {
      {"the pair whose first cell comes first", "33\n55", {1, 1}, {2, 1}},
      {"the earliest of two connectable candidates", "A.A\nA", {1, 1}, {3, 1}},
      {"a first cell without a partner holds nothing up",
       "A1A.BB\n"
       "234",
       {5, 1},
       {6, 1}},
      {"a pair joined by two corners", "\n\n\n\n..A#A", {3, 5}, {5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = boardFromPicture(c.picture);
    Board expected = board;
    expected.clear(c.first);
    expected.clear(c.second);
    Tick tick;
    tick.run(board);

    const Rect window = tick.gameWindowRect.load();
    EXPECT_EQ(tick.desktop.events(),
              pairClicks(0, clickPoint(window, c.first), clickPoint(window, c.second)));
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      ASSERT_EQ(board.cell(index).type, expected.cell(index).type) << "cell " << index;
    }
  }
}

// Title, timer period and stall count start at values a stall or a stop would change, so an
// unwanted write by a successful step shows up.
TEST(PairStep, ClicksAtPointsFromTheGameWindowAndLeavesTheStallSignalsAlone) {
  Board board = boardFromPicture("\n..A.A");
  board.setFingerprint(Board::linearIndex({3, 2}), ByteString{1, 2, 3});
  Tick tick;
  tick.panel.title = texts::kTitleStalled;
  tick.panel.clickTimerPeriod = 200;
  tick.stallCount = 4;

  tick.run(board);

  // Row 2 gives y = 50 + 68 + 163 = 281 for both; columns 3 and 5 give x = 191 and 100 + 155 - 2 =
  // 253.
  EXPECT_EQ(tick.desktop.events(), pairClicks(0, {191, 281}, {253, 281}));
  EXPECT_TRUE(board.isEmpty({3, 2}));
  EXPECT_TRUE(board.isEmpty({5, 2}));
  // Removing a tile empties its type but keeps the cell's fingerprint.
  EXPECT_EQ(board.cell({3, 2}).fingerprint, (ByteString{1, 2, 3}));
  EXPECT_EQ(tick.panel.title, texts::kTitleStalled);
  EXPECT_EQ(tick.panel.clickTimerPeriod, 200);
  EXPECT_TRUE(tick.panel.enabled.empty());
  EXPECT_EQ(tick.stallCount, 4);
  EXPECT_TRUE(tick.desktop.trims().empty());
}

// A tick without a pair raises the count, sets the title and trims once more, and it does so again
// on the next tick. The timer keeps its period, so clicking goes on.
TEST(PairStep, WithoutAPairSignalsAStallOnEveryTick) {
  struct Case {
    const char* name;
    const char* picture;
    // Trims of the connection rules in one tick, before the stall's own.
    std::size_t connectTrims;
    bool stopWhenCleared = false;
  };
  const Case cases[] = {
      {"empty board", "", 0},
      // (1,1) and (3,1): b's downward and leftward rays end at tiles.
      {"a pair that cannot connect", "A1A\n234", 2},
      // Tiles are left: the board is not cleared, it needs a reshuffle.
      {"tiles left with stop-when-cleared checked", "A1A\n234", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = boardFromPicture(c.picture);
    Tick tick;
    tick.panel.stopWhenCleared = c.stopWhenCleared;
    tick.panel.clickTimerPeriod = 200;
    // Starting at -1 makes the expected count round - 1: 0 after the first tick and 1 after the
    // second.
    tick.stallCount = -1;
    for (std::int32_t round = 1; round <= 2; ++round) {
      // Trims add up across runs, so they are cleared to check each tick by itself. The pair that
      // cannot connect gives 2 + 1 = 3 per tick, the empty board 0 + 1 = 1.
      tick.desktop.clearTrims();
      tick.run(board);
      EXPECT_EQ(tick.stallCount, round - 1);
      EXPECT_EQ(tick.panel.title, texts::kTitleStalled);
      EXPECT_EQ(tick.desktop.trims(),
                std::vector<SimDesktop::Trim>(c.connectTrims + 1, {kOwnProcess}));
    }
    EXPECT_EQ(tick.panel.clickTimerPeriod, 200);
    EXPECT_TRUE(tick.panel.enabled.empty());
    EXPECT_TRUE(tick.desktop.events().empty());
  }
}

// The board is empty and the stop is asked for, so the step ends clicking instead of signalling a
// stall: the period becomes 0, four controls are enabled again, and the count and trims stay
// untouched.
TEST(PairStep, WithoutAPairStopsClickingWhenAsked) {
  Board board;
  Tick tick;
  tick.panel.stopWhenCleared = true;
  tick.panel.clickTimerPeriod = 200;
  tick.stallCount = 3;

  tick.run(board);

  EXPECT_EQ(tick.panel.clickTimerPeriod, 0);
  EXPECT_EQ(tick.panel.enabled,
            (std::vector<Control>{Control::instantButton, Control::secondsEdit,
                                  Control::millisecondsEdit, Control::speedSlider}));
  EXPECT_EQ(tick.panel.title, texts::kTitleClickingStopped);
  EXPECT_EQ(tick.stallCount, 3);
  EXPECT_TRUE(tick.desktop.trims().empty());
  EXPECT_TRUE(tick.desktop.events().empty());
}

// A board that the rule clears completely. It is dealt by playing backwards:
// from a full board, two tiles joined through the cells emptied so far are
// taken away and given one type, until one cell is left, which stays empty.
// Types repeat, so first cells meet several candidates; boards on which the
// rule's greedy play (by the reference model) gets stuck are passed over.
struct ClearableBoard {
  // Still holds all its tiles; the removals were worked out on a copy.
  Board board;
  // The pairs in the order the rule removes them.
  std::vector<std::pair<CellPos, CellPos>> removals;
};

// The reference for the rule's order. After each removal the scan starts again at cell 1, since
// the gap just made may join a pair that was passed over before. It ends after a full scan that
// removes nothing, which may leave tiles on the board.
std::vector<std::pair<CellPos, CellPos>> greedyRemovals(Board board) {
  std::vector<std::pair<CellPos, CellPos>> removals;
  for (bool removed = true; removed;) {
    removed = false;
    for (std::int32_t i = 1; i <= Board::kCellCount && !removed; ++i) {
      const CellPos a = Board::positionOf(i);
      if (board.isEmpty(a)) continue;
      const testing::SegmentSearch fromA(board, a);
      for (std::int32_t j = i + 1; j <= Board::kCellCount && !removed; ++j) {
        const CellPos b = Board::positionOf(j);
        // A path may have at most three straight segments, that is, two corners. The search made
        // for a stays valid through the inner loop, because the board changes only when both loops
        // are about to end.
        if (board.type(b) != board.type(a) || fromA.to(b) > 3) continue;
        removals.push_back({a, b});
        board.clear(a);
        board.clear(b);
        removed = true;
      }
    }
  }
  return removals;
}

// Deals the board; false when the backward play got stuck.
bool dealClearable(Board& board, std::mt19937& random) {
  // Two boards are at work: play starts full and shows which cells are still occupied, while board
  // receives the types. Taking pairs off play through its gaps means the same pairs, put back in
  // reverse, form a playable board.
  Board play = testing::fullBoard();
  std::vector<CellPos> left;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    left.push_back(Board::positionOf(index));
  }
  std::shuffle(left.begin(), left.end(), random);
  // The first gap, without which few tiles could be joined. The cells left must be even in number,
  // as they go two at a time; a single one left over finds no partner and the deal fails.
  play.clear(left.back());
  left.pop_back();
  for (TileType pair = 0; !left.empty(); ++pair) {
    bool taken = false;
    for (std::size_t i = 0; i < left.size() && !taken; ++i) {
      const CellPos a = left[i];
      const testing::SegmentSearch fromA(play, a);
      for (std::size_t j = 0; j < left.size() && !taken; ++j) {
        const CellPos b = left[j];
        if (i == j || fromA.to(b) > 3) continue;
        // Types run from 1 to 30 and start over: pair 0 gets 1, pair 29 gets 30, pair 30 gets 1
        // again. Type 0 is kept out because it marks an empty cell.
        const TileType type = pair % 30 + 1;
        board.setType(a, type);
        board.setType(b, type);
        play.clear(a);
        play.clear(b);
        // The larger index goes first so that the smaller one stays valid. With i = 2 and j = 7,
        // erasing 2 first would move the cell at 7 down to 6.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(std::max(i, j)));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(std::min(i, j)));
        taken = true;
      }
    }
    if (!taken) return false;
  }
  return true;
}

// Tries seeds 1, 2, 3 and so on, so repeated runs of the same build get the same board. Each try
// starts from a fresh board, as a failed deal leaves some types behind.
ClearableBoard clearableBoard() {
  for (unsigned seed = 1;; ++seed) {
    std::mt19937 random(seed);
    Board board;
    if (!dealClearable(board, random)) continue;
    auto removals = greedyRemovals(board);
    // Two cells go with each removal and one cell is empty from the start, so only a full clearing
    // reaches half the cell count, rounded down.
    if (removals.size() == Board::kCellCount / 2) return {board, removals};
  }
}

// A minute's wait at 120 ms a tick, the first pair at the first tick after
// `idle`, one pair a tick after that.
Events clearingClicks(SimTime idle, const Rect& window,
                      const std::vector<std::pair<CellPos, CellPos>>& removals) {
  // The wait is recorded in units of 100 ns, 600,000,000 of them making 60 s; the minus sign marks
  // a time relative to now.
  Events expected = {{0, SimTimerStart{-600000000}}};
  SimTime at = idle;
  for (const auto& [first, second] : removals) {
    // Added before the pair's events, so with idle 0 the first pair is due at 120 ms, and with
    // idle 480 ms at 600 ms.
    at += simMs(120);
    for (const SimEvent& event :
         pairClicks(at, clickPoint(window, first), clickPoint(window, second))) {
      expected.push_back(event);
    }
  }
  return expected;
}

// An ASSERT leaves only this function, so the caller's later checks still run after a failure
// here.
void expectCleared(const Board& board) {
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    ASSERT_EQ(board.cell(index).type, 0) << "cell " << index;
  }
}

// The minute's delay is what lets the simulated timer fire. The tick after the last pair finds an
// empty board and stops the timer through the panel, so no stall is counted in the time that
// remains.
TEST(PairStep, ClearsAWholeBoardTickByTickWithTheExpectedClicks) {
  ClearableBoard clearable = clearableBoard();
  Tick tick;
  const Rect window{37, 12, 677, 572};
  tick.placeGame(window);
  tick.panel.stopWhenCleared = true;
  tick.clickEvery120Ms(clearable.board);

  delay(tick.desktop, 60, kSeconds);

  EXPECT_EQ(tick.desktop.events(), clearingClicks(0, window, clearable.removals));
  expectCleared(clearable.board);
  EXPECT_EQ(tick.panel.title, texts::kTitleClickingStopped);
  EXPECT_EQ(tick.panel.clickTimerPeriod, 0);
  EXPECT_EQ(tick.stallCount, 0);
}

// Whatever blocks either point must stop the step before its first click, leaving board, panel and
// stall count alone. The last cases are disturbances that must not block it.
TEST(PairStep, ClicksOnlyWhenTheClicksReachTheGameAndTheUserLeavesTheMouse) {
  const Rect window{100, 50, 740, 610};
  const Point first = clickPoint(window, {1, 1});
  const Point second = clickPoint(window, {3, 1});
  const PairStepResult clicked = PairStepResult::clicked({{1, 1}, {3, 1}});
  const auto skipped = PairStepResult::skipped;
  struct Case {
    const char* name;
    std::function<void(Tick&)> disturb;
    PairStepResult result;
  };
  const Case cases[] = {
      {"another program over the first point", [&](Tick& t) { t.cover(first); },
       skipped(GameReach::covered)},
      {"another program over the second point", [&](Tick& t) { t.cover(second); },
       skipped(GameReach::covered)},
      {"our own panel over a cell",
       [&](Tick& t) {
         t.desktop.window(t.cover(second, SimDesktop::kOwnProcessId)).topmost = true;
       },
       skipped(GameReach::covered)},
      {"the game minimized", [](Tick& t) { t.desktop.window(t.gameWindow).minimized = true; },
       skipped(GameReach::minimized)},
      {"the game reaching below the screen's edge",
       [&](Tick& t) { t.desktop.setScreen(1024, second.y, 0); }, skipped(GameReach::offScreen)},
      {"the second point between two monitors",
       [&](Tick& t) {
         // The second point is at x = 191. The left monitor ends before 191 and the right one
         // starts at 192, so the point lies on neither.
         t.desktop.setMonitors({{0, 0, second.x, 768}, {second.x + 1, 0, 2048, 768}});
       },
       skipped(GameReach::offScreen)},
      {"the left button held", [](Tick& t) { t.desktop.holdMouseButton(kMouseLeftDown, true); },
       skipped(GameReach::mouseInUse)},
      {"the right button held", [](Tick& t) { t.desktop.holdMouseButton(kMouseRightDown, true); },
       skipped(GameReach::mouseInUse)},
      {"the middle button held", [](Tick& t) { t.desktop.holdMouseButton(kMouseMiddleDown, true); },
       skipped(GameReach::mouseInUse)},
      {"a side button held", [](Tick& t) { t.desktop.holdMouseButton(kMouseSideDown, true); },
       skipped(GameReach::mouseInUse)},
      {"the game's own window moved or sized from the keyboard",
       [](Tick& t) {
         // The loop is what makes the difference: with the same capture by the game but no move or
         // size loop, a later case expects the clicks to go out.
         t.desktop.setMoveSizeLoop(true);
         t.desktop.setMouseCaptureProcessId(kGameProcess);
       },
       skipped(GameReach::mouseInUse)},
      {"another program drags a window or holds the mouse",
       [](Tick& t) { t.desktop.setMouseCaptureProcessId(kOtherProcess); },
       skipped(GameReach::mouseInUse)},
      {"another press of the program's own under way",
       [](Tick& t) { t.ownPress.emplace(t.mouseTurn.take()); },
       PairStepResult::of(PairStepOutcome::mouseTurnTaken)},
      {"the game holds the mouse itself",
       [](Tick& t) { t.desktop.setMouseCaptureProcessId(kGameProcess); }, clicked},
      {"a window of the game's own over a cell", [&](Tick& t) { t.cover(first, kGameProcess); },
       clicked},
      {"another program beside the points",
       [&](Tick& t) {
         t.cover({second.x + 1, second.y});
       },
       clicked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The B pair can be joined too and its points are free in the cases that cover an A, so the
    // empty event list also shows that a blocked pair is not swapped for another.
    Board board = boardFromPicture("A.A\nB..B");
    Tick tick;
    tick.panel.title = "before";
    tick.panel.clickTimerPeriod = 250;
    c.disturb(tick);
    EXPECT_EQ(tick.run(board), c.result);
    if (c.result == clicked) {
      EXPECT_EQ(tick.desktop.events(), pairClicks(0, first, second));
      EXPECT_TRUE(board.isEmpty({1, 1}) && board.isEmpty({3, 1}));
      continue;
    }
    EXPECT_EQ(tick.desktop.events(), Events{});
    EXPECT_EQ(board.type({1, 1}), 'A');
    EXPECT_EQ(board.type({3, 1}), 'A');
    EXPECT_EQ(tick.panel.title, "before");
    EXPECT_EQ(tick.panel.clickTimerPeriod, 250);
    EXPECT_TRUE(tick.panel.enabled.empty());
    EXPECT_EQ(tick.stallCount, 0);
  }
}

// The events of one click at a screen point.
Events clickAt(SimTime at, Point point) {
  return {{at, SimCursorMove{point}},
          {at, SimMouseEvent{kMouseLeftDown, point.x, point.y}},
          {at, SimMouseEvent{kMouseLeftUp, point.x, point.y}}};
}

Events firstOfPairClicks(Point first, Point second) {
  Events events = pairClicks(0, first, second);
  // Keeps the cursor move, button down, button up and the sleep. The sleep belongs here because
  // the second point is checked again only after it.
  events.resize(4);
  return events;
}

// The step must remember across runs that the first tile was clicked. It keeps the pair on the
// board while blocked and later clicks only the second tile.
TEST(PairStep, FinishesAPairWhoseSecondClickWasBlockedWithTheSecondClickAlone) {
  const Rect window{100, 50, 740, 610};
  const Point first = clickPoint(window, {1, 1});
  const Point second = clickPoint(window, {3, 1});
  const ClickedPair pair{{1, 1}, {3, 1}};
  struct Case {
    const char* name;
    // Happens between the two clicks; returns what ends it.
    std::function<std::function<void()>(Tick&)> betweenClicks;
    GameReach skippedFor;
  };
  const Case cases[] = {
      {"another program's window comes over it",
       [&](Tick& t) -> std::function<void()> {
         // The handle is captured by value because the returned function runs after this one has
         // ended.
         const WindowHandle chat = t.cover(second);
         return [&t, chat] { t.desktop.closeWindow(chat); };
       },
       GameReach::covered},
      {"the game is minimized",
       [](Tick& t) -> std::function<void()> {
         t.desktop.window(t.gameWindow).minimized = true;
         return [&t] { t.desktop.window(t.gameWindow).minimized = false; };
       },
       GameReach::minimized},
      // A press the user made that went into the game is the user's to answer
      // for; one that did not left the first tile selected.
      {"the user holds a button",
       [](Tick& t) -> std::function<void()> {
         t.desktop.holdMouseButton(kMouseLeftDown, true);
         return [&t] { t.desktop.holdMouseButton(kMouseLeftDown, false); };
       },
       GameReach::mouseInUse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = boardFromPicture("A.A\nB..B");
    Tick tick;
    std::function<void()> undo;
    // The callback runs inside the step's 10 ms sleep, after the first click went out and before
    // the second is decided on.
    tick.desktop.whileNextSleep([&] { undo = c.betweenClicks(tick); });
    EXPECT_EQ(tick.run(board), PairStepResult::skipped(c.skippedFor));
    // The first click went out; the second did not, and the pair is kept.
    EXPECT_EQ(tick.desktop.events(), firstOfPairClicks(first, second));
    EXPECT_EQ(board.type({1, 1}), 'A');
    EXPECT_EQ(board.type({3, 1}), 'A');
    EXPECT_EQ(tick.selection.state(), GameSelection::State::firstOfPairToCheck);

    // While it lasts, nothing more is clicked.
    tick.desktop.clearEvents();
    EXPECT_EQ(tick.run(board), PairStepResult::skipped(c.skippedFor));
    EXPECT_EQ(tick.desktop.events(), Events{});

    // Then the second tile alone: a click on the first would unselect it.
    undo();
    // Read from the clock because the first run's sleep has moved the time on.
    const SimTime at = tick.desktop.clock().now();
    EXPECT_EQ(tick.run(board), PairStepResult::clicked(pair));
    EXPECT_EQ(tick.desktop.events(), clickAt(at, second));
    EXPECT_TRUE(board.isEmpty({1, 1}) && board.isEmpty({3, 1}));
    EXPECT_EQ(board.type({1, 2}), 'B');
    // A press of the user's that no tick saw shows in the next reading.
    EXPECT_EQ(tick.selection, GameSelection::in(GameSelection::State::unknownPairClicked, pair));
  }
}

// In both cases the press count rises during the gap. Whether the press is over or still holds the
// mouse decides the result, but either way the first tile can no longer be taken as selected.
TEST(PairStep, AfterAPressOfTheProgramsOwnInTheGapTheSelectionIsUnknown) {
  const Rect window{100, 50, 740, 610};
  const Point first = clickPoint(window, {1, 1});
  const Point second = clickPoint(window, {3, 1});
  struct Case {
    const char* name;
    std::function<void(Tick&)> betweenClicks;
    PairStepResult result;
  };
  const Case cases[] = {
      {"a press of the program's own comes and goes",
       [](Tick& t) {
         // The hold ends with this function, so the step gets the mouse back and can learn of the
         // press only from the count.
         const MouseTurn::Hold press = t.mouseTurn.take();
         t.mouseTurn.pressMade();
       },
       PairStepResult::of(PairStepOutcome::selectionLost)},
      {"a press of the program's own still holds the mouse",
       [](Tick& t) {
         // Kept in the Tick, the hold outlasts this function and the step cannot get the mouse
         // back.
         t.ownPress.emplace(t.mouseTurn.take());
         t.mouseTurn.pressMade();
       },
       PairStepResult::of(PairStepOutcome::mouseTurnTaken)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = boardFromPicture("A.A\nB..B");
    Tick tick;
    tick.desktop.whileNextSleep([&] { c.betweenClicks(tick); });
    EXPECT_EQ(tick.run(board), c.result);
    EXPECT_EQ(tick.desktop.events(), firstOfPairClicks(first, second));
    EXPECT_EQ(tick.selection.state(), GameSelection::State::unknown);

    // The next tick finds the press gone in, and forgets the board: the
    // press may have dealt a new one.
    tick.ownPress.reset();
    notePressesMade(board, tick.selection, tick.mouseTurn.pressesMade());
    EXPECT_FALSE(board.isSeen({1, 1}) || board.isSeen({3, 1}) || board.isSeen({1, 2}));
    EXPECT_EQ(tick.selection,
              GameSelection::in(GameSelection::State::unknown, {}, tick.mouseTurn.pressesMade()));

    // Once a reading has shown the board, the pair step clicks a pair's
    // first tile alone, whose click a reading must show before the second.
    board = boardFromPicture("A.A\nB..B");
    tick.desktop.clearEvents();
    Events firstAlone = pairClicks(tick.desktop.clock().now(), first, second);
    // Only the move, down and up remain: a first tile clicked alone is not followed by the sleep.
    firstAlone.resize(3);
    EXPECT_EQ(tick.run(board), (PairStepResult{PairStepOutcome::firstClicked, GameReach::onGame,
                                               ClickedPair{{1, 1}, {3, 1}}}));
    EXPECT_EQ(tick.desktop.events(), firstAlone);
    EXPECT_EQ(tick.selection,
              GameSelection::in(GameSelection::State::firstInDoubt, ClickedPair{{1, 1}, {3, 1}},
                                tick.mouseTurn.pressesMade()));
  }
}

// The window moves by (40, 25) during the gap, so the second click goes to (231, 272) instead of
// (191, 247). A move alone casts no doubt on the selection, which ends in its default state.
TEST(PairStep, ClicksTheSecondTileWhereTheGameWindowIsAtThatMoment) {
  Board board = boardFromPicture("A.A");
  Tick tick;
  const Rect before = tick.gameWindowRect.load();
  const Rect moved{before.left + 40, before.top + 25, before.right + 40, before.bottom + 25};
  tick.desktop.whileNextSleep([&] { tick.placeGame(moved); });

  EXPECT_EQ(tick.run(board), PairStepResult::clicked({{1, 1}, {3, 1}}));
  EXPECT_EQ(tick.desktop.events(),
            pairClicks(0, clickPoint(before, {1, 1}), clickPoint(moved, {3, 1})));
  EXPECT_EQ(tick.selection, GameSelection{});
}

TEST(PairStep, GoesOnWithTheSameClicksOnceTheGameIsFree) {
  struct Case {
    const char* name;
    std::function<std::function<void()>(Tick&, Point)> disturb;
  };
  const Case cases[] = {
      {"a window over a tile",
       [](Tick& t, Point point) -> std::function<void()> {
         const WindowHandle chat = t.cover(point);
         return [&t, chat] { t.desktop.closeWindow(chat); };
       }},
      {"a held button",
       [](Tick& t, Point) -> std::function<void()> {
         t.desktop.holdMouseButton(kMouseLeftDown, true);
         return [&t] { t.desktop.holdMouseButton(kMouseLeftDown, false); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearableBoard clearable = clearableBoard();
    Tick tick;
    tick.panel.stopWhenCleared = true;
    const Rect window = tick.gameWindowRect.load();
    // Blocking the second tile of the first pair is enough to hold back its first click too. It is
    // done before the timer starts, so even the tick at 120 ms finds it.
    const std::function<void()> undo =
        c.disturb(tick, clickPoint(window, clearable.removals.front().second));
    tick.clickEvery120Ms(clearable.board);
    // Four ticks find the first pair blocked; the fifth finds it free.
    tick.desktop.clock().post(simMs(500), undo);

    delay(tick.desktop, 60, kSeconds);

    // Ticks at 120, 240, 360 and 480 ms are blocked and the block ends at 500 ms, so the first
    // pair goes out at 480 + 120 = 600 ms. The removals are the same as without a block.
    EXPECT_EQ(tick.desktop.events(), clearingClicks(simMs(480), window, clearable.removals));
    expectCleared(clearable.board);
    EXPECT_EQ(tick.panel.title, texts::kTitleClickingStopped);
  }
}

}  // namespace
}  // namespace pairlink
