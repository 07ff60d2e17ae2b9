#include "app/elevation_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game_screen.h"
#include "panel_rig.h"
#include "sim/sim_desktop.h"
#include "texts.h"

namespace pairlink {
namespace {

TEST(ElevationWarning, SpeaksOnlyWhenTheGameIsAboveUs) {
  constexpr std::uint32_t kGame = 4812;
  const std::optional<bool> refused;
  struct Case {
    const char* what;
    std::optional<bool> ours;
    std::optional<bool> game;
    std::uint32_t gameProcessId;
    bool warns;
  };
  for (const Case& c : {
           Case{"game elevated, we not", false, true, kGame, true},
           Case{"both elevated", true, true, kGame, false},
           Case{"neither elevated", false, false, kGame, false},
           Case{"we elevated, game not", true, false, kGame, false},
           Case{"game refused, we not", false, refused, kGame, true},
           Case{"game refused, we elevated", true, refused, kGame, false},
           Case{"ours refused counts as not elevated", refused, true, kGame, true},
           Case{"ours and the game's refused", refused, refused, kGame, true},
           Case{"ours refused, game not elevated", refused, false, kGame, false},
           // Id 0 is no process, whatever the query would say about it.
           Case{"game not running", false, true, 0, false},
           Case{"game not running, query refused", false, refused, 0, false},
       }) {
    SimDesktop desktop;
    desktop.setElevation(kOwnProcess, c.ours);
    desktop.setElevation(static_cast<std::int32_t>(c.gameProcessId), c.game);
    EXPECT_EQ(elevationWarning(desktop, c.gameProcessId),
              c.warns ? texts::kStatusGameElevated : std::string_view{})
        << c.what;
  }
}

TEST(ElevationCheck, AsksAboutEachGameProcessOnceAndTellsTheBarOnlyOfAChange) {
  testing::PanelRig rig;
  ElevationCheck check;
  std::vector<std::string> shown;
  const auto show = [&](ProcessIdentity game) {
    check.show(rig.desktop, rig.panel, game);
    shown.push_back(rig.widgets.statusText());
  };
  const std::string warning(texts::kStatusGameElevated);
  const std::string none(texts::kStatusContact);

  rig.desktop.setElevation(4812, true);
  show({4812, 10});
  // A process's elevation cannot change while it runs: the answer stands
  // even when the query would say otherwise now.
  rig.desktop.setElevation(4812, false);
  show({4812, 10});
  // Another process is asked about, and so is the first again after it.
  rig.desktop.setElevation(5120, false);
  show({5120, 20});
  show({4812, 10});
  // A new process under an old id, started later, is another process.
  rig.desktop.setElevation(4812, true);
  show({4812, 30});
  // No game, no warning, and no query.
  rig.desktop.setElevation(0, true);
  show({});
  // A start time the system would not give leaves the id alone to tell.
  show({4812, std::nullopt});
  rig.desktop.setElevation(4812, false);
  show({4812, std::nullopt});
  EXPECT_EQ(shown, (std::vector<std::string>{warning, warning, none, none, warning, none, warning,
                                             warning}));
}

// The game ended and started again comes back under the id it had. Whether it
// runs elevated is asked afresh, by F4 as by the supervisor, which both tell
// one check: the bar never keeps the old game's answer.
TEST(ElevationCheck, AGameStartedAgainUnderItsOldIdIsAskedAboutAfresh) {
  constexpr std::uint32_t kGame = testing::kGameWindowProcess;
  struct Case {
    const char* what;
    // Between the two games: the supervisor's passes, or none.
    bool supervisorLooks;
    bool firstElevated;
    bool secondElevated;
  };
  for (const Case& c : {Case{"F4 alone, no longer elevated", false, true, false},
                        Case{"F4 alone, now elevated", false, false, true},
                        Case{"the supervisor saw it go, elevated again", true, true, true}}) {
    SCOPED_TRACE(c.what);
    testing::PanelRig rig;
    rig.desktop.startProcess(kGame, "kyodaiRPG.exe");
    rig.desktop.setElevation(kGame, c.firstElevated);
    rig.showBoard("AA");
    rig.pressF4();
    ASSERT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
    ASSERT_EQ(rig.widgets.statusText() == texts::kStatusGameElevated, c.firstElevated);
    rig.pressF4();

    rig.desktop.closeWindow(rig.game);
    rig.desktop.endProcess(kGame);
    if (c.supervisorLooks) {
      rig.widgets.click(Control::autoRunButton);
      rig.runFor(simMs(300));
      rig.widgets.click(Control::autoRunButton);
      rig.runFor(simMs(500));
      ASSERT_EQ(rig.widgets.statusText(), texts::kStatusContact);
    }
    rig.desktop.startProcess(kGame, "kyodaiRPG.exe");
    rig.desktop.setElevation(kGame, c.secondElevated);
    rig.game = testing::openGameWindow(rig.desktop, testing::PanelRig::kGameRect);
    rig.showBoard("AA");
    rig.pressF4();
    ASSERT_EQ(rig.panel.title(), texts::kTitleClickingStarted);
    EXPECT_EQ(rig.widgets.statusText() == texts::kStatusGameElevated, c.secondElevated)
        << rig.widgets.statusText();
    rig.pressF4();
  }
}

}  // namespace
}  // namespace pairlink
