// The supervisor plays hundreds of rounds in a row on the simulated desktop,
// against the game simulator's own rules and screens, stalled boards and
// reshuffles among them. Every round is cleared; each round begins with the
// program holding open on the desktop what it held when the first began; and
// once the panel has closed nothing is left open.
#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "desktop_game.h"
#include "panel_rig.h"
#include "screen_layout.h"
#include "texts.h"

namespace pairlink {
namespace {

using testing::boardFromPicture;

constexpr int kRounds = 200;
// The rounds play these boards in turn: two pairs four times, then a pair
// and a corner block that the tool's rule cannot take until the game
// reshuffles it.
const Board kPlain = boardFromPicture("aabb");
const Board kStalling = boardFromPicture("ab\nba\n\n\n....cc");
constexpr int kBoardsInTurn = 5;

constexpr std::uint32_t kGameProcess = 4242;
// The game simulator's window where it opens by itself, clear of the panel.
constexpr Rect kGameRect{gamesim::kDefaultLeft, gamesim::kDefaultTop,
                         gamesim::kDefaultLeft + gamesim::kDefaultWidth,
                         gamesim::kDefaultTop + gamesim::kDefaultHeight};
constexpr std::int32_t kPauseBetweenRoundsMs = 300;

std::string describe(const SimDesktop::OpenHandles& open) {
  return std::to_string(open.waitableTimers) + " timers, " + std::to_string(open.threads) +
         " threads, " + std::to_string(open.captures) + " captures";
}

TEST(Soak, TheSupervisorPlaysHundredsOfRoundsAndLeavesNothingOpen) {
  testing::PanelRig rig;
  SimDesktop::Window& window = rig.desktop.window(rig.game);
  window.rect = kGameRect;
  window.picture = SimPicture(kGameRect.right - kGameRect.left, kGameRect.bottom - kGameRect.top);
  // Captures take time, as on a real desktop, so that the probing threads take turns.
  rig.desktop.setCaptureTime(20);
  rig.desktop.startProcess(kGameProcess, "kyodaiRPG.exe");
  gamesim::GameSetup setup;
  setup.fixedBoards = {kPlain, kPlain, kPlain, kPlain, kStalling};
  testing::DesktopGame game(rig.desktop, rig.game, setup, kPauseBetweenRoundsMs);
  std::vector<SimDesktop::OpenHandles> atRoundStart;
  game.onRoundBegun = [&] { atRoundStart.push_back(rig.desktop.openHandles()); };

  rig.widgets.setChecked(Control::keepAliveCheck, true);
  rig.widgets.clearMilliseconds();
  rig.widgets.type("50");
  rig.widgets.click(Control::autoRunButton);
  rig.desktop.runMessages(simMs(kRounds * 60'000), [&] { return game.roundsCleared() < kRounds; });

  ASSERT_EQ(game.roundsCleared(), kRounds) << "at " << rig.desktop.clock().now() / simMs(1000)
                                           << " s, title '" << rig.panel.title() << "'";
  EXPECT_GE(game.reshuffles(), kRounds / kBoardsInTurn);
  ASSERT_EQ(atRoundStart.size(), static_cast<std::size_t>(kRounds));
  // The supervisor's thread, and the timer of its hold on the ready button.
  EXPECT_EQ(describe(atRoundStart.front()), "1 timers, 1 threads, 0 captures");
  for (std::size_t round = 1; round < atRoundStart.size(); ++round) {
    if (atRoundStart[round] == atRoundStart.front()) continue;
    ADD_FAILURE() << "round " << round + 1 << " begins with " << describe(atRoundStart[round])
                  << " open";
    break;
  }

  rig.widgets.click(Control::autoRunButton);
  rig.runFor(simMs(2000));
  EXPECT_EQ(rig.panel.text(Control::autoRunButton), texts::kAutoRunStart);
  rig.widgets.close();
  EXPECT_EQ(describe(rig.desktop.openHandles()), "0 timers, 0 threads, 0 captures");
}

}  // namespace
}  // namespace pairlink
