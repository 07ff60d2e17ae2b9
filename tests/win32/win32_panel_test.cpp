// The panel's Win32 skin in this process: which of its controls' notifications
// become events, the hand-over of accesses from other threads, Tab in both of
// the program's message loops, and the status bar's room and tooltip.
#include "win32/win32_panel.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

#include "app/board_reading.h"
#include "app/control_panel.h"
#include "input/input.h"
#include "test_window.h"
#include "text_layout.h"
#include "texts.h"
#include "win32/panel_controls.h"
#include "win32/scoped_win.h"
#include "win32/win32_desktop.h"

namespace pairlink {
namespace {

using testing::LaidOutText;
using testing::layOut;
using testing::pumpMessages;
using testing::utf8Of;

struct Event {
  std::string what;
  int arg = 0;
  friend bool operator==(const Event&, const Event&) = default;
};

std::ostream& operator<<(std::ostream& out, const Event& event) {
  return out << event.what << "(" << event.arg << ")";
}

using Events = std::vector<Event>;

class RecordingEvents : public PanelEvents {
 public:
  void onHotkey(std::int32_t id, std::int32_t extra) override {
    events.push_back({"hotkey", id});
    EXPECT_EQ(extra, 0);
  }
  void onOwnHotkey() override { events.push_back({"ownHotkey"}); }
  void onTimer(PanelTimer timer) override { events.push_back({"timer", static_cast<int>(timer)}); }
  void onSliderMoved() override { events.push_back({"sliderMoved"}); }
  void onMillisecondsChanged() override { events.push_back({"millisecondsChanged"}); }
  void onClicked(Control button) override {
    events.push_back({"clicked", static_cast<int>(button)});
  }
  void onClickingEnded() override { events.push_back({"clickingEnded"}); }
  void onClosing() override { events.push_back({"closing"}); }

  Events events;
};

Event clicked(Control button) { return {"clicked", static_cast<int>(button)}; }

int rowOf(Control control) {
  for (std::size_t row = 0; row < std::size(kPanelLayout); ++row) {
    if (kPanelLayout[row].control == control) return static_cast<int>(row);
  }
  ADD_FAILURE() << "no row for the control";
  return -1;
}

HWND panelWindow(Win32Panel& panel) { return reinterpret_cast<HWND>(panel.window()); }

HWND controlOf(Win32Panel& panel, Control control) {
  return GetDlgItem(panelWindow(panel), kFirstControlId + rowOf(control));
}

// Runs this thread's messages until `done` holds, at most `limitMs`.
template <typename Condition>
bool pumpUntil(Condition done, DWORD limitMs = 5000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > limitMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    pumpMessages();
  }
  return true;
}

class Win32PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.open(events);
    ASSERT_NE(panel.window(), 0u);
  }

  HWND control(Control c) { return controlOf(panel, c); }

  RecordingEvents events;
  Win32Panel panel;
};

TEST_F(Win32PanelTest, TheProgramsOwnWritesRaiseNoEvents) {
  panel.setText(Control::millisecondsEdit, "250");
  panel.setText(Control::secondsEdit, "0.25");
  panel.setSliderPosition(250);
  panel.setText(Control::periodLabel, "0");
  panel.setEnabled(Control::speedSlider, false);
  pumpMessages();

  EXPECT_EQ(events.events, Events{});
  EXPECT_EQ(panel.text(Control::millisecondsEdit), "250");
  EXPECT_EQ(panel.text(Control::secondsEdit), "0.25");
  EXPECT_EQ(panel.sliderPosition(), 250);
  EXPECT_EQ(panel.text(Control::periodLabel), "0");
  EXPECT_FALSE(panel.isEnabled(Control::speedSlider));
  EXPECT_TRUE(panel.isEnabled(Control::millisecondsEdit));
}

TEST_F(Win32PanelTest, TheUsersActionsRaiseTheirEvents) {
  const HWND edit = control(Control::millisecondsEdit);
  const HWND slider = control(Control::speedSlider);
  SendMessageA(edit, EM_SETSEL, 0, -1);

  // Typed characters: a refused one changes nothing, nor does one beyond ASCII
  // whose low byte is a digit's (U+0430, carried whole as a message can).
  const WPARAM typed[] = {'1', '2', 'x', 0x0430, '3', '4'};
  for (const WPARAM c : typed) SendMessageA(edit, WM_CHAR, c, 0);
  EXPECT_EQ(panel.text(Control::millisecondsEdit), "1234");
  const Event changed{"millisecondsChanged"};
  EXPECT_EQ(events.events, (Events{changed, changed, changed, changed}));
  // Nor does one past the limit (though Wine notifies a change of the same
  // text here, which the handlers take as it is).
  SendMessageA(edit, WM_CHAR, '5', 0);
  EXPECT_EQ(panel.text(Control::millisecondsEdit), "1234");
  events.events.clear();
  SendMessageA(edit, WM_CHAR, VK_BACK, 0);
  EXPECT_EQ(panel.text(Control::millisecondsEdit), "123");
  // Keys on the slider, each ending with the key-up's TB_ENDTRACK.
  for (const WPARAM key : {VK_PRIOR, VK_LEFT}) {
    SendMessageA(slider, WM_KEYDOWN, key, 0);
    SendMessageA(slider, WM_KEYUP, key, 0);
  }
  EXPECT_EQ(panel.sliderPosition(), kSliderStart - kSliderPageStep - kSliderLineStep);
  // Buttons raise clicks; check boxes only change.
  for (const Control button : {Control::instantButton, Control::stopWhenClearedCheck,
                               Control::testButton, Control::keepAliveCheck}) {
    SendMessageA(control(button), BM_CLICK, 0, 0);
  }
  EXPECT_TRUE(panel.isChecked(Control::stopWhenClearedCheck));
  EXPECT_FALSE(panel.isChecked(Control::keepAliveCheck));
  PostMessageA(panelWindow(panel), WM_HOTKEY, 33001, MAKELPARAM(0, VK_F4));
  // The program's own F4 is a message of its own, registered hotkey or not.
  Win32Desktop().postOwnHotkey(reinterpret_cast<WindowHandle>(panelWindow(panel)));
  pumpMessages();

  EXPECT_EQ(events.events, (Events{changed,
                                   {"sliderMoved"},
                                   {"sliderMoved"},
                                   clicked(Control::instantButton),
                                   clicked(Control::testButton),
                                   {"hotkey", 33001},
                                   {"ownHotkey"}}));
}

TEST_F(Win32PanelTest, OnlyTheTransparentLabelsLeaveTheirBackgroundUnpainted) {
  const win32::AutoDeleteDC dc(CreateCompatibleDC(nullptr));
  for (std::size_t row = 0; row < std::size(kPanelLayout); ++row) {
    const WidgetLayout& widget = kPanelLayout[row];
    if (widget.kind != WidgetKind::label && widget.kind != WidgetKind::transparentLabel) continue;
    SetBkMode(dc, OPAQUE);
    const HWND label = GetDlgItem(panelWindow(panel), kFirstControlId + static_cast<int>(row));
    const auto brush = reinterpret_cast<HGDIOBJ>(SendMessageA(panelWindow(panel), WM_CTLCOLORSTATIC,
                                                              reinterpret_cast<WPARAM>(HDC(dc)),
                                                              reinterpret_cast<LPARAM>(label)));
    const bool transparent = widget.kind == WidgetKind::transparentLabel;
    EXPECT_EQ(brush == GetStockObject(HOLLOW_BRUSH), transparent) << "row " << row;
    EXPECT_EQ(GetBkMode(dc) == TRANSPARENT, transparent) << "row " << row;
  }
}

TEST_F(Win32PanelTest, TimersTickOnTheWindowUntilStopped) {
  panel.runTimer(PanelTimer::watchdog, 10);
  ASSERT_TRUE(pumpUntil([&] { return !events.events.empty(); }));
  EXPECT_EQ(events.events.front(), (Event{"timer", static_cast<int>(PanelTimer::watchdog)}));

  panel.runTimer(PanelTimer::watchdog, 0);
  pumpMessages();
  events.events.clear();
  Sleep(100);
  pumpMessages();
  EXPECT_EQ(events.events, Events{});
}

TEST_F(Win32PanelTest, AnotherThreadsAccessRunsOnTheWindowsThreadAndWaitsForIt) {
  ControlPanel controlPanel(panel, events);
  std::atomic<bool> done = false;
  DWORD ranOn = 0;
  std::string readBack;
  std::thread other([&] {
    panel.onWindowThread([&] { ranOn = GetCurrentThreadId(); });
    controlPanel.setText(Control::millisecondsEdit, "250");
    readBack = controlPanel.text(Control::millisecondsEdit);
    done = true;
  });
  const bool finished = pumpUntil([&] { return done.load(); }, 10000);
  other.join();

  ASSERT_TRUE(finished);
  EXPECT_EQ(ranOn, GetCurrentThreadId());
  EXPECT_EQ(readBack, "250");
  // The write's one event is ControlPanel's own; the control raises none.
  EXPECT_EQ(events.events, Events{{"millisecondsChanged"}});
}

// Any process may send the window the hand-over's private message: a pointer
// that the hand-over did not register is never run.
TEST_F(Win32PanelTest, AHandOverMessageFromElsewhereRunsNothing) {
  constexpr UINT kHandOver = WM_APP + 1;
  bool ran = false;
  const std::function<void()> access = [&] { ran = true; };
  SendMessageA(panelWindow(panel), kHandOver, 0, reinterpret_cast<LPARAM>(&access));
  EXPECT_FALSE(ran);
}

TEST_F(Win32PanelTest, ClosingRaisesClosingEndsTheLoopAndLeavesNothingToHandOverTo) {
  PostMessageA(panelWindow(panel), WM_CLOSE, 0, 0);
  panel.runMessageLoop();

  EXPECT_EQ(events.events, Events{{"closing"}});
  EXPECT_EQ(panel.window(), 0u);
  bool ran = false;
  std::thread([&] { panel.onWindowThread([&] { ran = true; }); }).join();
  EXPECT_FALSE(ran);
}

// Both of the program's loops, the panel's own and the one inside its waits,
// let Tab move between the panel's controls.
TEST_F(Win32PanelTest, TabMovesBetweenTheVisibleControlsInBothMessageLoops) {
  Win32Desktop desktop;
  const struct {
    const char* loop;
    std::function<void()> run;
  } loops[] = {
      {"the panel's message loop",
       [&] {
         PostQuitMessage(0);
         panel.runMessageLoop();
       }},
      {"the waits' pending messages", [&] { processPendingMessages(desktop); }},
  };
  for (const auto& loop : loops) {
    SCOPED_TRACE(loop.loop);
    // The last control that Tab reaches leads back to the first: the buttons
    // placed beyond the window are out of its reach.
    const std::pair<Control, Control> steps[] = {
        {Control::secondsEdit, Control::millisecondsEdit},
        {Control::keepAliveCheck, Control::speedSlider},
        {Control::autoRunButton, Control::secondsEdit},
    };
    for (const auto& [from, to] : steps) {
      SetFocus(control(from));
      PostMessageA(control(from), WM_KEYDOWN, VK_TAB, 0);
      PostMessageA(control(from), WM_KEYUP, VK_TAB, 0);
      loop.run();
      EXPECT_EQ(GetFocus(), control(to)) << "Tab from row " << rowOf(from);
    }
  }
  EXPECT_EQ(events.events, Events{});
}

// A part of the status bar: what it holds and how much of it shows.
class StatusPart {
 public:
  StatusPart(HWND bar, WPARAM part)
      : bar_(bar), part_(part), statusFont_(ownFont() ? nullptr : systemStatusFont()) {}

  // The text as the bar holds it, in UTF-16.
  std::wstring text() const {
    const auto length = LOWORD(SendMessageW(bar_, SB_GETTEXTLENGTHW, part_, 0));
    std::wstring text(length + 1u, L'\0');
    SendMessageW(bar_, SB_GETTEXTW, part_, reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
  }

  // The font the bar draws in: its own, or the system's status font when it
  // has none.
  HFONT font() const { return ownFont() ? ownFont() : HFONT(statusFont_); }

  // The part as the bar places it reaches beyond the panel's edge: what shows
  // is the part within the bar, less the sunken edge on each side and the few
  // pixels the bar sets its text in by (kept clear on the right as well).
  int visibleWidth() const {
    constexpr int kTextInset = 3;
    RECT part{};
    RECT client{};
    RECT shown{};
    SendMessageW(bar_, SB_GETRECT, part_, reinterpret_cast<LPARAM>(&part));
    GetClientRect(bar_, &client);
    IntersectRect(&shown, &part, &client);
    return shown.right - shown.left - 2 * GetSystemMetrics(SM_CXEDGE) - 2 * kTextInset;
  }

  // Its height less the sunken edge above and below.
  int visibleHeight() const {
    RECT part{};
    SendMessageW(bar_, SB_GETRECT, part_, reinterpret_cast<LPARAM>(&part));
    return part.bottom - part.top - 2 * GetSystemMetrics(SM_CYEDGE);
  }

 private:
  HFONT ownFont() const { return reinterpret_cast<HFONT>(SendMessageW(bar_, WM_GETFONT, 0, 0)); }

  static HFONT systemStatusFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfStatusFont);
  }

  HWND bar_;
  WPARAM part_;
  win32::AutoDeleteObject<HFONT> statusFont_;
};

struct TipSearch {
  HWND panel;
  HWND tip = nullptr;
};

// A named callback: the i686 build needs the system's calling convention,
// which a lambda does not have.
BOOL CALLBACK findPanelsTip(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<TipSearch*>(lParam);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpiA(name, TOOLTIPS_CLASSA) != 0 || GetWindow(window, GW_OWNER) != search.panel) {
    return TRUE;
  }
  search.tip = window;
  return FALSE;
}

// The tooltip that the panel owns.
HWND statusTipOf(HWND panel) {
  TipSearch search{panel};
  EnumThreadWindows(GetCurrentThreadId(), findPanelsTip, reinterpret_cast<LPARAM>(&search));
  return search.tip;
}

// The tooltip's text, through the wide form of the message: the narrow one
// hands over no more than 80 bytes.
std::wstring tipText(HWND tip, HWND panel, HWND bar) {
  std::wstring text(4096, L'\0');
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = panel;
  tool.uId = reinterpret_cast<UINT_PTR>(bar);
  tool.lpszText = text.data();
  SendMessageW(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  text.resize(std::wcslen(text.c_str()));
  return text;
}

std::wstring wideOf(const std::string& gbk) {
  constexpr UINT kGbk = 936;
  std::wstring wide(gbk.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(kGbk, 0, gbk.data(), static_cast<int>(gbk.size()), wide.data(),
                          static_cast<int>(wide.size()))));
  return wide;
}

// The board's two hints as its reader gives them; the tiles of 209 kinds
// make the widest number.
std::vector<WarningText> boardHints() {
  Board noTiles;
  Board allOdd;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) allOdd.setType(index, index);
  return {boardReadingHint(noTiles), boardReadingHint(allOdd)};
}

// The warnings whose brief form is a fixed text, with that text.
constexpr std::pair<StatusWarning, std::string_view> kFixedWarnings[] = {
    {StatusWarning::gameElevated, texts::kStatusGameElevated},
    {StatusWarning::hotkeyTaken, texts::kStatusHotkeyTaken},
    {StatusWarning::gameMinimized, texts::kStatusGameMinimized},
    {StatusWarning::gameOffScreen, texts::kStatusGameOffScreen},
    {StatusWarning::gameCovered, texts::kStatusGameCovered},
    {StatusWarning::mouseButtonHeld, texts::kStatusMouseButtonHeld},
    {StatusWarning::pictureFailed, texts::kHintBlankCapture},
};

TEST_F(Win32PanelTest, EveryTextOfTheStatusBarIsWholeInItsOwnFont) {
  ControlPanel controlPanel(panel, events);
  const HWND bar = GetDlgItem(panelWindow(panel), kStatusBarId);
  const StatusPart edition(bar, 0);
  const StatusPart part(bar, win32::kStatusMessagePart);
  const auto expectWhole = [](const StatusPart& part) {
    const std::wstring shown = part.text();
    ASSERT_FALSE(shown.empty());
    const LaidOutText laidOut = layOut(part.font(), shown);
    EXPECT_TRUE(laidOut.withoutGlyph.empty())
        << "boxes for '" << utf8Of(laidOut.withoutGlyph) << "' in " << utf8Of(shown);
    EXPECT_LE(laidOut.width, part.visibleWidth()) << utf8Of(shown);
    EXPECT_LE(laidOut.height, part.visibleHeight()) << utf8Of(shown);
  };
  const auto expectFits = [&] { expectWhole(part); };
  expectWhole(edition);
  const std::vector<WarningText> hints = boardHints();
  const auto clearAll = [&] {
    for (const auto& [warning, brief] : kFixedWarnings) controlPanel.setWarning(warning, "");
    controlPanel.setWarning(StatusWarning::boardUnreadable, "");
  };

  expectFits();  // the contact line
  for (const WarningText& hint : hints) {
    controlPanel.setWarning(StatusWarning::boardUnreadable, hint);
    expectFits();
  }
  // Each fixed warning first, with every number of the less important ones
  // after it.
  for (std::size_t first = 0; first < std::size(kFixedWarnings); ++first) {
    clearAll();
    controlPanel.setWarning(kFixedWarnings[first].first, kFixedWarnings[first].second);
    expectFits();
    for (std::size_t other = first + 1; other < std::size(kFixedWarnings); ++other) {
      controlPanel.setWarning(kFixedWarnings[other].first, kFixedWarnings[other].second);
      expectFits();
    }
    controlPanel.setWarning(StatusWarning::boardUnreadable, hints.back());
    expectFits();
  }
}

TEST_F(Win32PanelTest, TheStatusBarsTooltipTellsEveryWarningInFullAndShowsOnHover) {
  ControlPanel controlPanel(panel, events);
  const HWND bar = GetDlgItem(panelWindow(panel), kStatusBarId);
  const HWND tip = statusTipOf(panelWindow(panel));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tipText(tip, panelWindow(panel), bar), wideOf(std::string(texts::kTipContact)));

  controlPanel.setWarning(StatusWarning::gameCovered, texts::kStatusGameCovered);
  controlPanel.setWarning(StatusWarning::hotkeyTaken, texts::kStatusHotkeyTaken);
  EXPECT_EQ(
      tipText(tip, panelWindow(panel), bar),
      wideOf(std::string(texts::kTipHotkeyTaken) + "\r\n" + std::string(texts::kTipGameCovered)));

  // The bar's text fits, and the tooltip shows all the same.
  RECT barRect;
  GetWindowRect(bar, &barRect);
  const POINT over{barRect.right - 20, (barRect.top + barRect.bottom) / 2};
  SetCursorPos(over.x, over.y);
  // What the pointer's arrival tells the bar, which the tooltip watches.
  SendMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(over.x - barRect.left, over.y - barRect.top));
  EXPECT_TRUE(pumpUntil([&] { return IsWindowVisible(tip) != FALSE; }));
  SetCursorPos(0, 0);
}

TEST_F(Win32PanelTest, EveryTextOfTheStatusBarsTooltipIsWholeInItsOwnFont) {
  ControlPanel controlPanel(panel, events);
  const HWND bar = GetDlgItem(panelWindow(panel), kStatusBarId);
  const HWND tip = statusTipOf(panelWindow(panel));
  ASSERT_NE(tip, nullptr);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(tip, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  const auto maxWidth = static_cast<int>(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0));
  ASSERT_GT(maxWidth, 0);
  // Wrapped at the tooltip's width, each line whole and all of them on the
  // screen.
  const auto expectWhole = [&] {
    const std::wstring shown = tipText(tip, panelWindow(panel), bar);
    const LaidOutText laidOut = layOut(font, shown, maxWidth);
    EXPECT_TRUE(laidOut.withoutGlyph.empty())
        << "boxes for '" << utf8Of(laidOut.withoutGlyph) << "' in " << utf8Of(shown);
    EXPECT_LE(laidOut.width, maxWidth) << utf8Of(shown);
    EXPECT_LE(laidOut.height, GetSystemMetrics(SM_CYSCREEN)) << utf8Of(shown);
  };

  expectWhole();  // the contact line
  for (const WarningText& hint : boardHints()) {
    controlPanel.setWarning(StatusWarning::boardUnreadable, hint);
    expectWhole();
  }
  // Every warning at once, each on a line of its own.
  for (const auto& [warning, brief] : kFixedWarnings) controlPanel.setWarning(warning, brief);
  expectWhole();
}

}  // namespace
}  // namespace pairlink
