#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/panel_handlers.h"
#include "app/shared.h"
#include "app/startup.h"
#include "sim/sim_desktop.h"
#include "sim/sim_panel.h"

namespace pairlink::testing {

// The panel on the simulated desktop, up as start-up leaves it (watchdog
// ticking, F4 registered) but without the notice, beside a game window.
struct PanelRig {
  static constexpr Rect kGameRect{340, 60, 1140, 660};

  SimDesktop desktop;
  AppState state;
  SimPanel widgets{desktop};
  PanelHandlers handlers{desktop, state, widgets};
  ControlPanel& panel = handlers.panel();
  WindowHandle game = 0;

  PanelRig();

  // Paints the board into the game window under its caption: rows of up to
  // 19 characters, '.' an empty cell (left black), any other character a
  // picture of its own; the round's spots show a round in progress.
  void showBoard(std::string_view rows);
  // The same without the round's spots: a screen between rounds.
  void showScreenOutsideRounds(std::string_view rows);
  // Runs what falls due up to `time`, as the window's message loop does.
  void runUntil(SimTime time);
  void runFor(SimTime duration) { runUntil(desktop.clock().now() + duration); }
  // The user presses F4: a key-down injected into the input stream.
  void pressF4();
  // Another program held F4 when start-up tried to register it.
  void takeF4Elsewhere();
};

// The screen point where the pair step clicks a cell of a window at `rect`.
Point cellClickPoint(const Rect& rect, CellPos cell);

// A small window of another program over a cell's click point in the rig's
// game window.
WindowHandle coverCell(PanelRig& rig, CellPos cell);

// The left button presses from `from` on, each as the cell of the rig's game
// window that it pressed.
std::vector<CellPos> pressedCells(const PanelRig& rig, SimTime from);

}  // namespace pairlink::testing
