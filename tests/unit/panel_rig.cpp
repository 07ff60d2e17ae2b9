/*
 * Sets up the simulated panel and game window that the tests share, and turns boards written as
 * text into the picture the handlers capture. The tests act through the rig and then read its
 * desktop, state and widgets. Cell positions count from 1, and both the expected and the observed
 * clicks go through cellClickPoint().
 */
#include "panel_rig.h"

#include "board_fixture.h"
#include "game_screen.h"
#include "input/input.h"

namespace pairlink::testing {

namespace {

constexpr std::int32_t kCaptionHeight = 23;
constexpr std::uint32_t kCaptionColour = 0xD1B499;
// Another program's.
constexpr std::uint32_t kCoverProcess = 77;

}  // namespace

// The panel's window has to be open before F4 is registered, since the hotkey belongs to it.
PanelRig::PanelRig() {
  game = openGameWindow(desktop, kGameRect);
  widgets.open(handlers);
  panel.setTimerPeriod(PanelTimer::watchdog, PanelHandlers::kWatchdogPeriodMs);
  HotkeyRegistrar hotkeys;
  state.hotkeyId = hotkeys.registerHotkey(desktop, widgets.window(), 0, kVirtualKeyF4);
}

void PanelRig::showScreenOutsideRounds(std::string_view rows) {
  SimPicture& picture = desktop.window(game).picture;
  // Replaces the whole picture, so no tile of an earlier board remains.
  picture = SimPicture(kGameRect.right - kGameRect.left, kGameRect.bottom - kGameRect.top);
  // The caption, as every picture of a real window has one: even a cleared
  // board is no picture of one colour.
  for (std::int32_t y = 4; y < kCaptionHeight; ++y) {
    for (std::int32_t x = 4; x < picture.width() - 4; ++x) picture.set(x, y, kCaptionColour);
  }
  const Board board = boardFromPicture(rows);
  for (std::int32_t index = 1; index <= 209; ++index) {
    const CellPos pos = Board::positionOf(index);
    if (!board.isEmpty(pos)) paintTile(picture, pos, static_cast<std::uint32_t>(board.type(pos)));
  }
}

void PanelRig::showBoard(std::string_view rows) {
  // This has to come first: it replaces the picture, and would wipe out patches painted earlier.
  showScreenOutsideRounds(rows);
  SimPicture& picture = desktop.window(game).picture;
  paintPatch(picture, roundPatch1);
  paintPatch(picture, roundPatch2);
}

void PanelRig::runUntil(SimTime time) { desktop.runMessages(time); }

void PanelRig::pressF4() { pressKey(desktop, 0, kVirtualKeyF4); }

void PanelRig::takeF4Elsewhere() {
  // Needs the id that is cleared below, and frees F4 before the other program takes it.
  desktop.unregisterHotkey(widgets.window(), state.hotkeyId);
  desktop.holdHotkeyElsewhere(kVirtualKeyF4);
  state.hotkeyId = 0;
}

// Columns are 31 pixels apart and rows 34, so in a window at (340, 60) cell {2, 2} gives (400,
// 291).
Point cellClickPoint(const Rect& rect, CellPos cell) {
  return {rect.left + 31 * cell.column - 2, rect.top + 34 * cell.row + 163};
}

// Keeps the order of the presses and any repeats. A press that hits no cell's exact click point in
// kGameRect is left out.
std::vector<CellPos> pressedCells(const PanelRig& rig, SimTime from) {
  std::vector<CellPos> cells;
  for (const SimEvent& event : rig.desktop.events()) {
    const auto* mouse = std::get_if<SimMouseEvent>(&event.action);
    if (event.time < from || !mouse || mouse->flags != kMouseLeftDown) continue;
    for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
      const Point point = cellClickPoint(PanelRig::kGameRect, Board::positionOf(index));
      if (point.x == mouse->dx && point.y == mouse->dy) cells.push_back(Board::positionOf(index));
    }
  }
  return cells;
}

WindowHandle coverCell(PanelRig& rig, CellPos cell) {
  const Point at = cellClickPoint(PanelRig::kGameRect, cell);
  const WindowHandle cover =
      rig.desktop.openWindow("cover", {at.x - 3, at.y - 3, at.x + 3, at.y + 3});
  rig.desktop.window(cover).processId = kCoverProcess;
  return cover;
}

}  // namespace pairlink::testing
