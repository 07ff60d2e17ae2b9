#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "app/text_fit.h"

namespace pairlink::win32 {

// Where a control draws its text, in its client coordinates, and whether it
// wraps its lines at that width.
struct TextPlace {
  RECT rect;
  bool wraps;
};

// The place of a label, an edit box, a check box or a push button of the
// panel, by the control's own class and style.
TextPlace textPlaceOf(HWND control);

// `text` laid out in `font` as `control` lays it out in `place`.
TextBlock measureText(HWND control, HFONT font, std::string_view text, const TextPlace& place);

// `place` of `control` as the user sees it on `panel`: cut by the panel's
// client area, and clear only above the rectangles in `paintedOver`, which are
// in the panel's client coordinates.
TextRoom roomOf(HWND panel, HWND control, const TextPlace& place,
                const std::vector<RECT>& paintedOver);

}  // namespace pairlink::win32
