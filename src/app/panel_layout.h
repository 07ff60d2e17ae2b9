#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/panel_widgets.h"
#include "platform/desktop.h"
#include "texts.h"

namespace pairlink {

// The panel as the user meets it: its place, and each control's kind, place,
// size and start value. Places are client coordinates; controls placed beyond
// the window's 270 x 210 pixels exist but are never seen.

inline constexpr Rect kPanelRect{50, 50, 320, 260};

enum class WidgetKind { edit, readOnlyEdit, label, transparentLabel, checkBox, button, slider };

struct WidgetLayout {
  // Controls the program never touches have none.
  std::optional<Control> control;
  WidgetKind kind;
  std::int32_t x, y, width, height;
  std::string_view text;
  bool checked = false;
};

// Whether the user can see the control: whether it begins within the window.
constexpr bool isOnPanel(const WidgetLayout& widget) {
  return widget.x < kPanelRect.right - kPanelRect.left &&
         widget.y < kPanelRect.bottom - kPanelRect.top;
}

inline constexpr WidgetLayout kPanelLayout[] = {
    {Control::secondsEdit, WidgetKind::readOnlyEdit, 8, 12, 56, 20, "1"},
    {std::nullopt, WidgetKind::label, 66, 12, 82, 48, texts::kUnitsLabel},
    {Control::millisecondsEdit, WidgetKind::edit, 8, 37, 56, 19, "1000"},
    {Control::stopWhenClearedCheck, WidgetKind::checkBox, 152, 8, 104, 24,
     texts::kStopWhenClearedCaption, false},
    {Control::keepAliveCheck, WidgetKind::checkBox, 152, 32, 104, 24, texts::kKeepAliveCaption,
     true},
    {std::nullopt, WidgetKind::transparentLabel, 6, 58, 256, 32, texts::kNoteLabel},
    {Control::periodLabel, WidgetKind::transparentLabel, 192, 79, 64, 16, "-1"},
    {Control::speedSlider, WidgetKind::slider, 2, 80, 176, 24, ""},
    {Control::instantButton, WidgetKind::button, 200, 96, 56, 24, texts::kInstantCaption},
    {std::nullopt, WidgetKind::label, 6, 108, 184, 48, texts::kHintLabel},
    {Control::autoRunButton, WidgetKind::button, 200, 128, 56, 24, texts::kAutoRunStart},
    {Control::captureButton, WidgetKind::button, 976, 792, 112, 40, texts::kCaptureCaption},
    {Control::analyzeButton, WidgetKind::button, 976, 840, 112, 40, texts::kAnalyzeCaption},
    {Control::testButton, WidgetKind::button, 984, 888, 96, 32, texts::kTestCaption},
    {std::nullopt, WidgetKind::button, 128, 280, 80, 32, ""},  // spare, does nothing
    {std::nullopt, WidgetKind::label, 192, 288, 56, 32, ""},   // where F4 is routed
};

// The slider: its range, steps and start position.
inline constexpr std::int32_t kSliderStart = 1000;
inline constexpr std::int32_t kSliderPageStep = 100;
inline constexpr std::int32_t kSliderLineStep = 1;
// millisecondsEdit holds at most this many characters.
inline constexpr std::int32_t kMillisecondsEditLimit = 4;
// The status bar's two panels, their widths in pixels.
inline constexpr std::int32_t kStatusPartWidths[] = {150, 200};

// Whether millisecondsEdit lets the user type this character: digits and "-".
constexpr bool acceptsTypedCharacter(char c) { return (c >= '0' && c <= '9') || c == '-'; }

}  // namespace pairlink
