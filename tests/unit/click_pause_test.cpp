/*
 * Drives a ClickPauses with reported, rechecked and ended pauses, and reads what the panel then
 * shows. Each test builds its own PanelRig, so no pause carries over from one to the next, and
 * takes the status text or tooltip back from the rig's widgets. Once the last pause has ended, the
 * contact texts are expected again.
 */
#include "app/click_pause.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "panel_rig.h"
#include "texts.h"

namespace pairlink {
namespace {

// The tooltip's lines for the pauses that hold, the most important first.
std::string tipOf(std::vector<std::string_view> fullTexts) {
  std::string tip;
  for (std::string_view text : fullTexts) {
    // The break goes before each line but the first, so two texts give one break and none trails.
    if (!tip.empty()) tip += "\r\n";
    tip += text;
  }
  return tip.empty() ? std::string(texts::kTipContact) : tip;
}

TEST(ClickPauses, EachReasonEndsWithItsOwnCauseOrWorkAndNoOther) {
  struct Case {
    const char* name;
    std::function<void(ClickPauses&)> end;
    // What still holds afterwards.
    std::vector<std::string_view> left;
  };
  // Before each case the tick pause is mouse in use, the ready press minimized and the reshuffle
  // covered. A supervisor's end, for example, must take the last two and leave the held button.
  const Case cases[] = {
      {"the end of clicking",
       [](ClickPauses& p) { p.clickingEnded(); },
       {texts::kTipGameMinimized, texts::kTipGameCovered}},
      {"a pair clicked",
       [](ClickPauses& p) { p.stallEnded(); },
       {texts::kTipGameMinimized, texts::kTipMouseButtonHeld}},
      {"the supervisor's end",
       [](ClickPauses& p) { p.supervisorEnded(); },
       {texts::kTipMouseButtonHeld}},
      {"the ready press going out",
       [](ClickPauses& p) { p.report(PauseSource::readyPress, GameReach::onGame); },
       {texts::kTipGameCovered, texts::kTipMouseButtonHeld}},
      {"the reshuffle point showing again",
       [](ClickPauses& p) { p.recheck(PauseSource::reshuffle, [] { return GameReach::onGame; }); },
       {texts::kTipGameMinimized, texts::kTipMouseButtonHeld}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::PanelRig rig;
    ClickPauses pauses(rig.panel);
    // Reported as mouse, minimized, covered but expected as minimized, covered, mouse: the
    // tooltip's order comes from importance, not from the order of reports.
    pauses.report(PauseSource::clickTicks, GameReach::mouseInUse);
    pauses.report(PauseSource::readyPress, GameReach::minimized);
    pauses.report(PauseSource::reshuffle, GameReach::covered);
    // An assertion, because a case proves nothing about what its end removes unless all three
    // pauses held first.
    ASSERT_EQ(rig.widgets.statusTip(), tipOf({texts::kTipGameMinimized, texts::kTipGameCovered,
                                              texts::kTipMouseButtonHeld}));
    c.end(pauses);
    EXPECT_EQ(rig.widgets.statusTip(), tipOf(c.left));
  }
}

TEST(ClickPauses, OneReasonOfTwoSourcesHoldsUntilBothHaveEndedIt) {
  testing::PanelRig rig;
  ClickPauses pauses(rig.panel);
  pauses.report(PauseSource::clickTicks, GameReach::covered);
  pauses.report(PauseSource::reshuffle, GameReach::covered);
  // This ends the hold of the click ticks only; the reshuffle still reports the game covered, so
  // the status must stay.
  pauses.clickingEnded();
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusGameCovered);
  pauses.stallEnded();
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);
}

TEST(ClickPauses, ARecheckAsksOnlyWhileTheReasonHolds) {
  testing::PanelRig rig;
  ClickPauses pauses(rig.panel);
  int asked = 0;
  // The answer differs from the reason reported below, so a recheck that takes it over shows in
  // the status text.
  const auto stillCovered = [&] {
    ++asked;
    return GameReach::mouseInUse;
  };
  // Nothing is reported for the reshuffle yet, so the question must go unasked and its answer must
  // not start a pause.
  pauses.recheck(PauseSource::reshuffle, stillCovered);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusContact);

  pauses.report(PauseSource::reshuffle, GameReach::covered);
  pauses.recheck(PauseSource::reshuffle, stillCovered);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(rig.widgets.statusText(), texts::kStatusMouseButtonHeld);
}

}  // namespace
}  // namespace pairlink
