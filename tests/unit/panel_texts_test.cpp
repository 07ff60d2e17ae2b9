// The texts that size the panel's fonts include what the handlers write.
#include "app/panel_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panel_rig.h"
#include "texts.h"

namespace pairlink {
namespace {

const WidgetLayout& layoutOf(Control control) {
  return *std::ranges::find(kPanelLayout, std::optional<Control>(control), &WidgetLayout::control);
}

// Whether some text listed for `control` has room for `shown`: as many
// characters, each a digit, sign or point of the same font.
bool hasRoomFor(Control control, std::string_view shown) {
  const std::vector<std::string_view> listed = textsShownBy(layoutOf(control));
  return std::ranges::any_of(listed,
                             [&](std::string_view text) { return text.size() >= shown.size(); });
}

TEST(PanelTexts, TheSpeedBoxesListRoomForEveryNumberTheyShow) {
  // Every kind of text the milliseconds box takes: four characters at most,
  // digits and "-".
  const char* const typed[] = {"-999", "-1", "-5", "9999", "1000", "250", "1", "0", "-", "--9"};
  for (const char* milliseconds : typed) {
    SCOPED_TRACE(milliseconds);
    testing::PanelRig rig;
    rig.widgets.clearMilliseconds();
    rig.widgets.type(milliseconds);
    const std::string shownMilliseconds = rig.panel.text(Control::millisecondsEdit);
    const std::string shownSeconds = rig.panel.text(Control::secondsEdit);
    EXPECT_TRUE(hasRoomFor(Control::millisecondsEdit, shownMilliseconds)) << shownMilliseconds;
    EXPECT_TRUE(hasRoomFor(Control::secondsEdit, shownSeconds)) << shownSeconds;
  }
}

TEST(PanelTexts, TheAutoRunButtonListsBothItsCaptions) {
  testing::PanelRig rig;
  std::vector<std::string> captions{rig.panel.text(Control::autoRunButton)};
  rig.widgets.click(Control::autoRunButton);
  captions.push_back(rig.panel.text(Control::autoRunButton));
  rig.widgets.click(Control::autoRunButton);
  rig.runFor(simMs(1000));
  ASSERT_EQ(captions, (std::vector<std::string>{std::string(texts::kAutoRunStart),
                                                std::string(texts::kAutoRunStop)}));
  const std::vector<std::string_view> listed = textsShownBy(layoutOf(Control::autoRunButton));
  for (const std::string& caption : captions) {
    EXPECT_NE(std::ranges::find(listed, caption), listed.end()) << caption;
  }
}

}  // namespace
}  // namespace pairlink
