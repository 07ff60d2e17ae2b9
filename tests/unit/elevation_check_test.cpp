#include "app/elevation_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
  const auto show = [&](std::uint32_t gameProcessId) {
    check.show(rig.desktop, rig.panel, gameProcessId);
    shown.push_back(rig.widgets.statusText());
  };
  const std::string warning(texts::kStatusGameElevated);
  const std::string none(texts::kStatusContact);

  rig.desktop.setElevation(4812, true);
  show(4812);
  // A process's elevation cannot change while it runs: the answer stands
  // even when the query would say otherwise now.
  rig.desktop.setElevation(4812, false);
  show(4812);
  // Another process is asked about, and so is the first again after it.
  rig.desktop.setElevation(5120, false);
  show(5120);
  show(4812);
  // No game, no warning, and no query.
  rig.desktop.setElevation(0, true);
  show(0);
  EXPECT_EQ(shown, (std::vector<std::string>{warning, warning, none, none, none}));
}

}  // namespace
}  // namespace pairlink
