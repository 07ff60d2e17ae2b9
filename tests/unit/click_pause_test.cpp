#include "app/click_pause.h"

#include <gtest/gtest.h>

#include <string>

#include "panel_rig.h"
#include "texts.h"

namespace pairlink {
namespace {

std::string twoWarnings(std::string_view first) {
  return std::string(first) + std::string(texts::kStatusOthersBefore) + "1";
}

TEST(ClickPauses, EachSourceEndsOnlyItsOwnReasonAndTheEndOfClickingEndsAll) {
  testing::PanelRig rig;
  ClickPauses pauses(rig.panel);
  const auto status = [&] { return rig.widgets.statusText(); };

  pauses.report(PauseSource::supervisor, GameReach::covered);
  EXPECT_EQ(status(), texts::kStatusGameCovered);
  // A click that went out ends the click ticks' pause, not the supervisor's.
  pauses.report(PauseSource::clickTicks, GameReach::onGame);
  EXPECT_EQ(status(), texts::kStatusGameCovered);
  pauses.report(PauseSource::clickTicks, GameReach::mouseInUse);
  EXPECT_EQ(status(), twoWarnings(texts::kStatusGameCovered));
  // Both for one reason: it holds until both have ended it.
  pauses.report(PauseSource::clickTicks, GameReach::covered);
  EXPECT_EQ(status(), texts::kStatusGameCovered);
  pauses.report(PauseSource::supervisor, GameReach::onGame);
  EXPECT_EQ(status(), texts::kStatusGameCovered);

  pauses.report(PauseSource::supervisor, GameReach::minimized);
  EXPECT_EQ(status(), twoWarnings(texts::kStatusGameMinimized));
  pauses.clickingEnded();
  EXPECT_EQ(status(), texts::kStatusContact);
}

}  // namespace
}  // namespace pairlink
