// What each step of the supervisor's pass and of F4's path costs on this
// desktop, measured in this process with the tool's own Windows layer against
// the simulator: the processor time and the time per call, printed for
// scripts/e2e-figures. How often a pass or an F4 takes each step is counted
// by the benchmarks (scripts/bench); together they say where the time goes.
#include <windows.h>
// tlhelp32.h needs the types of windows.h first.
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/control_panel.h"
#include "board/classify.h"
#include "board/image.h"
#include "board/window_picture.h"
#include "figures.h"
#include "input/game_process.h"
#include "input/game_reach.h"
#include "input/game_view.h"
#include "input/probes.h"
#include "input/reference_patches.h"
#include "microsecond_clock.h"
#include "platform/bmp_layout.h"
#include "scenario.h"
#include "simulator.h"
#include "solver/pair_step.h"
#include "texts.h"
#include "win32/win32_desktop.h"
#include "win32/win32_panel.h"

namespace pairlink::e2e {
namespace {

// Each step runs for about this long, so that the coarse processor clock
// (ticks of 10 ms under Wine) still reads it to a few per cent.
constexpr std::uint64_t kMeasureMicroseconds = 1'000'000;

std::uint64_t processorTime100ns() {
  FILETIME created{}, exited{}, kernel{}, user{};
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto asNumber = [](const FILETIME& t) {
    return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return asNumber(kernel) + asNumber(user);
}

void measure(const std::string& name, const std::function<void()>& step) {
  step();  // the first call may set up what later ones reuse
  const std::uint64_t cpuFrom = processorTime100ns();
  const std::uint64_t from = outside::microsecondsNow();
  std::uint64_t now = from;
  int calls = 0;
  while (now - from < kMeasureMicroseconds) {
    step();
    ++calls;
    now = outside::microsecondsNow();
  }
  const double cpuUs = static_cast<double>(processorTime100ns() - cpuFrom) / 10.0 / calls;
  const double wallUs = static_cast<double>(now - from) / calls;
  char text[160];
  std::snprintf(text, sizeof text, "%.0f us of CPU, %.0f us of time per call (%d calls)", cpuUs,
                wallUs, calls);
  reportFigure("step: " + name, text);
}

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

// A panel of the tool's own kind whose window's thread runs its message loop
// beside the test's thread, as the supervisor's thread sees the tool's.
class PanelOnItsThread {
 public:
  PanelOnItsThread() {
    HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([&] {
      widgets_.open(events_);
      SetEvent(opened);
      widgets_.runMessageLoop();
    });
    WaitForSingleObject(opened, INFINITE);
    CloseHandle(opened);
  }
  ~PanelOnItsThread() {
    PostMessageA(reinterpret_cast<HWND>(widgets_.window()), WM_CLOSE, 0, 0);
    thread_.join();
  }
  PanelOnItsThread(const PanelOnItsThread&) = delete;
  PanelOnItsThread& operator=(const PanelOnItsThread&) = delete;

  Win32Panel& widgets() { return widgets_; }
  ControlPanel& panel() { return panel_; }

 private:
  NoEvents events_;
  Win32Panel widgets_;
  ControlPanel panel_{widgets_, events_};
  std::thread thread_;
};

TEST(StepCosts, WhatEachStepOfAPassAndOfF4Costs) {
  // The board and the screen that the figure of F4 to the first click plays.
  const std::string boardFile = writeBoardFile("step_costs_board.txt", sideBySidePairsPicture(3));
  Simulator sim({"--board", boardFile, "--round"});
  ASSERT_NE(sim.window(), nullptr);
  Win32Desktop desktop;
  const auto game = reinterpret_cast<WindowHandle>(sim.window());
  // The lighter snapshot still finds the game.
  ASSERT_EQ(findProcessByName(desktop, texts::kGameExecutableName), sim.processId());

  // The tool's panel is on the desktop for every step, as it is whenever the
  // tool runs: Wine's captures cost far more with another window up.
  PanelOnItsThread onItsThread;
  ControlPanel& panel = onItsThread.panel();
  Win32Panel& widgets = onItsThread.widgets();

  measure("snapshot of heaps, modules, threads and processes", [] {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPALL, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
    }
    CloseHandle(snapshot);
  });
  measure("snapshot of the processes alone", [&] { desktop.processSnapshot(); });
  measure("game window by its title, and its process",
          [&] { desktop.windowProcessId(desktop.findWindowByTitle(texts::kGameWindowTitle)); });
  measure("elevation of this process and of the game's", [&] {
    desktop.isProcessElevated(kOwnProcess);
    desktop.isProcessElevated(static_cast<std::int32_t>(sim.processId()));
  });
  measure("capture of the game window into fresh storage", [&] { desktop.captureWindowBmp(game); });
  std::vector<std::uint8_t> capture;
  measure("capture of the game window into the last one's storage",
          [&] { desktop.captureWindowInto(game, capture); });
  Image picture;
  measure("a capture's picture read and two patches compared", [&] {
    picture.loadBmp(capture);
    patchMatches(picture, roundPatch1);
    patchMatches(picture, roundPatch2);
  });
  measure("two patches compared", [&] {
    patchMatches(picture, roundPatch1);
    patchMatches(picture, roundPatch2);
  });
  const Rect spot{roundPatch1.x, roundPatch1.y, roundPatch1.x + roundPatch1.width,
                  roundPatch1.y + roundPatch1.height};
  std::vector<std::uint8_t> spotCapture;
  measure("a picture of a patch", [&] { desktop.captureWindowAreaInto(game, spot, spotCapture); });
  Image spotPicture;
  measure("a spot's picture read and its patch compared", [&] {
    spotPicture.loadBmp(spotCapture);
    patchShows(spotPicture, {roundPatch1.x, roundPatch1.y}, roundPatch1);
  });

  // F4's own steps, as toggleClicking takes them.
  Board board;
  Image captured;
  std::atomic<WindowHandle> gameWindow{game};
  CaptureContext context{desktop, board, captured, gameWindow};
  measure("picture of the game window into the last one's storage",
          [&] { takeWindowPicture(desktop, game, captured); });
  measure("one classification of the game's board, as F4 makes it", [&] {
    board.resetTileTypes();
    board.setBlankFingerprint({});
    classifyBoard(context);
  });
  measure("window stack and monitors asked (GameView::of)", [&] { GameView::of(desktop, game); });
  const GameView view = GameView::of(desktop, game);
  measure("cells checked against them (unseenCells)", [&] { unseenCells(view); });
  measure("check of which cells show the game", [&] { unseenCells(GameView::of(desktop, game)); });
  measure("start time of the game's process", [&] { desktop.processStartTime(sim.processId()); });
  // What a click tick asks before its press, beside the floor of F4's path.
  const Rect gameRect = *desktop.windowRect(game);
  const Point firstPoint = clickPointOf(gameRect, {1, 1});
  const Point secondPoint = clickPointOf(gameRect, {2, 1});
  ASSERT_EQ(clickReach(desktop, game, {firstPoint, secondPoint}), GameReach::onGame);
  measure("a click's reach of a pair's two points (clickReach)", [&] {
    clickReach(desktop, game, {firstPoint, secondPoint});
  });
  // The X server shows what the game painted a little later.
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (lookForRound(desktop, gameWindow).answer == ScreenAnswer::shown) {
      break;
    }
    Sleep(50);
  }
  ASSERT_EQ(lookForRound(desktop, gameWindow), ScreenLook{ScreenAnswer::shown});
  measure("a look for the round: pictures of its two spots, the windows above twice",
          [&] { lookForRound(desktop, gameWindow); });
  measure("a round's end confirmed: a picture from the top edge through both spots",
          [&] { confirmRoundGone(desktop, gameWindow); });

  measure("hand-over to the window's thread (a title read)", [&] { panel.title(); });
  measure("title written again with the text it holds",
          [&] { panel.setTitle(texts::kTitleNoRound); });
  measure("period label written again with the text it holds",
          [&] { panel.setText(Control::periodLabel, "0"); });
  bool other = false;
  measure("status bar's text changed", [&] {
    other = !other;
    panel.runOnWindowThread(
        [&] { widgets.setStatusText(other ? texts::kStatusGameCovered : texts::kStatusContact); });
  });
  measure("status bar's tooltip changed", [&] {
    other = !other;
    panel.runOnWindowThread(
        [&] { widgets.setStatusTip(other ? texts::kTipGameCovered : texts::kTipContact); });
  });
  measure("a warning set again as it stands",
          [&] { panel.setWarning(StatusWarning::gameElevated, ""); });
  DeleteFileA(boardFile.c_str());
}

}  // namespace
}  // namespace pairlink::e2e
