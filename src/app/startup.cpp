#include "app/startup.h"

#include "app/panel_handlers.h"
#include "input/input.h"
#include "texts.h"

namespace pairlink {

namespace {

constexpr std::uint32_t kNoticeTimeoutMs = 2000;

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

int runProgram(Desktop& desktop, PanelWidgets& widgets) {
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
