// The click ticks while the game's selection is in doubt: the board is read
// afresh before each pair, where it shows, until a reading shows the last pair
// clicked gone. The game window's picture here stands still unless the test
// paints it anew, as the game would after its own changes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game_screen.h"
#include "input/input.h"
#include "panel_rig.h"
#include "texts.h"

namespace pairlink {
namespace {

using Events = std::vector<SimEvent>;
using testing::cellClickPoint;
using testing::coverCell;
using testing::PanelRig;

constexpr Rect kGame = PanelRig::kGameRect;
constexpr std::uint32_t kOtherProcess = 77;

// Whether the status bar's tooltip names a covered game (the board's own
// hint may stand beside it).
bool saysCovered(const PanelRig& rig) {
  return rig.widgets.statusTip().find(texts::kTipGameCovered) != std::string::npos;
}

// The first tick (at 1 s) clicks its pair's first tile while a press of the
// program's own (a ready or reshuffle press of the supervisor's) goes in:
// the second click is left out, and the game may have anything selected.
void putInDoubtAtTheFirstTick(PanelRig& rig) {
  rig.pressF4();
  rig.desktop.whileNextSleep([&rig] {
    const MouseTurn::Hold press = rig.state.mouseTurn.take();
    rig.state.mouseTurn.pressMade();
  });
}

TEST(SelectionInDoubt, ACellUnderAnotherWindowIsNotReadAndNoPairCrossesIt) {
  PanelRig rig;
  // The two A are joined only through B; the F are clicked first.
  rig.showBoard("ABA\nCDE\n\nFF");
  putInDoubtAtTheFirstTick(rig);
  rig.runUntil(simMs(1200));
  ASSERT_EQ(pressedCells(rig, 0), (std::vector<CellPos>{{1, 4}}));

  // The F are gone, and a window lies over B: what a picture shows there is
  // that window, not the game, here something that reads as an empty cell.
  rig.showBoard("A.A\nCDE");
  const WindowHandle cover = coverCell(rig, {2, 1});
  rig.runUntil(simMs(2500));
  EXPECT_EQ(pressedCells(rig, simMs(1100)), std::vector<CellPos>{});
  EXPECT_TRUE(saysCovered(rig));

  // Once it shows, B's cell is read as it is: the first A is clicked alone,
  // and the second once a reading has shown the pair still there.
  rig.desktop.closeWindow(cover);
  rig.runUntil(simMs(4500));
  EXPECT_EQ(pressedCells(rig, simMs(1100)), (std::vector<CellPos>{{1, 1}, {3, 1}}));
  EXPECT_FALSE(saysCovered(rig));
}

TEST(SelectionInDoubt, ACoverStopsOnlyThePairsThatNeedTheCellsItHides) {
  struct Case {
    const char* name;
    CellPos covered;
    std::uint32_t processId;
    std::vector<CellPos> pressed;
  };
  const Case cases[] = {
      // The first A is clicked alone; the reading after it shows both A
      // gone, as a selected A taken along would leave it, and nothing
      // selected.
      {"another program over an empty cell",
       {19, 11},
       kOtherProcess,
       {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}},
      {"the tool's own window over an empty cell",
       {10, 5},
       SimDesktop::kOwnProcessId,
       {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}},
      // The B pair waits; the C pair, later in scan order, goes first.
      {"another program over a tile", {2, 2}, kOtherProcess, {{1, 1}, {1, 3}, {2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelRig rig;
    rig.showBoard("AA\nBB\nCC");
    putInDoubtAtTheFirstTick(rig);
    rig.runUntil(simMs(1200));
    rig.desktop.window(coverCell(rig, c.covered)).processId = c.processId;
    // At each tick the game shows what the pairs clicked so far left.
    const auto showAfter = [&](SimTime at, std::string_view rows) {
      rig.desktop.clock().post(at, [&rig, rows] { rig.showBoard(rows); });
    };
    showAfter(simMs(2500), "..\nBB\nCC");
    showAfter(simMs(3500), "..\n..\nCC");
    if (c.covered == CellPos{2, 2}) showAfter(simMs(3500), "..\nBB\n..");
    rig.runUntil(simMs(4500));
    EXPECT_EQ(pressedCells(rig, simMs(1100)), c.pressed);
  }
}

TEST(SelectionInDoubt, AWarningOfTheCheckEndsWhenACheckPasses) {
  PanelRig rig;
  rig.showBoard("AA");
  putInDoubtAtTheFirstTick(rig);
  rig.runUntil(simMs(1200));
  // The user's press finished the pair; a window comes over an empty cell.
  rig.showBoard("");
  const WindowHandle cover = coverCell(rig, {5, 5});
  rig.runUntil(simMs(2500));
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusGameCovered);
  // The next reading sees the whole board, with no pair on it.
  rig.desktop.closeWindow(cover);
  rig.runUntil(simMs(3500));
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
  EXPECT_EQ(rig.panel.title(), texts::kTitleStalled);
}

TEST(SelectionInDoubt, OnceAReadingShowsThePairGoneTheBoardIsReadNoMore) {
  PanelRig rig;
  rig.showBoard("AA\nBB\nCC\nDD");
  rig.pressF4();
  // The second click of the first tick is hidden: a later tick finishes the
  // pair, and the reading after it shows the pair gone.
  WindowHandle cover = 0;
  rig.desktop.whileNextSleep([&] { cover = coverCell(rig, {2, 1}); });
  rig.desktop.clock().post(simMs(1500), [&] { rig.desktop.closeWindow(cover); });
  rig.desktop.clock().post(simMs(2500), [&] { rig.showBoard("..\nBB\nCC\nDD"); });
  rig.runUntil(simMs(5500));
  EXPECT_EQ(pressedCells(rig, 0),
            (std::vector<CellPos>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}}));
  // F4's capture and the one reading at 3 s.
  EXPECT_EQ(rig.desktop.capturesTaken(), 2u);
}

// The user empties two cells under a cover while the selection is in doubt;
// the reading that ends the doubt does not see them, and the tool, once sure
// again, reads them before it uses them.
TEST(SelectionInDoubt, CellsHiddenWhenTheDoubtEndsAreReadOnceTheyShow) {
  PanelRig rig;
  rig.showBoard("AA\nBB\nCC\nDD");
  putInDoubtAtTheFirstTick(rig);
  std::vector<WindowHandle> covers;
  rig.desktop.clock().post(simMs(1200), [&] {
    rig.showBoard("..\nBB\nCC\n..");
    covers = {coverCell(rig, {1, 4}), coverCell(rig, {2, 4})};
  });
  rig.desktop.clock().post(simMs(2500), [&] { rig.showBoard("..\n..\nCC"); });
  rig.desktop.clock().post(simMs(3500), [&] {
    rig.showBoard("");
    for (const WindowHandle cover : covers) rig.desktop.closeWindow(cover);
  });
  rig.runUntil(simMs(5500));
  // The first B alone, which the reading after it shows gone with its
  // partner; then the C pair.
  EXPECT_EQ(pressedCells(rig, simMs(1100)), (std::vector<CellPos>{{1, 2}, {1, 3}, {2, 3}}));
  // Read once they showed: the board is cleared.
  EXPECT_EQ(rig.panel.title(), texts::kTitleStalled);
}

TEST(SelectionInDoubt, F4ThatDoesNotSeeAPairHalfClickedKeepsItsSecondClick) {
  PanelRig rig;
  rig.showBoard("AA\nBB");
  rig.pressF4();
  WindowHandle cover = 0;
  rig.desktop.whileNextSleep([&] { cover = coverCell(rig, {2, 1}); });
  rig.runUntil(simMs(1200));
  // F4 ends clicking, its reading not seeing the second tile, and F4 starts
  // it again, the pair still half clicked.
  rig.pressF4();
  rig.desktop.closeWindow(cover);
  rig.pressF4();
  ASSERT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
  const SimTime restarted = rig.desktop.clock().now();
  rig.runFor(simMs(1500));
  // F4 does nothing in the game: the first tile is still selected, and a
  // click on it would unselect it. The second click alone finishes the pair.
  EXPECT_EQ(pressedCells(rig, restarted), (std::vector<CellPos>{{2, 1}}));
}

// A press of the user's quicker than the ticks is never seen held: the
// system tells of it all the same, and the next pair's first click goes
// alone, since the press may have selected a tile of the game.
TEST(SelectionInDoubt, AQuickPressOfTheUsersBetweenTicksPutsTheNextPairInDoubt) {
  PanelRig rig;
  rig.showBoard("AA\nBB");
  rig.pressF4();
  rig.runUntil(simMs(1200));
  ASSERT_EQ(pressedCells(rig, 0), (std::vector<CellPos>{{1, 1}, {2, 1}}));
  rig.showBoard("..\nBB");
  rig.desktop.moveMouse(cellClickPoint(kGame, {1, 2}));
  rig.desktop.holdMouseButton(kMouseLeftDown, true);
  rig.desktop.holdMouseButton(kMouseLeftDown, false);
  rig.runUntil(simMs(2200));
  EXPECT_EQ(pressedCells(rig, simMs(1200)), (std::vector<CellPos>{{1, 2}}));
  rig.runUntil(simMs(3200));
  EXPECT_EQ(pressedCells(rig, simMs(1200)), (std::vector<CellPos>{{1, 2}, {2, 2}}));
}

}  // namespace
}  // namespace pairlink
