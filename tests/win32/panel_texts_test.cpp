// Every text of the panel's controls, read from the controls and laid out in
// the font each one draws in: whole where the control draws it, which is
// within the control, within the panel, and clear of the controls painted
// over it, in a face that has its glyphs.
#include <windows.h>
// The common controls' names build on <windows.h>.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "text_layout.h"
#include "texts.h"
#include "win32/win32_panel.h"

namespace pairlink {
namespace {

using testing::LaidOutText;
using testing::layOut;
using testing::utf8Of;

class NoEvents : public PanelEvents {
 public:
  void onHotkey(std::int32_t, std::int32_t) override {}
  void onOwnHotkey() override {}
  void onTimer(PanelTimer) override {}
  void onSliderMoved() override {}
  void onMillisecondsChanged() override {}
  void onClicked(Control) override {}
  void onClickingEnded() override {}
  void onClosing() override {}
};

std::string classOf(HWND control) {
  char name[64] = {};
  GetClassNameA(control, name, sizeof name);
  return name;
}

std::wstring textOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

RECT toPanel(HWND panel, HWND control, RECT rect) {
  MapWindowPoints(control, panel, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT windowOnPanel(HWND panel, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, panel, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool shows(HWND panel, HWND control) {
  RECT client{};
  RECT window = windowOnPanel(panel, control);
  RECT shown{};
  GetClientRect(panel, &client);
  return IsWindowVisible(control) && IntersectRect(&shown, &client, &window);
}

// Where a control draws its text, in the panel's client coordinates, and
// whether it wraps its lines there.
struct Place {
  RECT rect;
  bool wraps;
};

Place placeOf(HWND panel, HWND control, HFONT font) {
  RECT rect{};
  GetClientRect(control, &rect);
  const std::string kind = classOf(control);
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  if (lstrcmpiA(kind.c_str(), "Edit") == 0) {
    SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  } else if (lstrcmpiA(kind.c_str(), "Button") == 0 && (style & BS_TYPEMASK) == BS_PUSHBUTTON) {
    InflateRect(&rect, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
  } else if (lstrcmpiA(kind.c_str(), "Button") == 0) {
    // A check box draws its 13-pixel box, then half a digit's width of space.
    const LaidOutText digit = layOut(font, L"0");
    rect.left += 13 + digit.width / 2;
  }
  return {toPanel(panel, control, rect), lstrcmpiA(kind.c_str(), "Static") == 0};
}

// A sibling below the control in the z-order paints after it and over it,
// but for a label the panel gives a hollow brush: that one paints its text
// only.
bool paintsOver(HWND panel, HWND sibling) {
  const HDC dc = GetDC(sibling);
  const auto brush = reinterpret_cast<HGDIOBJ>(SendMessageW(
      panel, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(sibling)));
  ReleaseDC(sibling, dc);
  return brush != GetStockObject(HOLLOW_BRUSH);
}

// The text of `control` is whole where it draws it: within the control and the
// panel, and above its last baseline clear of what paints over it (the last
// line's descent may lie under it).
void expectWhole(HWND panel, HWND control) {
  const std::wstring text = textOf(control);
  if (text.empty()) return;
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr) << utf8Of(text);
  const Place place = placeOf(panel, control, font);
  const LaidOutText laidOut =
      layOut(font, text, place.wraps ? static_cast<int>(place.rect.right - place.rect.left) : 0);

  RECT client{};
  GetClientRect(panel, &client);
  const LONG right = std::min(place.rect.right, client.right);
  const LONG bottom = std::min(place.rect.bottom, client.bottom);
  LONG clearBottom = bottom;
  for (HWND sibling = GetWindow(control, GW_HWNDNEXT); sibling;
       sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    RECT over = windowOnPanel(panel, sibling);
    RECT common{};
    if (shows(panel, sibling) && paintsOver(panel, sibling) &&
        IntersectRect(&common, &over, &place.rect)) {
      clearBottom = std::min(clearBottom, over.top);
    }
  }
  std::ostringstream seen;
  seen << classOf(control) << " '" << utf8Of(text) << "': " << laidOut.width << " x "
       << laidOut.height << ", baseline " << laidOut.lastBaseline << "; room "
       << right - place.rect.left << " x " << bottom - place.rect.top << ", clear "
       << clearBottom - place.rect.top;
  EXPECT_TRUE(laidOut.withoutGlyph.empty())
      << "boxes for '" << utf8Of(laidOut.withoutGlyph) << "' in " << seen.str();
  EXPECT_LE(laidOut.width, right - place.rect.left) << seen.str();
  EXPECT_LE(laidOut.height, bottom - place.rect.top) << seen.str();
  EXPECT_LE(laidOut.lastBaseline, clearBottom - place.rect.top) << seen.str();
}

void expectEveryTextWhole(HWND panel) {
  for (HWND control = GetWindow(panel, GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT)) {
    // The status bar's parts have tests of their own.
    if (shows(panel, control) && lstrcmpiA(classOf(control).c_str(), STATUSCLASSNAMEA) != 0) {
      expectWhole(panel, control);
    }
  }
}

TEST(PanelTexts, EveryVisibleControlsTextIsWholeInItsOwnFont) {
  NoEvents events;
  Win32Panel panel;
  panel.open(events);
  const auto window = reinterpret_cast<HWND>(panel.window());
  ASSERT_NE(window, nullptr);
  {
    SCOPED_TRACE("the start texts");
    expectEveryTextWhole(window);
  }
  // The widest of the texts the handlers write later.
  const std::pair<Control, std::string_view> later[] = {
      {Control::secondsEdit, "-0.999"},
      {Control::millisecondsEdit, "9999"},
      {Control::periodLabel, "9999"},
      {Control::autoRunButton, texts::kAutoRunStop},
  };
  for (const auto& [control, text] : later) panel.setText(control, text);
  SCOPED_TRACE("the widest texts written later");
  expectEveryTextWhole(window);
}

}  // namespace
}  // namespace pairlink
