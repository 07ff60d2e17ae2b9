#include "app/elevation_check.h"

#include <gtest/gtest.h>

#include <optional>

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

}  // namespace
}  // namespace pairlink
