#include "app/startup.h"

#include "app/panel_handlers.h"
#include "input/input.h"
#include "texts.h"

namespace pairlink {

namespace {

constexpr std::uint32_t kNoticeTimeoutMs = 2000;

// How long a second start looks for the running program's panel: that
// program may be between claiming the name and opening its panel, or between
// closing its panel and ending, for a moment.
constexpr std::uint32_t kPanelSearchMs = 3000;
constexpr std::uint32_t kPanelSearchStepMs = 100;

constexpr std::uint32_t kIconWarning = 0x30;

}  // namespace

std::int32_t showTimedNotice(Desktop& desktop, std::string_view text, std::uint32_t style,
                             std::string_view caption, WindowHandle owner,
                             std::uint32_t timeoutMs) {
  if (caption.empty()) caption = texts::kDefaultNoticeCaption;
  return desktop.messageBox(owner, text, caption, style, timeoutMs) - 1;
}

std::int32_t HotkeyRegistrar::registerHotkey(Desktop& desktop, WindowHandle window,
                                             std::uint32_t modifiers, std::uint32_t virtualKey) {
  const std::int32_t id = nextId_++;
  return desktop.registerHotkey(window, id, modifiers, virtualKey) ? id : 0;
}

void onWindowCreated(Desktop& desktop, AppState& state, ControlPanel& panel,
                     HotkeyRegistrar& hotkeys) {
  showTimedNotice(desktop, texts::kNoticeText, 0, texts::kNoticeCaption, 0, kNoticeTimeoutMs);
  const std::int32_t hotkeyId = hotkeys.registerHotkey(desktop, panel.window(), 0, kVirtualKeyF4);
  state.hotkeyId = hotkeyId;
  if (hotkeyId == 0) panel.setWarning(StatusWarning::hotkeyTaken, texts::kStatusHotkeyTaken);
}

bool handOverToRunningProgram(Desktop& desktop) {
  for (std::uint32_t waited = 0;; waited += kPanelSearchStepMs) {
    // When the system cannot say, a panel of our own is better than none;
    // a program that has ended meanwhile leaves the name to this start.
    if (desktop.claimName(kSessionName) != false) return false;
    const WindowHandle panel = desktop.findWindowByClass(kPanelClassName);
    if (panel != 0) {
      if (desktop.isMinimized(panel)) desktop.restoreWindow(panel);
      desktop.bringToFront(panel);
      return true;
    }
    if (waited >= kPanelSearchMs) break;
    // Nothing of this start has a window yet: there is nothing to dispatch.
    desktop.sleep(kPanelSearchStepMs);
  }
  // The user started the tool and sees nothing else: the notice stays until
  // read, since what it advises takes a moment.
  showTimedNotice(desktop, texts::kNoticeNoPanel, kIconWarning);
  return true;
}

int runProgram(Desktop& desktop, PanelWidgets& widgets) {
  if (handOverToRunningProgram(desktop)) return 0;
  AppState state;
  PanelHandlers handlers(desktop, state, widgets);
  HotkeyRegistrar hotkeys;
  widgets.open(handlers);
  handlers.panel().setTimerPeriod(PanelTimer::watchdog, PanelHandlers::kWatchdogPeriodMs);
  onWindowCreated(desktop, state, handlers.panel(), hotkeys);
  widgets.runMessageLoop();
  return 0;
}

}  // namespace pairlink
