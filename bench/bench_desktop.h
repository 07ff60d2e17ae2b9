#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/sim_desktop.h"
#include "sim/sim_panel.h"

namespace pairlink::bench {

// The operations that cost on a real desktop, counted as the program makes
// them.
struct DesktopCounts {
  std::int64_t snapshots = 0;
  std::int64_t startTimes = 0;
  // Of a whole window, and of a few pixels of one.
  std::int64_t captures = 0;
  std::int64_t areaCaptures = 0;
  // Walks of the window stack above the game.
  std::int64_t stackWalks = 0;
  std::int64_t elevationQueries = 0;
  std::int64_t windowLookups = 0;
  // The monitors' rectangles, or whether a point lies on one.
  std::int64_t monitorQueries = 0;
  // The questions about one window: is it one, its rectangle, is it
  // minimized, its process. Under Wine each is a request to the server or more.
  std::int64_t windowQueries = 0;

  DesktopCounts& operator+=(const DesktopCounts& more) {
    snapshots += more.snapshots;
    startTimes += more.startTimes;
    captures += more.captures;
    areaCaptures += more.areaCaptures;
    stackWalks += more.stackWalks;
    elevationQueries += more.elevationQueries;
    windowLookups += more.windowLookups;
    monitorQueries += more.monitorQueries;
    windowQueries += more.windowQueries;
    return *this;
  }
};

// The simulated desktop, counting. Once frozen, a window's capture copies the
// bytes it gave then into the caller's buffer, as the system's capture fills it
// anew every time, without composing the simulated screen anew.
class BenchDesktop : public SimDesktop {
 public:
  void freezeCaptures() { frozen_ = true; }

  std::optional<std::vector<ProcessEntry>> processSnapshot() override {
    ++counts.snapshots;
    return SimDesktop::processSnapshot();
  }
  std::optional<std::uint64_t> processStartTime(std::uint32_t processId) override {
    ++counts.startTimes;
    return SimDesktop::processStartTime(processId);
  }
  // A few pixels: taken from the window's picture each time.
  void captureWindowAreaInto(WindowHandle window, const Rect& area,
                             std::vector<std::uint8_t>& bmp) override {
    ++counts.areaCaptures;
    SimDesktop::captureWindowAreaInto(window, area, bmp);
  }
  std::optional<std::vector<Rect>> windowsAbove(WindowHandle window) override {
    ++counts.stackWalks;
    return SimDesktop::windowsAbove(window);
  }
  void captureWindowInto(WindowHandle window, std::vector<std::uint8_t>& bmp) override {
    ++counts.captures;
    if (!frozen_) return SimDesktop::captureWindowInto(window, bmp);
    auto [held, fresh] = pictures_.try_emplace(window);
    if (fresh) SimDesktop::captureWindowInto(window, held->second);
    bmp = held->second;
  }
  std::optional<bool> isProcessElevated(std::int32_t processId) override {
    ++counts.elevationQueries;
    return SimDesktop::isProcessElevated(processId);
  }
  WindowHandle findWindowByTitle(std::string_view title) override {
    ++counts.windowLookups;
    return SimDesktop::findWindowByTitle(title);
  }
  std::vector<Rect> monitorRects() override {
    ++counts.monitorQueries;
    return SimDesktop::monitorRects();
  }
  bool isOnMonitor(Point screen) override {
    ++counts.monitorQueries;
    return SimDesktop::isOnMonitor(screen);
  }
  bool isWindow(WindowHandle window) override {
    ++counts.windowQueries;
    return SimDesktop::isWindow(window);
  }
  std::optional<Rect> windowRect(WindowHandle window) override {
    ++counts.windowQueries;
    return SimDesktop::windowRect(window);
  }
  bool isMinimized(WindowHandle window) override {
    ++counts.windowQueries;
    return SimDesktop::isMinimized(window);
  }
  std::uint32_t windowProcessId(WindowHandle window) override {
    ++counts.windowQueries;
    return SimDesktop::windowProcessId(window);
  }

  DesktopCounts counts;

 private:
  bool frozen_ = false;
  std::map<WindowHandle, std::vector<std::uint8_t>> pictures_;
};

// The game's window beside the panel, clear of it, showing a full board of 40
// kinds, and the game's process.
WindowHandle openBenchGame(BenchDesktop& desktop);

// What reaches the panel's widgets, counted.
struct PanelCounts {
  // Accesses handed from another thread to the window's: on Windows each is
  // a message sent across threads and waited for.
  std::int64_t roundTrips = 0;
  std::int64_t titleWrites = 0;
  std::int64_t textWrites = 0;
  std::int64_t statusTexts = 0;
  std::int64_t statusTips = 0;
  // Texts read back from a control.
  std::int64_t textReads = 0;

  PanelCounts& operator+=(const PanelCounts& more) {
    roundTrips += more.roundTrips;
    titleWrites += more.titleWrites;
    textWrites += more.textWrites;
    statusTexts += more.statusTexts;
    statusTips += more.statusTips;
    textReads += more.textReads;
    return *this;
  }
};

class BenchPanel : public SimPanel {
 public:
  explicit BenchPanel(BenchDesktop& desktop) : SimPanel(desktop), desktop_(desktop) {}

  // An access made within one already handed over runs on the window's
  // thread there: only the outermost one is a round trip.
  void onWindowThread(const std::function<void()>& access) override {
    if (!desktop_.onWindowThread() && handingOver_ == 0) ++counts.roundTrips;
    ++handingOver_;
    SimPanel::onWindowThread(access);
    --handingOver_;
  }
  void setTitle(std::string_view title) override {
    ++counts.titleWrites;
    SimPanel::setTitle(title);
  }
  std::string text(Control control) override {
    ++counts.textReads;
    return SimPanel::text(control);
  }
  void setText(Control control, std::string_view text) override {
    ++counts.textWrites;
    SimPanel::setText(control, text);
  }
  void setStatusText(std::string_view text) override {
    ++counts.statusTexts;
    SimPanel::setStatusText(text);
  }
  void setStatusTip(std::string_view text) override {
    ++counts.statusTips;
    SimPanel::setStatusTip(text);
  }

  PanelCounts counts;

 private:
  BenchDesktop& desktop_;
  int handingOver_ = 0;
};

}  // namespace pairlink::bench
