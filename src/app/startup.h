#pragma once

#include <cstdint>
#include <string_view>

#include "app/control_panel.h"
#include "app/panel_widgets.h"
#include "app/shared.h"
#include "platform/desktop.h"

namespace pairlink {

// How a second start in the user's session finds the program that runs
// already: the name that program holds, and its panel's window class, which
// tools outside the program look for too.
inline constexpr std::string_view kSessionName = "Local\\PairlinkPanel";
inline constexpr const char* kPanelClassName = "PairlinkPanel";

// Shows a message box, closed after `timeoutMs` when that is above 0, and
// returns its result minus 1 (0 for OK). The caption is "信息" when none is given.
std::int32_t showTimedNotice(Desktop& desktop, std::string_view text, std::uint32_t style = 0,
                             std::string_view caption = {}, WindowHandle owner = 0,
                             std::uint32_t timeoutMs = 0);

// Hands out hotkey ids: 33001 for the first registration, the next number for
// each further one.
class HotkeyRegistrar {
 public:
  static constexpr std::int32_t kFirstId = 33001;

  // Registers the key as a system-wide hotkey of `window`; its id, or 0 when
  // the system refuses it.
  std::int32_t registerHotkey(Desktop& desktop, WindowHandle window, std::uint32_t modifiers,
                              std::uint32_t virtualKey);

 private:
  std::int32_t nextId_ = kFirstId;
};

// The panel is up: the notice, then F4. A refused F4 is said in the status
// bar, since nothing else would tell the user why F4 does nothing.
void onWindowCreated(Desktop& desktop, AppState& state, ControlPanel& panel,
                     HotkeyRegistrar& hotkeys);

// One program per user session: when another start holds the session's name,
// brings its panel to the front, restored if minimized, and answers true.
// That panel is looked for during 3 s; without one by then, a notice says so
// and stays until the user closes it. Answers false once the name is this
// start's own.
bool handOverToRunningProgram(Desktop& desktop);

// The program on the window's thread: the shared state, the panel with its
// watchdog ticking, the notice, F4 and the message loop until the panel is
// closed. Returns 0, at once when another start runs in the session.
int runProgram(Desktop& desktop, PanelWidgets& widgets);

}  // namespace pairlink
