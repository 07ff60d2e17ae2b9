// A pair's second click blocked in the 10 ms after its first, played against
// the game simulator's own rules, under which a click on the selected tile
// unselects it: the game removes exactly the pairs of an undisturbed play, in
// the same order, and the tool's board stays the game's.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "board_fixture.h"
#include "desktop_game.h"
#include "input/input.h"
#include "panel_rig.h"
#include "screen_layout.h"
#include "texts.h"

namespace pairlink {
namespace {

using gamesim::GameEvent;
using testing::boardFromPicture;

constexpr std::uint32_t kGameProcess = 4242;
constexpr std::uint32_t kOtherProcess = 77;
constexpr Rect kGameRect{gamesim::kDefaultLeft, gamesim::kDefaultTop,
                         gamesim::kDefaultLeft + gamesim::kDefaultWidth,
                         gamesim::kDefaultTop + gamesim::kDefaultHeight};
// The first pair the rule takes is (1, 1) and (3, 1).
const Board kBoard = boardFromPicture("a.ab\nb.cc\n.dd");
constexpr CellPos kSecondTile{3, 1};

// A point inside a cell's tile on the screen, by the simulator's layout.
Point onTile(CellPos cell) {
  const gamesim::PixelRect tile = gamesim::tileRect(cell);
  return {kGameRect.left + tile.x + tile.width / 2, kGameRect.top + tile.y + tile.height / 2};
}

struct Play {
  std::vector<GameEvent> events;
  int roundsCleared = 0;
  std::string title;
  std::string status;
};

// Something that starts in the gap after the first click and how long it
// lasts; none for an undisturbed play.
struct Disturbance {
  std::function<std::function<void()>(testing::PanelRig&)> start;
  SimTime lasts = 0;
};

// The round played at 100 ms a pair with 消完后自动停止 checked, from the ready
// button's press to clicking's end.
Play playRound(const std::optional<Disturbance>& disturbance) {
  testing::PanelRig rig;
  SimDesktop::Window& window = rig.desktop.window(rig.game);
  window.rect = kGameRect;
  window.picture = SimPicture(kGameRect.right - kGameRect.left, kGameRect.bottom - kGameRect.top);
  window.processId = kGameProcess;
  gamesim::GameSetup setup;
  setup.fixedBoards = {kBoard};
  testing::DesktopGame game(rig.desktop, rig.game, setup, 300);
  rig.widgets.setChecked(Control::stopWhenClearedCheck, true);
  rig.widgets.clearMilliseconds();
  rig.widgets.type("100");

  const gamesim::PixelRect ready = gamesim::kReadyButton;
  rig.desktop.setCursorPos({kGameRect.left + ready.x + 5, kGameRect.top + ready.y + 5});
  rig.desktop.mouseEvent(kMouseLeftDown, 0, 0);
  rig.desktop.mouseEvent(kMouseLeftUp, 0, 0);
  rig.runFor(simMs(100));
  // F4 starts clicking; the first tick comes 100 ms later.
  rig.pressF4();
  rig.runFor(simMs(20));
  if (disturbance) {
    rig.desktop.whileNextSleep([&rig, disturbance] {
      const std::function<void()> end = disturbance->start(rig);
      rig.desktop.clock().post(rig.desktop.clock().now() + disturbance->lasts, end);
    });
  }
  rig.runFor(simMs(5000));
  return {game.plays(), game.roundsCleared(), rig.panel.title(), rig.widgets.statusText()};
}

std::vector<GameEvent> removalsOf(const std::vector<GameEvent>& plays) {
  std::vector<GameEvent> removals;
  for (const GameEvent& event : plays) {
    if (event.kind != GameEvent::Kind::Removed) continue;
    // The game names the selected tile first.
    GameEvent removal = event;
    if (Board::linearIndex(removal.second) < Board::linearIndex(removal.first)) {
      std::swap(removal.first, removal.second);
    }
    removals.push_back(removal);
  }
  return removals;
}

TEST(BlockedSecondClick, TheGameRemovesThePairsOfAnUndisturbedPlay) {
  const Play undisturbed = playRound(std::nullopt);
  ASSERT_EQ(undisturbed.roundsCleared, 1);
  ASSERT_EQ(removalsOf(undisturbed.events).size(), 4u);
  EXPECT_EQ(undisturbed.events.front(), GameEvent::selected({1, 1}));

  struct Case {
    const char* name;
    Disturbance disturbance;
    // Whether the pair is finished by its second click alone, or the board
    // is read afresh first.
    bool finishedAlone;
  };
  const Case cases[] = {
      {"another program's window over the second tile",
       {[](testing::PanelRig& rig) -> std::function<void()> {
          const Point at = onTile(kSecondTile);
          const WindowHandle chat =
              rig.desktop.openWindow("chat", {at.x - 20, at.y - 20, at.x + 20, at.y + 20});
          rig.desktop.window(chat).processId = kOtherProcess;
          return [&rig, chat] { rig.desktop.closeWindow(chat); };
        },
        simMs(450)},
       true},
      {"the user's button held",
       {[](testing::PanelRig& rig) -> std::function<void()> {
          rig.desktop.holdMouseButton(kMouseLeftDown, true);
          return [&rig] { rig.desktop.holdMouseButton(kMouseLeftDown, false); };
        },
        simMs(450)},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Play play = playRound(c.disturbance);
    EXPECT_EQ(play.roundsCleared, 1);
    EXPECT_EQ(removalsOf(play.events), removalsOf(undisturbed.events));
    EXPECT_EQ(play.title, texts::kTitleClickingStopped);
    EXPECT_EQ(play.status, texts::kStatusContact);
    if (c.finishedAlone) {
      // Nothing unselected: the second tile's click joined the pair.
      EXPECT_EQ(play.events, undisturbed.events);
    }
  }
}

}  // namespace
}  // namespace pairlink
