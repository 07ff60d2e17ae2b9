/*
 * Shrinks the font of a control whose texts do not fit. For each row it takes the place where the
 * control draws, cuts it to what the panel, later controls and status bar leave visible, and lets
 * fittingTextSize choose a size through a measuring callback. Widgets and kPanelLayout share one
 * index, so their order must match.
 */
#include "win32/panel_text_fit.h"

#include <string_view>
#include <vector>

#include "app/panel_layout.h"
#include "app/panel_texts.h"
#include "app/text_fit.h"
#include "win32/text_room.h"

namespace pairlink::win32 {

namespace {

RECT placeOnPanel(HWND panel, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, panel, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The controls that paint over the one in `row`: those made after it, which
// paint after it, but for the transparent labels, which paint only their text,
// and the status bar.
std::vector<RECT> paintedOver(HWND panel, std::span<const HWND> widgets, std::size_t row,
                              HWND statusBar) {
  // The rectangles are read from the live windows, so the controls and the status bar must already
  // be in place.
  std::vector<RECT> over{placeOnPanel(panel, statusBar)};
  for (std::size_t later = row + 1; later < widgets.size(); ++later) {
    const WidgetLayout& widget = kPanelLayout[later];
    if (isOnPanel(widget) && widget.kind != WidgetKind::transparentLabel) {
      over.push_back(placeOnPanel(panel, widgets[later]));
    }
  }
  return over;
}

}  // namespace

void fitPanelFonts(HWND panel, std::span<const HWND> widgets, HWND statusBar, HWND statusTip,
                   PanelFonts& fonts) {
  const auto systemFont = reinterpret_cast<WPARAM>(fonts.systemFont());
  SendMessageA(statusBar, WM_SETFONT, systemFont, TRUE);
  SendMessageA(statusTip, WM_SETFONT, systemFont, TRUE);
  for (std::size_t row = 0; row < widgets.size(); ++row) {
    const std::vector<std::string_view> texts = textsShownBy(kPanelLayout[row]);
    if (!isOnPanel(kPanelLayout[row]) || texts.empty()) continue;
    const HWND control = widgets[row];
    const TextPlace place = textPlaceOf(control);
    const TextRoom room =
        roomOf(panel, control, place, paintedOver(panel, widgets, row, statusBar));
    // All the texts are measured at each size tried, because the control keeps one font whichever
    // of them it shows.
    const std::int32_t size = fittingTextSize(fonts.systemSize(), room, [&](std::int32_t size) {
      std::vector<TextBlock> laidOut;
      for (const std::string_view text : texts) {
        laidOut.push_back(measureText(control, fonts.atSize(size), text, place));
      }
      return laidOut;
    });
    // createWidget already set the system's GUI font, so only another size is sent. The font
    // belongs to `fonts`, which must outlive the control's use of it.
    if (size != fonts.systemSize()) {
      SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.atSize(size)), TRUE);
    }
  }
}

}  // namespace pairlink::win32
