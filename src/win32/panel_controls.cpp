#include "win32/panel_controls.h"

#include <commctrl.h>

#include <climits>
#include <string>

#include "app/control_panel.h"
#include "version.h"
#include "win32/typing_filter.h"

namespace pairlink::win32 {

namespace {

struct WindowClass {
  const char* name;
  DWORD style;
  DWORD exStyle;
};

WindowClass classOf(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::edit:
      return {"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case WidgetKind::readOnlyEdit:
      return {"EDIT", ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE};
    case WidgetKind::label:
    case WidgetKind::transparentLabel:
      return {"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case WidgetKind::checkBox:
      return {"BUTTON", BS_AUTOCHECKBOX, 0};
    case WidgetKind::button:
      return {"BUTTON", BS_PUSHBUTTON, 0};
    case WidgetKind::slider:
      return {TRACKBAR_CLASSA, TBS_HORZ | TBS_AUTOTICKS, 0};
  }
  return {"STATIC", 0, 0};
}

// Tab reaches the controls the user can see and use; the ones placed beyond
// the window stay out of reach, so that no key press clicks a hidden button.
bool isTabStop(const WidgetLayout& widget) {
  const bool takesInput =
      widget.kind != WidgetKind::label && widget.kind != WidgetKind::transparentLabel;
  return isOnPanel(widget) && takesInput;
}

void setUpSlider(HWND slider) {
  SendMessageA(slider, TBM_SETRANGEMIN, FALSE, ControlPanel::kSliderMin);
  SendMessageA(slider, TBM_SETRANGEMAX, FALSE, ControlPanel::kSliderMax);
  SendMessageA(slider, TBM_SETPAGESIZE, 0, kSliderPageStep);
  SendMessageA(slider, TBM_SETLINESIZE, 0, kSliderLineStep);
  SendMessageA(slider, TBM_SETTICFREQ, 1, 0);
  SendMessageA(slider, TBM_SETPOS, TRUE, kSliderStart);
}

// The status bar as the tooltip's one tool. The size is the one that version 5
// of the common controls accepts as well as version 6, which the tests run
// without.
TOOLINFOA statusTool(HWND panel, HWND bar, std::string& text) {
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = panel;
  tool.uId = reinterpret_cast<UINT_PTR>(bar);
  tool.lpszText = text.data();
  return tool;
}

}  // namespace

HWND createWidget(HWND panel, const WidgetLayout& widget, int id) {
  const WindowClass windowClass = classOf(widget.kind);
  const DWORD style =
      WS_CHILD | WS_VISIBLE | windowClass.style | (isTabStop(widget) ? WS_TABSTOP : 0);
  const std::string text(widget.text);
  const HWND control = CreateWindowExA(windowClass.exStyle, windowClass.name, text.c_str(), style,
                                       widget.x, widget.y, widget.width, widget.height, panel,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  if (widget.kind == WidgetKind::checkBox) {
    SendMessageA(control, BM_SETCHECK, widget.checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  if (widget.kind == WidgetKind::slider) setUpSlider(control);
  if (widget.control == Control::millisecondsEdit) {
    SendMessageA(control, EM_LIMITTEXT, kMillisecondsEditLimit, 0);
    filterTyping(control);
  }
  return control;
}

HWND createStatusBar(HWND panel, int id) {
  const HWND bar = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                   panel, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleA(nullptr), nullptr);
  // SB_SETPARTS takes the right edge of each part, not its width.
  int rightEdges[std::size(kStatusPartWidths)] = {};
  int edge = 0;
  for (std::size_t i = 0; i < std::size(kStatusPartWidths); ++i) {
    edge += kStatusPartWidths[i];
    rightEdges[i] = edge;
  }
  SendMessageA(bar, SB_SETPARTS, std::size(rightEdges), reinterpret_cast<LPARAM>(rightEdges));
  const std::string edition(kEditionLabel);
  const std::string contact(texts::kStatusContact);
  SendMessageA(bar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(edition.c_str()));
  SendMessageA(bar, SB_SETTEXTA, kStatusMessagePart, reinterpret_cast<LPARAM>(contact.c_str()));
  return bar;
}

HWND createStatusTip(HWND panel, HWND bar) {
  const HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, panel, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
  std::string contact(texts::kTipContact);
  TOOLINFOA tool = statusTool(panel, bar, contact);
  SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  // A maximum width is what makes the tooltip break its lines at CR LF.
  SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, kStatusTipMaxWidth);
  // Several warnings take a while to read: the tooltip stays as long as it can.
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(SHRT_MAX, 0));
  return tip;
}

void setStatusTipText(HWND tip, HWND panel, HWND bar, std::string_view text) {
  std::string copy(text);
  TOOLINFOA tool = statusTool(panel, bar, copy);
  SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace pairlink::win32
