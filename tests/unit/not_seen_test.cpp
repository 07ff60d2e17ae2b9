// The tool acts only on what it saw: a cell under another window is no tile
// and no empty cell until it shows, and a picture that failed is no reading.
// The game window's picture here stands still unless the test paints it
// anew, as the game would after its own changes; where Wine's capture would
// show a cover's pixels instead of the game's, the test paints those.
#include <gtest/gtest.h>

#include <vector>

#include "game_screen.h"
#include "input/input.h"
#include "panel_rig.h"
#include "texts.h"

namespace pairlink {
namespace {

using testing::cellClickPoint;
using testing::PanelRig;

constexpr Rect kGame = PanelRig::kGameRect;
constexpr std::uint32_t kOtherProcess = 77;

// A picture that failed: all one colour, as a locked screen gives it.
void failPicture(PanelRig& rig) {
  rig.desktop.window(rig.game).picture =
      SimPicture(kGame.right - kGame.left, kGame.bottom - kGame.top);
}

// A plain window of another program over the tiles of the first two cells
// of the first row, as far as their edges and no further.
WindowHandle coverFirstTwoTiles(PanelRig& rig) {
  const WindowHandle cover = rig.desktop.openWindow(
      "cover", {kGame.left + 14, kGame.top + 185, kGame.left + 45 + 26, kGame.top + 185 + 30});
  rig.desktop.window(cover).processId = kOtherProcess;
  return cover;
}

TEST(NotSeen, F4PlaysWhatNeedsNoCoveredCellAndTheRestOnceTheCoverGoes) {
  PanelRig rig;
  // The A and the B are joined through the D once those are gone.
  rig.showBoard("AB\nDD\nAB");
  const WindowHandle cover = coverFirstTwoTiles(rig);
  // Under Wine the picture shows the cover there: one look over both cells.
  testing::paintTile(rig.desktop.window(rig.game).picture, {1, 1}, 99);
  testing::paintTile(rig.desktop.window(rig.game).picture, {2, 1}, 99);
  rig.pressF4();
  // A kind whose partner is not seen is no fault.
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
  rig.runUntil(simMs(3500));
  EXPECT_EQ(pressedCells(rig, 0), (std::vector<CellPos>{{1, 2}, {2, 2}}));
  // It waits, and says why: no stall, no odd kinds.
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusGameCovered);
  EXPECT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
  EXPECT_EQ(rig.state.stallCount.load(), 0);

  rig.desktop.closeWindow(cover);
  rig.showBoard("AB\n..\nAB");
  rig.runUntil(simMs(6500));
  EXPECT_EQ(pressedCells(rig, 0),
            (std::vector<CellPos>{{1, 2}, {2, 2}, {1, 1}, {1, 3}, {2, 1}, {2, 3}}));
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
}

// With 消完后自动停止 checked, a board that reads as cleared would stop
// clicking; one that reads as stalled would count a stall.
TEST(NotSeen, APictureThatFailedRemovesNoTileAndCountsNoStallUntilAGoodOneComes) {
  for (const bool stopWhenCleared : {true, false}) {
    SCOPED_TRACE(stopWhenCleared);
    PanelRig rig;
    rig.widgets.setChecked(Control::stopWhenClearedCheck, stopWhenCleared);
    failPicture(rig);
    rig.pressF4();
    rig.runUntil(simMs(3500));
    EXPECT_EQ(pressedCells(rig, 0), std::vector<CellPos>{});
    EXPECT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
    EXPECT_EQ(rig.state.stallCount.load(), 0);
    EXPECT_EQ(rig.widgets.statusText(), texts::kHintBlankCapture);

    rig.showBoard("AA");
    rig.runUntil(simMs(4500));
    EXPECT_EQ(pressedCells(rig, 0), (std::vector<CellPos>{{1, 1}, {2, 1}}));
    EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
  }
}

// The pair clicked while the selection was in doubt looks gone in a picture
// of one colour, and so would the whole board.
TEST(NotSeen, APictureThatFailedEndsNoDoubt) {
  PanelRig rig;
  rig.showBoard("AA\nBB");
  rig.pressF4();
  // The second click of the first tick is hidden; the tick at 2 s finishes
  // the pair, which a reading must then show gone.
  WindowHandle cover = 0;
  rig.desktop.whileNextSleep([&] { cover = testing::coverCell(rig, {2, 1}); });
  rig.desktop.clock().post(simMs(1500), [&] { rig.desktop.closeWindow(cover); });
  rig.desktop.clock().post(simMs(2500), [&] { failPicture(rig); });
  rig.desktop.clock().post(simMs(3500), [&] { rig.showBoard("..\nBB"); });
  rig.runUntil(simMs(3200));
  EXPECT_EQ(rig.widgets.statusText(), texts::kHintBlankCapture);
  rig.runUntil(simMs(4500));
  EXPECT_EQ(pressedCells(rig, 0), (std::vector<CellPos>{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
}

// Between rounds the game shows other screens, whose pictures may look like
// tiles: a picture is of the board only while the round's spots show one.
TEST(NotSeen, AScreenWithoutARoundHoldsNoTiles) {
  PanelRig rig;
  rig.showScreenOutsideRounds("AA\nBB");
  rig.pressF4();
  EXPECT_EQ(rig.widgets.statusText(), texts::kHintNoTiles);
  rig.runUntil(simMs(2500));
  EXPECT_EQ(pressedCells(rig, 0), std::vector<CellPos>{});
  EXPECT_EQ(rig.panel.title(), texts::kTitleStalled);
}

// Whether a round shows is known only from its spots: while one of them is
// under another window, nothing of the picture is read.
TEST(NotSeen, ARoundSpotUnderAWindowLeavesEveryCellUnreadUntilItShows) {
  PanelRig rig;
  rig.showBoard("AA");
  const WindowHandle cover = rig.desktop.openWindow(
      "cover", {kGame.left + 620, kGame.top + 190, kGame.left + 640, kGame.top + 210});
  rig.desktop.window(cover).processId = kOtherProcess;
  rig.pressF4();
  rig.runUntil(simMs(2500));
  EXPECT_EQ(pressedCells(rig, 0), std::vector<CellPos>{});
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusGameCovered);
  EXPECT_EQ(rig.state.stallCount.load(), 0);

  rig.desktop.closeWindow(cover);
  rig.runUntil(simMs(3500));
  EXPECT_EQ(pressedCells(rig, 0), (std::vector<CellPos>{{1, 1}, {2, 1}}));
}

}  // namespace
}  // namespace pairlink
