/*
 * Works out the room a control has for its text and the space a text takes in a font. textPlaceOf
 * finds the drawing rectangle; measureText uses its width and wrapping, while roomOf maps it to
 * the panel and cuts it. Nothing is kept between calls.
 */
#include "win32/text_room.h"

#include <algorithm>
#include <string>

#include "win32/scoped_win.h"

namespace pairlink::win32 {

namespace {

bool isClass(HWND control, const char* name) {
  char found[32] = {};
  GetClassNameA(control, found, sizeof found);
  return lstrcmpiA(found, name) == 0;
}

}  // namespace

TextPlace textPlaceOf(HWND control) {
  RECT rect{};
  GetClientRect(control, &rect);
  if (isClass(control, "Edit")) {
    // The formatting rectangle, within the edge and the margins.
    SendMessageA(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return {rect, false};
  }
  if (isClass(control, "Button")) {
    const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
      InflateRect(&rect, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
    } else {
      // The box, with a gap after it.
      rect.left += GetSystemMetrics(SM_CXMENUCHECK) + 2 * GetSystemMetrics(SM_CXEDGE);
    }
    return {rect, false};
  }
  return {rect, isClass(control, "Static")};
}

TextBlock measureText(HWND control, HFONT font, std::string_view text, const TextPlace& place) {
  if (text.empty()) return {};
  const ScopedReleaseDC dc(control, GetDC(control));
  // Declared after dc, so the previous font is selected back before the context is released.
  const ScopedSelectObject selected(dc, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  // DT_CALCRECT draws nothing but resizes this rectangle: wrapped text grows downwards from the
  // given width, a single line takes its own width.
  RECT laidOut{0, 0, place.rect.right - place.rect.left, 0};
  const std::string copy(text);
  const UINT lines = place.wraps ? DT_WORDBREAK | DT_EXPANDTABS : DT_SINGLELINE;
  DrawTextA(dc, copy.c_str(), static_cast<int>(copy.size()), &laidOut,
            DT_CALCRECT | DT_NOPREFIX | lines);
  const LONG height = laidOut.bottom - laidOut.top;
  // The third value reaches down to the last baseline: height 13 with descent 3 gives 10.
  return {laidOut.right - laidOut.left, height, height - metrics.tmDescent};
}

TextRoom roomOf(HWND panel, HWND control, const TextPlace& place,
                const std::vector<RECT>& paintedOver) {
  RECT placed = place.rect;
  MapWindowPoints(control, panel, reinterpret_cast<POINT*>(&placed), 2);
  RECT client{};
  GetClientRect(panel, &client);
  const LONG bottom = std::min(placed.bottom, client.bottom);
  LONG clearBottom = bottom;
  TextRoom room;
  room.width = std::min(placed.right, client.right) - placed.left;
  room.height = bottom - placed.top;
  for (const RECT& over : paintedOver) {
    const bool overlaps = over.left < placed.right && placed.left < over.right &&
                          over.top < placed.bottom && placed.top < over.bottom;
    // The highest overlapping top counts, even if it covers only a corner: for a place from 20 to
    // 40 and a control from 32, height stays 20 and clearHeight is 12. A top above 20 makes
    // clearHeight negative.
    if (overlaps) clearBottom = std::min(clearBottom, over.top);
  }
  room.clearHeight = clearBottom - placed.top;
  return room;
}

}  // namespace pairlink::win32
