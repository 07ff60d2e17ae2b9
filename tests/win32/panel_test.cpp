// pairlink.exe as its user meets it, looked at from outside its process: the
// panel's window and controls, typing and sliding, F4, the start-up notice,
// a hotkey already taken, and the end of the program.
#include <windows.h>
// The common controls' messages build on <windows.h>.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/startup.h"
#include "injected_keys.h"
#include "panel_process.h"
#include "remote_buffer.h"
#include "texts.h"
#include "thread_window.h"
#include "version.h"

namespace pairlink::testing {
namespace {

// A control as a user's tools see it.
struct Seen {
  std::string kind;
  int x, y, width, height;
  std::string text;
  bool enabled = true;
  // -1 for controls that are not check boxes.
  int checked = -1;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& c) {
  return out << c.kind << " at " << c.x << "," << c.y << " " << c.width << "x" << c.height << " '"
             << c.text << "'" << (c.enabled ? "" : " disabled")
             << (c.checked == 1   ? " checked"
                 : c.checked == 0 ? " unchecked"
                                  : "");
}

std::string kindOf(HWND control) {
  char name[64] = {};
  GetClassNameA(control, name, sizeof name);
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  if (lstrcmpiA(name, "Edit") == 0) return style & ES_READONLY ? "read-only edit" : "edit";
  if (lstrcmpiA(name, "Static") == 0) return "label";
  if (lstrcmpiA(name, TRACKBAR_CLASSA) == 0) return "slider";
  if (lstrcmpiA(name, "Button") == 0) {
    switch (style & BS_TYPEMASK) {
      case BS_AUTOCHECKBOX:
        return "check box";
      case BS_PUSHBUTTON:
        return "push button";
      default:
        return "other button";
    }
  }
  return name;
}

Seen look(HWND panel, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(HWND_DESKTOP, panel, reinterpret_cast<POINT*>(&r), 2);
  const std::string kind = kindOf(control);
  return {kind,
          r.left,
          r.top,
          r.right - r.left,
          r.bottom - r.top,
          windowText(control),
          IsWindowEnabled(control) != FALSE,
          kind == "check box" ? static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0)) : -1};
}

BOOL CALLBACK collectChild(HWND child, LPARAM lParam) {
  reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(child);
  return TRUE;
}

std::vector<Seen> controlsOf(HWND panel, HWND except) {
  std::vector<HWND> children;
  EnumChildWindows(panel, collectChild, reinterpret_cast<LPARAM>(&children));
  std::vector<Seen> seen;
  for (HWND child : children) {
    if (child != except) seen.push_back(look(panel, child));
  }
  return seen;
}

void sortByPlace(std::vector<Seen>& controls) {
  std::sort(controls.begin(), controls.end(),
            [](const Seen& a, const Seen& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
}

TEST(Panel, StandsAtItsPlaceWithEveryControlAtItsStartValue) {
  PanelProcess program;
  const HWND panel = program.panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(program.waitForNoticeToClose());

  // At (50, 50), 270 x 210: the numbers themselves, since the layout's
  // constant is what the panel is built from.
  RECT r;
  GetWindowRect(panel, &r);
  EXPECT_EQ(std::make_tuple(r.left, r.top, r.right, r.bottom), std::make_tuple(50, 50, 320, 260));
  const LONG style = GetWindowLongA(panel, GWL_STYLE);
  const LONG exStyle = GetWindowLongA(panel, GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU) << "no close button";
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_FALSE(style & WS_THICKFRAME) << "the frame can be resized";
  EXPECT_EQ(GetWindowTextLengthA(panel), 0);

  // The start values, except that the first watchdog tick has shown the
  // click period (0) in place of "-1" by the time the notice has gone.
  std::vector<Seen> expected = {
      {"read-only edit", 8, 12, 56, 20, "1"},
      {"label", 66, 12, 82, 48, std::string(texts::kUnitsLabel)},
      {"edit", 8, 37, 56, 19, "1000"},
      {"check box", 152, 8, 104, 24, std::string(texts::kStopWhenClearedCaption), true, 0},
      {"check box", 152, 32, 104, 24, std::string(texts::kKeepAliveCaption), true, 1},
      {"label", 6, 58, 256, 32, std::string(texts::kNoteLabel)},
      {"label", 192, 79, 64, 16, "0"},
      {"slider", 2, 80, 176, 24, ""},
      {"push button", 200, 96, 56, 24, std::string(texts::kInstantCaption)},
      {"label", 6, 108, 184, 48, std::string(texts::kHintLabel)},
      {"push button", 200, 128, 56, 24, std::string(texts::kAutoRunStart)},
      {"push button", 976, 792, 112, 40, std::string(texts::kCaptureCaption)},
      {"push button", 976, 840, 112, 40, std::string(texts::kAnalyzeCaption)},
      {"push button", 984, 888, 96, 32, std::string(texts::kTestCaption)},
      {"push button", 128, 280, 80, 32, ""},
      {"label", 192, 288, 56, 32, ""},
  };
  std::vector<Seen> seen = controlsOf(panel, program.statusBar());
  sortByPlace(expected);
  sortByPlace(seen);
  EXPECT_EQ(seen, expected);

  const HWND slider = program.control(Control::speedSlider);
  EXPECT_EQ(SendMessageA(slider, TBM_GETRANGEMIN, 0, 0), 1);
  EXPECT_EQ(SendMessageA(slider, TBM_GETRANGEMAX, 0, 0), 1000);
  EXPECT_EQ(SendMessageA(slider, TBM_GETPOS, 0, 0), 1000);
  EXPECT_EQ(SendMessageA(slider, TBM_GETPAGESIZE, 0, 0), 100);
  EXPECT_EQ(SendMessageA(slider, TBM_GETLINESIZE, 0, 0), 1);
  EXPECT_EQ(SendMessageA(slider, TBM_GETNUMTICS, 0, 0), 1000) << "a tick at every unit";
  EXPECT_EQ(SendMessageA(program.control(Control::millisecondsEdit), EM_GETLIMITTEXT, 0, 0), 4);

  // The status bar along the bottom, its two parts 150 and 200 pixels wide.
  const HWND bar = program.statusBar();
  ASSERT_NE(bar, nullptr);
  RECT client, barRect;
  GetClientRect(panel, &client);
  GetWindowRect(bar, &barRect);
  MapWindowPoints(HWND_DESKTOP, panel, reinterpret_cast<POINT*>(&barRect), 2);
  EXPECT_EQ(std::tie(barRect.left, barRect.right, barRect.bottom),
            std::tie(client.left, client.right, client.bottom));
  EXPECT_EQ(statusBarRightEdges(bar), (std::vector<int>{150, 350}));
  EXPECT_EQ(statusBarText(bar, 0), std::string(kEditionLabel));
  EXPECT_EQ(statusBarText(bar, 1), std::string(texts::kStatusContact));
}

TEST(Panel, TheStartUpNoticeClosesByItselfWithinThreeSeconds) {
  PanelProcess program;
  ASSERT_TRUE(waitUntil([&] { return program.notice() != nullptr; }, 15000));
  EXPECT_TRUE(waitUntil([&] { return program.notice() == nullptr; }, 3000));
}

TEST(Panel, MillisecondsEditRefusesAFifthCharacterAndALetter) {
  PanelProcess program;
  ASSERT_TRUE(program.waitForNoticeToClose());
  const HWND edit = program.control(Control::millisecondsEdit);
  const auto type = [&](const std::string& characters) {
    for (const char c : characters) PostMessageA(edit, WM_CHAR, static_cast<BYTE>(c), 0);
  };
  SendMessageA(edit, EM_SETSEL, 0, -1);

  // Each batch ends with a character that is taken, so that the text shows
  // only once every character before it has been handled.
  type("2x5");
  EXPECT_TRUE(waitUntil([&] { return windowText(edit) == "25"; }, 5000)) << windowText(edit);
  type("-09\b");
  EXPECT_TRUE(waitUntil([&] { return windowText(edit) == "25-"; }, 5000)) << windowText(edit);

  EXPECT_EQ(windowText(program.control(Control::secondsEdit)), "0.025");
  EXPECT_EQ(SendMessageA(program.control(Control::speedSlider), TBM_GETPOS, 0, 0), 25);
}

TEST(Panel, MovingTheSliderUpdatesBothEditBoxes) {
  PanelProcess program;
  ASSERT_TRUE(program.waitForNoticeToClose());
  const HWND slider = program.control(Control::speedSlider);
  const HWND milliseconds = program.control(Control::millisecondsEdit);
  const HWND seconds = program.control(Control::secondsEdit);
  const auto press = [&](WPARAM key) {
    PostMessageA(slider, WM_KEYDOWN, key, 0);
    PostMessageA(slider, WM_KEYUP, key, 0);
  };
  // The thumb dragged to a place, as the slider tells its owner.
  const auto drag = [&](int position) {
    SendMessageA(slider, TBM_SETPOS, TRUE, position);
    SendMessageA(program.panel(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position),
                 reinterpret_cast<LPARAM>(slider));
    SendMessageA(program.panel(), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                 reinterpret_cast<LPARAM>(slider));
    SendMessageA(program.panel(), WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<LPARAM>(slider));
  };
  const struct {
    const char* move;
    std::function<void()> make;
    const char* milliseconds;
    const char* seconds;
  } moves[] = {
      {"page up", [&] { press(VK_PRIOR); }, "900", "0.9"},
      {"line right", [&] { press(VK_RIGHT); }, "901", "0.901"},
      {"drag", [&] { drag(250); }, "250", "0.25"},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.move);
    move.make();
    EXPECT_TRUE(waitUntil([&] { return windowText(milliseconds) == move.milliseconds; }, 5000))
        << windowText(milliseconds);
    EXPECT_EQ(windowText(seconds), move.seconds);
  }
}

std::string titleOf(HWND window) {
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  return title;
}

TEST(Panel, F4OnceTheNoticeIsGoneRunsTheHotkeyHandler) {
  PanelProcess program;
  ASSERT_TRUE(program.waitForNoticeToClose());
  // F4 is registered right after the notice closes: a press that comes before
  // it does nothing, and the next one is tried.
  const std::string noGame(texts::kTitleNoGameWindow);
  bool handled = false;
  for (int press = 0; press < 5 && !handled; ++press) {
    outside::pressF4();
    handled = waitUntil([&] { return titleOf(program.panel()) == noGame; }, 1000);
  }
  EXPECT_TRUE(handled) << "title '" << titleOf(program.panel()) << "'";
}

TEST(Panel, WithF4TakenStartUpCompletesAndTheStatusBarSaysSo) {
  constexpr int kOurs = 1;
  ASSERT_TRUE(RegisterHotKey(nullptr, kOurs, 0, VK_F4));
  {
    PanelProcess program;
    ASSERT_TRUE(program.waitForNoticeToClose());
    const std::string taken(texts::kStatusHotkeyTaken);
    EXPECT_TRUE(waitUntil([&] { return statusBarText(program.statusBar(), 1) == taken; }, 5000))
        << statusBarText(program.statusBar(), 1);
    EXPECT_EQ(statusBarText(program.statusBar(), 0), std::string(kEditionLabel));
    EXPECT_EQ(program.close(), 0u);
  }
  UnregisterHotKey(nullptr, kOurs);
}

// The supervisor without a game: it says so within a pass, 停止 ends it, and
// closing the panel while it runs ends the program at once.
TEST(Panel, TheSupervisorWithoutTheGameSaysSoStopsAndLetsTheProgramEnd) {
  PanelProcess program;
  ASSERT_TRUE(program.waitForNoticeToClose());
  const HWND autoRun = program.control(Control::autoRunButton);
  const std::string notRunning(texts::kTitleGameNotRunning);
  SendMessageA(autoRun, BM_CLICK, 0, 0);
  EXPECT_EQ(windowText(autoRun), std::string(texts::kAutoRunStop));
  EXPECT_TRUE(waitUntil([&] { return titleOf(program.panel()) == notRunning; }, 1000));

  // Stopped, it writes the title no more.
  SendMessageA(autoRun, BM_CLICK, 0, 0);
  EXPECT_EQ(windowText(autoRun), std::string(texts::kAutoRunStart));
  Sleep(400);
  SetWindowTextA(program.panel(), "stopped");
  Sleep(600);
  EXPECT_EQ(titleOf(program.panel()), "stopped");

  SendMessageA(autoRun, BM_CLICK, 0, 0);
  ASSERT_TRUE(waitUntil([&] { return titleOf(program.panel()) == notRunning; }, 1000));
  const DWORD closing = GetTickCount();
  EXPECT_EQ(program.close(), 0u);
  // Its waits end at once: what takes time is the process's own ending.
  EXPECT_LT(GetTickCount() - closing, 3000u);
}

TEST(Panel, ClosingThePanelEndsTheProgramWithExitCodeZero) {
  for (const bool duringNotice : {false, true}) {
    SCOPED_TRACE(duringNotice ? "closed while the notice shows" : "closed once started");
    PanelProcess program;
    if (duringNotice) {
      ASSERT_TRUE(waitUntil([&] { return program.notice() != nullptr; }, 15000));
    } else {
      ASSERT_TRUE(program.waitForNoticeToClose());
    }
    EXPECT_EQ(program.close(), 0u);
  }
}

BOOL CALLBACK addIfPanel(HWND window, LPARAM panels) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, kPanelClassName) == 0)
    reinterpret_cast<std::vector<HWND>*>(panels)->push_back(window);
  return TRUE;
}

std::vector<HWND> panelsOnTheDesktop() {
  std::vector<HWND> panels;
  EnumWindows(addIfPanel, reinterpret_cast<LPARAM>(&panels));
  return panels;
}

struct VisibleWindowSearch {
  DWORD processId;
  bool found;
};

BOOL CALLBACK findVisibleWindow(HWND window, LPARAM search) {
  auto* s = reinterpret_cast<VisibleWindowSearch*>(search);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == s->processId && IsWindowVisible(window)) s->found = true;
  return TRUE;
}

// What a second pairlink.exe did, run to its end.
struct SecondStart {
  // STILL_ACTIVE when it had not ended after 15 s.
  DWORD exitCode = STILL_ACTIVE;
  // A panel, a notice or any other window of its own, seen while it ran.
  bool showedAWindow = false;
};

SecondStart startASecondTime() {
  SecondStart seen;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + programPath() + "\"";
  if (!CreateProcessA(programPath().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start " << programPath() << ", error " << GetLastError();
    return seen;
  }
  const DWORD started = GetTickCount();
  while (WaitForSingleObject(process.hProcess, 5) == WAIT_TIMEOUT &&
         GetTickCount() - started < 15000) {
    VisibleWindowSearch search{process.dwProcessId, false};
    EnumWindows(findVisibleWindow, reinterpret_cast<LPARAM>(&search));
    seen.showedAWindow = seen.showedAWindow || search.found;
  }
  GetExitCodeProcess(process.hProcess, &seen.exitCode);
  if (seen.exitCode == STILL_ACTIVE) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return seen;
}

// A second start finds the running program, brings its panel in front of the
// window that was there, restored when the user had minimized it, and ends
// with 0 without a window of its own; the first panel is the only one.
TEST(Panel, ASecondStartBringsTheRunningPanelToTheFrontAndEndsWithZero) {
  PanelProcess first;
  ASSERT_TRUE(first.waitForNoticeToClose());
  for (const bool minimized : {false, true}) {
    SCOPED_TRACE(minimized ? "the panel minimized" : "the panel behind another window");
    const ThreadWindow inFront({400, 300, 700, 500});
    SetForegroundWindow(inFront.hwnd());
    ASSERT_EQ(GetForegroundWindow(), inFront.hwnd());
    if (minimized) {
      ShowWindow(first.panel(), SW_MINIMIZE);
      ASSERT_TRUE(IsIconic(first.panel()));
    }

    const SecondStart second = startASecondTime();
    EXPECT_EQ(second.exitCode, 0u);
    EXPECT_FALSE(second.showedAWindow);
    EXPECT_EQ(panelsOnTheDesktop(), std::vector<HWND>{first.panel()});
    EXPECT_FALSE(IsIconic(first.panel()));
    EXPECT_EQ(GetForegroundWindow(), first.panel());
  }
}

// The session's name held by a program that shows no panel (here the test
// itself): the second start looks for 3 s, then says so in a notice that
// stays until the user closes it, and ends with 0 without a panel.
TEST(Panel, ASecondStartThatFindsNoPanelSaysSoInANoticeThatStays) {
  const std::string sessionName(kSessionName);
  const HANDLE name = CreateMutexA(nullptr, FALSE, sessionName.c_str());
  ASSERT_NE(name, nullptr);
  ASSERT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << "a panel still runs";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + programPath() + "\"";
  const DWORD started = GetTickCount();
  ASSERT_TRUE(CreateProcessA(programPath().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &process));
  const std::string caption(texts::kDefaultNoticeCaption);
  HWND box = nullptr;
  EXPECT_TRUE(waitUntil(
      [&] {
        box = findTopLevel(process.dwProcessId, "#32770", caption.c_str());
        return box != nullptr;
      },
      15000));
  if (box) {
    EXPECT_GE(GetTickCount() - started, 3000u);
    // A message box's text is its static control 0xFFFF.
    EXPECT_EQ(windowText(GetDlgItem(box, 0xFFFF)), texts::kNoticeNoPanel);
    // Longer than the start-up notice shows.
    Sleep(3000);
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_EQ(findTopLevel(process.dwProcessId, kPanelClassName), nullptr);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  }
  DWORD exitCode = STILL_ACTIVE;
  if (WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &exitCode);
  } else {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  EXPECT_EQ(exitCode, 0u);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  CloseHandle(name);
}

}  // namespace
}  // namespace pairlink::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: pairlink_panel_tests [gtest options] PATH_OF_pairlink.exe\n");
    return 2;
  }
  pairlink::testing::setProgramPath(argv[1]);
  return RUN_ALL_TESTS();
}
