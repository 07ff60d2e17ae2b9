/*
 * Table-driven check of how raised and cleared warnings combine into the panel's status line and
 * tooltip. Each case lists changes that are applied in order to a fresh panel, and the two texts
 * are then read back from its widgets. Warnings rank by importance, not by when they were raised:
 * the line shows the top one plus a count of the rest, while the tooltip gives the long form of
 * each, in rank order. With nothing raised, both fall back to the contact texts.
 */
#include "app/status_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/control_panel.h"
#include "panel_rig.h"
#include "texts.h"

namespace pairlink {
namespace {

using testing::PanelRig;

// Makes an owning string, since the expected texts are built with +, which a string_view lacks.
std::string s(std::string_view text) { return std::string(text); }

// The board's hint, told by its reader in both forms.
WarningText oddKinds(const char* kinds) {
  // The kind count goes into the tooltip form alone, so hints for different counts have the same
  // brief form.
  return {s(texts::kHintOddKinds),
          s(texts::kTipOddKindsBefore) + kinds + s(texts::kTipOddKindsAfter)};
}
const WarningText kOddKinds = oddKinds("3");
// Differs from kOddKinds in the tooltip only, to show that a repeated warning replaces its long
// form even when the brief one stays the same.
const WarningText kOtherOddKinds = oddKinds("5");

// A warning raised, or cleared with an empty brief form, as its callers do:
// the fixed ones by their brief form alone, the board's hint with both.
struct Change {
  StatusWarning warning;
  // Not read when `both` is set. The view owns nothing, so its text must outlive the Change.
  std::string_view brief;
  // Points to a hint that must outlive the case table. Left null, even for the board's warning, it
  // sends the change through the brief form, which is how that warning gets cleared.
  const WarningText* both = nullptr;
};

void apply(ControlPanel& panel, const Change& change) {
  if (change.both) return panel.setWarning(change.warning, *change.both);
  panel.setWarning(change.warning, change.brief);
}

// What the status bar and its tooltip say after the changes, in the panel's
// widgets.
TEST(StatusWarnings, TheBarShowsTheMostImportantWithTheOthersCountedAndTheTipTellsAll) {
  using W = StatusWarning;
  // The number after this leaves out the warning on show: seven raised give "6", and a lone
  // warning gets neither this text nor a number.
  const std::string more = s(texts::kStatusOthersBefore);
  struct Case {
    const char* name;
    std::vector<Change> changes;
    std::string line;
    std::string tip;
  };
  // In the case that clears the top one of three, the off-screen game moves up to the line, the
  // held button is counted as "1", and the tooltip keeps two lines joined by "\r\n".
  const Case cases[] = {
      {"none", {}, s(texts::kStatusContact), s(texts::kTipContact)},
      {"elevated game",
       {{W::gameElevated, texts::kStatusGameElevated}},
       s(texts::kStatusGameElevated),
       s(texts::kTipGameElevated)},
      {"F4 taken",
       {{W::hotkeyTaken, texts::kStatusHotkeyTaken}},
       s(texts::kStatusHotkeyTaken),
       s(texts::kTipHotkeyTaken)},
      {"minimized game",
       {{W::gameMinimized, texts::kStatusGameMinimized}},
       s(texts::kStatusGameMinimized),
       s(texts::kTipGameMinimized)},
      {"game off the screen",
       {{W::gameOffScreen, texts::kStatusGameOffScreen}},
       s(texts::kStatusGameOffScreen),
       s(texts::kTipGameOffScreen)},
      {"covered game",
       {{W::gameCovered, texts::kStatusGameCovered}},
       s(texts::kStatusGameCovered),
       s(texts::kTipGameCovered)},
      {"button held",
       {{W::mouseButtonHeld, texts::kStatusMouseButtonHeld}},
       s(texts::kStatusMouseButtonHeld),
       s(texts::kTipMouseButtonHeld)},
      {"board read wrong",
       {{W::boardUnreadable, {}, &kOddKinds}},
       s(texts::kHintOddKinds),
       s(texts::kTipOddKindsBefore) + "3" + s(texts::kTipOddKindsAfter)},
      {"two, the less important raised first",
       {{W::gameCovered, texts::kStatusGameCovered}, {W::hotkeyTaken, texts::kStatusHotkeyTaken}},
       s(texts::kStatusHotkeyTaken) + more + "1",
       s(texts::kTipHotkeyTaken) + "\r\n" + s(texts::kTipGameCovered)},
      {"all seven, raised least important first",
       {{W::boardUnreadable, {}, &kOddKinds},
        {W::mouseButtonHeld, texts::kStatusMouseButtonHeld},
        {W::gameCovered, texts::kStatusGameCovered},
        {W::gameOffScreen, texts::kStatusGameOffScreen},
        {W::gameMinimized, texts::kStatusGameMinimized},
        {W::hotkeyTaken, texts::kStatusHotkeyTaken},
        {W::gameElevated, texts::kStatusGameElevated}},
       s(texts::kStatusGameElevated) + more + "6",
       s(texts::kTipGameElevated) + "\r\n" + s(texts::kTipHotkeyTaken) + "\r\n" +
           s(texts::kTipGameMinimized) + "\r\n" + s(texts::kTipGameOffScreen) + "\r\n" +
           s(texts::kTipGameCovered) + "\r\n" + s(texts::kTipMouseButtonHeld) + "\r\n" +
           s(texts::kTipOddKindsBefore) + "3" + s(texts::kTipOddKindsAfter)},
      {"three, then the most important cleared",
       {{W::gameElevated, texts::kStatusGameElevated},
        {W::mouseButtonHeld, texts::kStatusMouseButtonHeld},
        {W::gameOffScreen, texts::kStatusGameOffScreen},
        {W::gameElevated, ""}},
       s(texts::kStatusGameOffScreen) + more + "1",
       s(texts::kTipGameOffScreen) + "\r\n" + s(texts::kTipMouseButtonHeld)},
      {"the board read wrong again, in another way that reads the same in brief",
       {{W::boardUnreadable, {}, &kOddKinds}, {W::boardUnreadable, {}, &kOtherOddKinds}},
       s(texts::kHintOddKinds),
       s(texts::kTipOddKindsBefore) + "5" + s(texts::kTipOddKindsAfter)},
      {"raised and cleared again",
       {{W::boardUnreadable, {}, &kOddKinds},
        {W::gameCovered, texts::kStatusGameCovered},
        {W::boardUnreadable, {}},
        {W::gameCovered, ""}},
       s(texts::kStatusContact),
       s(texts::kTipContact)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, so no warning carries over from the one before.
    PanelRig rig;
    // Only the state after the last change is compared, not the steps between.
    for (const Change& change : c.changes) apply(rig.panel, change);
    EXPECT_EQ(rig.widgets.statusText(), c.line);
    EXPECT_EQ(rig.widgets.statusTip(), c.tip);
  }
}

}  // namespace
}  // namespace pairlink
