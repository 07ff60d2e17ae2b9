// How each kind of fault happens in the world, and how it is undone when it
// ends.
#include <algorithm>

#include "app/panel_layout.h"
#include "board/classify.h"
#include "chaos_world.h"
#include "input/input.h"
#include "screen_layout.h"
#include "texts.h"

namespace pairlink::chaos {

namespace {

// Drags and restarts are placed against this size, and a spot counts as on the screen only within
// it.
constexpr std::int32_t kScreenWidth = 1280;
constexpr std::int32_t kScreenHeight = 1024;
// The time between two steps of a drag. A move over 1500 ms takes 30 steps and one over 100 ms
// takes 2.
constexpr SimTime kMoveStep = simMs(50);
// How long a pair's gap waits to be met before the press is dropped.
constexpr SimTime kGapWait = simMs(2000);

// A number in [low, high] from a fault's own draw.
std::int32_t pick(std::uint32_t draw, std::int32_t low, std::int32_t high) {
  // `high` must not lie below `low`: with high = low - 1 the divisor is 0. Both ends can come out,
  // so draw 7 in [2, 4] gives 2 + 7 % 3 = 3.
  return low + static_cast<std::int32_t>(draw % static_cast<std::uint32_t>(high - low + 1));
}

// Mixes a draw so that several numbers can come from one.
std::uint32_t stir(std::uint32_t draw, std::uint32_t salt) {
  // Unsigned arithmetic wraps, so the same draw and salt give the same number in every run and a
  // fault can be replayed. Callers give each number they need its own salt; two uses of one salt
  // on one draw would move together.
  std::uint32_t h = draw * 0x9E3779B1u ^ (salt + 0x7F4A7C15u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  return h ^ (h >> 12);
}

// The right and bottom edges lie just outside the rectangle: 30 by 40 at (10, 20) gives (10,
// 20)-(40, 60).
Rect sized(Point at, std::int32_t width, std::int32_t height) {
  return {at.x, at.y, at.x + width, at.y + height};
}

Point centreOf(const gamesim::PixelRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// `inWindow` counts from the window's outer corner, frame and caption included. Client points need
// the frame's offset added first.
Point onScreen(const Rect& game, Point inWindow) {
  return {game.left + inWindow.x, game.top + inWindow.y};
}

// Over the edge of a run of cells: the cover's edge crosses their pictures
// between their click points and the far side.
Rect edgeCover(const Rect& game, const Fault& fault) {
  // One draw places the whole cover. The side is chosen first, and then the cover's edge falls
  // between the cell's click point and the far side of its picture, so that point stays in the
  // open while part of the picture is hidden.
  const std::uint32_t d = fault.draw[0];
  const std::int32_t row = pick(stir(d, 1), 1, Board::kRows);
  const std::int32_t column = pick(stir(d, 2), 1, Board::kColumns - 1);
  const std::int32_t cells = pick(stir(d, 3), 2, 4);
  const Point cut = tileOrigin({column, row});
  // The click point, in picture coordinates, of the same cell.
  const Point click{31 * column - 2, 34 * row + 163};
  // Stops the run at the last column. With 4 cells drawn and the column one before the last, only
  // 2 cells are left, so the width is 31 * 2 - 5 = 57.
  const std::int32_t width = std::min(31 * cells, 31 * (Board::kColumns - column + 1)) - 5;
  switch (stir(d, 4) % 4) {
    // The top edge starts at least one pixel below the click point, and at least the picture's
    // last row is covered.
    case 0: {
      // From below: the bottom of the pictures hidden.
      const std::int32_t top = pick(stir(d, 5), click.y + 1, cut.y + kTileHeight - 1);
      return sized(onScreen(game, {cut.x, top}), width, pick(stir(d, 6), 4, 30));
    }
    // The cover hangs upwards from `bottom`, which is at most one pixel above the click point. The
    // inner max keeps the range from turning empty, which pick() can't take, should the click
    // point lie close to the picture's top.
    case 1: {
      // From above: their tops.
      const std::int32_t bottom = pick(stir(d, 5), cut.y + 1, std::max(cut.y + 1, click.y - 1));
      const std::int32_t height = pick(stir(d, 6), 4, 30);
      return sized(onScreen(game, {cut.x, bottom - height}), width, height);
    }
    // The run goes down the rows here, not along the columns, so the number of cells sets the
    // height and the width is a few pixels drawn apart.
    case 2: {
      // From the right: a column of pictures' right sides.
      const std::int32_t left = pick(stir(d, 5), click.x + 1, cut.x + kTileWidth - 1);
      return sized(onScreen(game, {left, cut.y}), pick(stir(d, 6), 3, 20), 35 * cells - 5);
    }
    // The cover grows to the left from `right`, which stays short of the click point, so a wider
    // cover reaches further into the column before and never nearer to this cell's click point.
    default: {
      // From the left: their left sides.
      const std::int32_t right = pick(stir(d, 5), cut.x + 1, click.x - 1);
      const std::int32_t width2 = pick(stir(d, 6), 3, 20);
      return sized(onScreen(game, {right - width2, cut.y}), width2, 35 * cells - 5);
    }
  }
}

// Where a fault's cover lies, in screen coordinates.
Rect coverRect(const Rect& game, const Fault& fault) {
  // Game covers are worked out within the window and moved to the screen by onScreen(), so they
  // fall where the game stands when the fault starts. They don't follow it if it is moved
  // afterwards.
  const std::uint32_t d = fault.draw[0];
  const std::int32_t width = game.right - game.left;
  const std::int32_t height = game.bottom - game.top;
  // Client points of the game's reshuffle point and ready button, and the
  // frame's offset.
  const Point reshuffle{652 + 4, 199 + 23};
  const Point ready{647 + 4, 563 + 23};
  // Puts a cover of 6 to 120 pixels a side over the point. The offset runs from 1 to the side less
  // 1, so the point is always strictly inside: with w = 6 the left edge is 1 to 5 pixels left of
  // it and the right edge 5 to 1 pixels right.
  const auto around = [&](Point at) {
    const std::int32_t w = pick(stir(d, 7), 6, 120);
    const std::int32_t h = pick(stir(d, 8), 6, 120);
    return sized(
        onScreen(game, {at.x - pick(stir(d, 9), 1, w - 1), at.y - pick(stir(d, 10), 1, h - 1)}), w,
        h);
  };
  switch (fault.kind) {
    // The cover may hang over the window's edges, or miss the game altogether: at -100 with a
    // width of 40 it ends 60 pixels left of the window.
    case FaultKind::coverGame:
      return sized(
          onScreen(game, {pick(stir(d, 1), -100, width - 20), pick(stir(d, 2), -80, height - 20)}),
          pick(stir(d, 3), 40, 400), pick(stir(d, 4), 30, 300));
    case FaultKind::coverBoard: {
      const gamesim::PixelRect board = gamesim::kBoardArea;
      return sized(onScreen(game, {board.x + pick(stir(d, 1), 0, board.width - 10),
                                   board.y + pick(stir(d, 2), 0, board.height - 10)}),
                   pick(stir(d, 3), 8, 150), pick(stir(d, 4), 8, 150));
    }
    case FaultKind::coverCellEdges:
      return edgeCover(game, fault);
    case FaultKind::coverReshuffle:
      return around(reshuffle);
    case FaultKind::coverReady:
      return around(ready);
    // Covers of the panel are in screen coordinates from the start, so the game's place plays no
    // part.
    default: {
      const Rect panel = kPanelRect;
      return sized(
          {panel.left + pick(stir(d, 1), -60, 200), panel.top + pick(stir(d, 2), -60, 180)},
          pick(stir(d, 3), 30, 200), pick(stir(d, 4), 30, 200));
    }
  }
}

// Of eight remainders two give the right button, one the middle and five the left.
std::uint32_t buttonOf(std::uint32_t draw) {
  switch (draw % 8) {
    case 0:
    case 1:
      return kMouseRightDown;
    case 2:
      return kMouseMiddleDown;
    default:
      return kMouseLeftDown;
  }
}

// True when the whole rectangle is on the screen and lies to the right of the panel or below it.
// dragGame() asks this to decide whether the game may stay where it was dropped.
bool clear(const Rect& r) {
  return r.left >= 0 && r.top >= 0 && r.right <= kScreenWidth && r.bottom <= kScreenHeight &&
         (r.left >= kPanelRect.right || r.top >= kPanelRect.bottom);
}

}  // namespace

// A handler that can't act, for want of a free cover or a running game, returns before
// tookEffect(), so the fault leaves no mark. The switch has no default: a new kind without a case
// here would silently do nothing.
void World::startFault(const Fault& fault) {
  switch (fault.kind) {
    case FaultKind::coverGame:
    case FaultKind::coverBoard:
    case FaultKind::coverCellEdges:
    case FaultKind::coverReshuffle:
    case FaultKind::coverReady:
    case FaultKind::coverPanel:
      return showCover(fault);
    case FaultKind::userClickGame:
    case FaultKind::userHoldGame:
      return userButton(fault, true);
    case FaultKind::userClickElsewhere:
    case FaultKind::userHoldElsewhere:
      return userButton(fault, false);
    case FaultKind::userPressInGap:
      return pressInGap(fault);
    case FaultKind::dragGame:
      return dragGame(fault);
    case FaultKind::minimizeGame:
      return minimizeGame(fault);
    case FaultKind::gameRestart:
      return restartGame(fault, false);
    case FaultKind::gameRestartSameId:
      return restartGame(fault, true);
    case FaultKind::captureFails:
      return spoilCaptures(fault, CaptureFault::fails);
    case FaultKind::captureBlank:
      return spoilCaptures(fault, CaptureFault::blank);
    case FaultKind::captureOneColour:
      return spoilCaptures(fault, CaptureFault::oneColour);
    case FaultKind::wineCaptures:
      // Set for the whole run at its start.
      return tookEffect(fault);
    case FaultKind::hotkeyTaken:
      return takeHotkey(fault);
    case FaultKind::userF4:
      // This fault has nothing to undo and no endFault(), so it is entered for recovery here, at
      // the moment of the press. The entry is made even when userF4() finds the key taken.
      tookEffect(fault);
      awaitingRecovery_.emplace_back(fault.kind, rig_.desktop.clock().now());
      return userF4();
    case FaultKind::userAutoRun:
      return clickAutoRun(fault);
    case FaultKind::untickKeepAlive:
      return untickKeepAlive(fault);
    case FaultKind::tickStopWhenCleared:
      return tickStopWhenCleared(fault);
    case FaultKind::typeSpeed:
      return typeSpeed(fault);
  }
}

// Covers come from a fixed set of windows that are used again and again. When all are in use the
// fault is dropped.
void World::showCover(const Fault& fault) {
  const auto free = std::ranges::find(covers_, false, &Cover::inUse);
  if (free == covers_.end()) return;
  SimDesktop& desktop = rig_.desktop;
  Cover& cover = *free;
  const Rect rect = coverRect(gameRect(), fault);
  const std::uint32_t look = fault.draw[1];
  // Mostly a colour of its own; now and then one the game's empty cells or
  // a failed capture show.
  const std::uint32_t colour = look % 4 == 0   ? gamesim::kBackgroundColour
                               : look % 4 == 1 ? 0
                                               : fault.draw[2] & 0xFFFFFF;
  desktop.raiseWindow(cover.window);
  SimDesktop::Window& window = desktop.window(cover.window);
  window.rect = rect;
  window.picture = SimPicture(rect.right - rect.left, rect.bottom - rect.top, colour);
  // Takes a higher bit of `look` than the choice of colour does, so that any colour can come with
  // either kind of window.
  window.topmost = (look >> 8) % 2 == 1;
  window.minimized = false;
  cover.inUse = true;
  tookEffect(fault);
  trace_.add(desktop.clock().now(), "cover ", cover.window, window.topmost ? " (topmost)" : "",
             " at (", rect.left, ", ", rect.top, ")-(", rect.right, ", ", rect.bottom, ")");
  // The window is minimized, not destroyed, so the next fault can use it. The callback keeps a
  // reference into `covers_`, whose elements must therefore stay where they are while a cover is
  // shown.
  endFault(fault, [this, &cover] {
    rig_.desktop.window(cover.window).minimized = true;
    cover.inUse = false;
  });
}

// The release is posted, not waited for, so the run goes on while the button is down. It happens
// wherever the cursor is by then.
void World::userClick(Point screen, std::uint32_t button, SimTime hold) {
  SimDesktop& desktop = rig_.desktop;
  desktop.moveMouse(screen);
  desktop.holdMouseButton(button, true);
  post(desktop.clock().now() + hold,
       [this, button] { rig_.desktop.holdMouseButton(button, false); });
}

// A click and a hold share this code; only the fault passed to endFault() can make them differ. On
// the game, six in ten land on a cell, three anywhere in the window and one on the reshuffle spot
// or the ready button.
void World::userButton(const Fault& fault, bool onGame) {
  const std::uint32_t d = fault.draw[0];
  const Rect game = gameRect();
  Point at;
  if (onGame) {
    const std::uint32_t where = stir(d, 1) % 10;
    if (where < 6) {
      const CellPos cell{pick(stir(d, 2), 1, Board::kColumns), pick(stir(d, 3), 1, Board::kRows)};
      at = onScreen(game, centreOf(gamesim::tileRect(cell)));
    } else if (where < 9) {
      // Starts past the frame's offset of 4 and 23 pixels, so this press doesn't land on the
      // caption and begin a drag.
      at = onScreen(game, {pick(stir(d, 2), 4, game.right - game.left - 5),
                           pick(stir(d, 3), 24, game.bottom - game.top - 5)});
    } else {
      at = onScreen(game,
                    centreOf(stir(d, 2) % 2 ? gamesim::kReshuffleSpot : gamesim::kReadyButton));
    }
  } else {
    switch (stir(d, 1) % 3) {
      case 0:
        at = {kScreenWidth - 1 - pick(stir(d, 2), 0, 40),
              kScreenHeight - 1 - pick(stir(d, 3), 0, 40)};
        break;
      case 1:
        at = {kPanelRect.left + pick(stir(d, 2), 5, 260),
              kPanelRect.top + pick(stir(d, 3), 5, 200)};
        break;
      default: {
        // Aims at the middle of the first cover in use. With none, it takes the screen's top right
        // corner, where the middle is (1275, 5).
        const auto shown = std::ranges::find(covers_, true, &Cover::inUse);
        const Rect r = shown == covers_.end() ? Rect{kScreenWidth - 10, 0, kScreenWidth, 10}
                                              : rig_.desktop.window(shown->window).rect;
        at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
      }
    }
  }
  const std::uint32_t button = buttonOf(fault.draw[1]);
  tookEffect(fault);
  SimDesktop& desktop = rig_.desktop;
  desktop.moveMouse(at);
  desktop.holdMouseButton(button, true);
  endFault(fault, [this, button] { rig_.desktop.holdMouseButton(button, false); });
}

// Presses a button while the tool sleeps between the two clicks of a pair. The hook runs within
// the next sleep, and tookEffect() is called only there, so a gap that never comes leaves no trace
// of the fault.
void World::pressInGap(const Fault& fault) {
  // Shared by the hook and the timeout below, both of which run after this function has returned.
  auto met = std::make_shared<bool>(false);
  rig_.desktop.whileNextSleep([this, fault, met] {
    *met = true;
    SimDesktop& desktop = rig_.desktop;
    // Mostly where the tool just clicked, the pair's first tile.
    if (stir(fault.draw[0], 1) % 4 == 0) {
      desktop.moveMouse({kPanelRect.left + 100, kPanelRect.top + 120});
    }
    const std::uint32_t button = buttonOf(fault.draw[1]);
    tookEffect(fault);
    desktop.holdMouseButton(button, true);
    endFault(fault, [this, button] { rig_.desktop.holdMouseButton(button, false); });
  });
  post(rig_.desktop.clock().now() + kGapWait, [this, met] {
    // An empty hook takes the waiting one away. Once the press has happened this must not be done,
    // as a later fault may have set a hook of its own.
    if (!*met) rig_.desktop.whileNextSleep({});
  });
}

// Only the corner of `to` counts; the window keeps the size it has at the start. `then` is called
// once on every path, at once if no game runs, and callers rely on that to end their fault.
void World::moveGame(Rect to, SimTime over, const std::function<void()>& then) {
  if (!game_) return then();
  SimDesktop& desktop = rig_.desktop;
  const WindowHandle window = game_->window();
  const Rect from = desktop.window(window).rect;
  const std::int64_t steps = std::max<std::int64_t>(1, over / kMoveStep);
  // The caption is pressed and the window follows the cursor until it is let
  // go.
  desktop.moveMouse({from.left + 100, from.top + 10});
  desktop.holdMouseButton(kMouseLeftDown, true);
  desktop.setMoveSizeLoop(true);
  // All steps are posted now, at fixed times. Each holds its own copy of `then`, since the
  // caller's may be gone when the step runs.
  for (std::int64_t step = 1; step <= steps; ++step) {
    post(desktop.clock().now() + step * kMoveStep, [this, window, from, to, step, steps, then] {
      SimDesktop& desk = rig_.desktop;
      const bool last = step == steps;
      // The game may have closed or restarted during the drag. Its new window must not be pulled
      // along, but the steps go on so that the last one can let go of the button.
      if (game_ && game_->window() == window) {
        const auto along = [&](std::int32_t a, std::int32_t b) {
          // Multiplies before dividing, so the last step lands exactly on the target. From 400 to
          // 100 in 10 steps, step 3 gives 400 - 900 / 10 = 310.
          return static_cast<std::int32_t>(a + (b - a) * step / steps);
        };
        const std::int32_t left = along(from.left, to.left);
        const std::int32_t top = along(from.top, to.top);
        desk.window(window).rect = {left, top, left + from.right - from.left,
                                    top + from.bottom - from.top};
        desk.moveMouse({left + 100, top + 10});
      }
      if (!last) return;
      // Done even if the game is gone; otherwise the user's button would stay down and the desktop
      // would stay in its move loop.
      desk.holdMouseButton(kMouseLeftDown, false);
      desk.setMoveSizeLoop(false);
      then();
    });
  }
}

void World::dragGame(const Fault& fault) {
  if (!game_ || rig_.desktop.window(game_->window()).minimized) return;
  const std::uint32_t d = fault.draw[0];
  const Rect from = gameRect();
  const std::int32_t width = from.right - from.left;
  const std::int32_t height = from.bottom - from.top;
  Point to;
  // Three in ten drags end partly off the screen, two in ten under the panel, and half in a place
  // where the game can be played.
  const std::uint32_t where = stir(d, 1) % 10;
  if (where < 3) {
    // Partly off the screen.
    switch (stir(d, 2) % 3) {
      case 0:
        to = {-pick(stir(d, 3), 20, 300), pick(stir(d, 4), 0, kScreenHeight - height)};
        break;
      case 1:
        to = {kScreenWidth - width + pick(stir(d, 3), 20, 300),
              pick(stir(d, 4), 0, kScreenHeight - height)};
        break;
      default:
        to = {pick(stir(d, 3), 0, kScreenWidth - width),
              kScreenHeight - height + pick(stir(d, 4), 20, 300)};
    }
  } else if (where < 5) {
    // Under the panel.
    to = {pick(stir(d, 3), 0, kPanelRect.right - 60), pick(stir(d, 4), 0, kPanelRect.bottom - 60)};
  } else {
    to = {pick(stir(d, 3), kPanelRect.right, kScreenWidth - width),
          pick(stir(d, 4), 0, kScreenHeight - height)};
  }
  const Rect there = sized(to, width, height);
  const Rect back = sized({pick(stir(d, 5), kPanelRect.right, kScreenWidth - width),
                           pick(stir(d, 6), 0, kScreenHeight - height)},
                          width, height);
  // A third of the fault goes to each move, within limits, and the rest to the stay. 900 ms gives
  // 300 for each of the three; 9000 gives moves of 1500 and a stay of 6000; 150 gives moves of 100
  // and no stay.
  const SimTime moving = std::clamp<SimTime>(fault.lasts / 3, simMs(100), simMs(1500));
  tookEffect(fault);
  // The drag runs on its own posted events and reaches endFault() only at its very end, so it
  // marks the world as disturbed itself. `done` takes the count back, once on each path.
  ++holding_;
  view_.clear = false;
  moveGame(there, moving, [this, fault, there, back, moving] {
    const SimTime stay = std::max<SimTime>(0, fault.lasts - 2 * moving);
    post(rig_.desktop.clock().now() + stay, [this, fault, there, back, moving] {
      // Its time has already been spent on the moves and the stay, so the fault is handed on with
      // nothing left to last.
      const Fault rest{fault.kind, 0, 0, fault.draw};
      const auto done = [this, rest] {
        --holding_;
        endFault(rest, {});
      };
      // A game dropped in a playable place stays there. Otherwise the user drags it back, as
      // nothing else would bring it into reach again.
      if (clear(there) || !game_) return done();
      moveGame(back, moving, done);
    });
  });
}

void World::minimizeGame(const Fault& fault) {
  if (!game_) return;
  const WindowHandle window = game_->window();
  rig_.desktop.window(window).minimized = true;
  tookEffect(fault);
  endFault(fault, [this, window] {
    // The game may have been closed or restarted meanwhile, and then this handle no longer names a
    // window.
    if (rig_.desktop.isWindow(window)) rig_.desktop.window(window).minimized = false;
  });
}

// The game closes now and opens again only when the fault ends, so the tool meets a time with no
// game at all. The new window is placed wholly on the screen and to the right of the panel.
void World::restartGame(const Fault& fault, bool sameId) {
  if (!game_) return;
  tookEffect(fault);
  closeGame();
  // Using the old id again means the tool can't tell the new game from the old one by its process
  // id alone.
  const std::uint32_t processId = sameId ? lastProcess_ : lastProcess_ + 1;
  const std::uint32_t d = fault.draw[0];
  const std::int32_t width = gamesim::kDefaultWidth;
  const std::int32_t height = gamesim::kDefaultHeight;
  const Rect at = sized({pick(stir(d, 1), kPanelRect.right, kScreenWidth - width),
                         pick(stir(d, 2), 0, kScreenHeight - height)},
                        width, height);
  endFault(fault, [this, processId, at] { openGame(processId, at); });
}

void World::spoilCaptures(const Fault& fault, CaptureFault how) {
  captures_.set(how);
  view_.picturesSpoilt = true;
  tookEffect(fault);
  endFault(fault, [this, how] {
    // Only one capture fault holds at a time, and a later one replaces it. If failing captures
    // gave way to blank ones, the end of the first must leave the second, and `picturesSpoilt`, as
    // they are.
    if (captures_.fault() != how) return;
    captures_.set(CaptureFault::none);
    view_.picturesSpoilt = false;
  });
}

void World::takeHotkey(const Fault& fault) {
  const SimTime now = rig_.desktop.clock().now();
  // Overlapping faults keep the later end: taken until 15 s, a second fault that would end at 13 s
  // changes nothing. Nothing has to be undone, as userF4() compares the clock with this time.
  hotkeyTakenUntil_ = std::max(hotkeyTakenUntil_, now + fault.lasts);
  tookEffect(fault);
  endFault(fault, {});
}

void World::userF4() {
  SimDesktop& desktop = rig_.desktop;
  if (desktop.clock().now() < hotkeyTakenUntil_) {
    trace_.add(desktop.clock().now(), "the user's F4 goes to the program that took it");
    return;
  }
  trace_.add(desktop.clock().now(), "the user presses F4");
  KeyboardInput key;
  key.virtualKey = kVirtualKeyF4;
  key.scanCode = static_cast<std::uint16_t>(desktop.scanCodeOf(kVirtualKeyF4));
  key.time = desktop.tickCount();
  // Must come before the key is sent, so that the checker puts it down to the user. The tool
  // itself may send none.
  checker_.userKeyComing();
  desktop.sendKeyboardInput(key);
}

void World::clickAutoRun(const Fault& fault) {
  rig_.widgets.click(Control::autoRunButton);
  tookEffect(fault);
  endFault(fault, [this] {
    // The button toggles, so a blind second click could leave the run in the wrong state if
    // something else stopped it meanwhile. The caption is compared with what the mode wants, and
    // the button clicked only if they differ.
    const bool wantsRunning = story_.setup.mode == Mode::unattended;
    const bool reads = rig_.widgets.text(Control::autoRunButton) == texts::kAutoRunStop;
    if (reads != wantsRunning) rig_.widgets.click(Control::autoRunButton);
  });
}

void World::untickKeepAlive(const Fault& fault) {
  rig_.widgets.setChecked(Control::keepAliveCheck, false);
  tookEffect(fault);
  endFault(fault, [this] { rig_.widgets.setChecked(Control::keepAliveCheck, true); });
}

void World::tickStopWhenCleared(const Fault& fault) {
  rig_.widgets.setChecked(Control::stopWhenClearedCheck, true);
  tookEffect(fault);
  endFault(fault, [this] {
    // Unticked before the run is started again, so that the new run doesn't begin with the box
    // still ticked.
    rig_.widgets.setChecked(Control::stopWhenClearedCheck, false);
    // The supervisor may have ended after a round meanwhile.
    if (story_.setup.mode == Mode::unattended &&
        rig_.widgets.text(Control::autoRunButton) == texts::kAutoRunStart) {
      rig_.widgets.click(Control::autoRunButton);
    }
  });
}

void World::typeSpeed(const Fault& fault) {
  constexpr std::int32_t kSpeeds[] = {20, 50, 100, 150, 300};
  const std::uint32_t d = fault.draw[0];
  const bool instant = d % 10 == 0;
  const std::int32_t speed = kSpeeds[stir(d, 1) % std::size(kSpeeds)];
  // The choice is made before the typing, as it may happen later: one in ten clicks the instant
  // button, the others replace the number in the box.
  const auto typeIt = [this, instant, speed] {
    if (instant) return rig_.widgets.click(Control::instantButton);
    rig_.widgets.clearMilliseconds();
    rig_.widgets.type(std::to_string(speed));
  };
  tookEffect(fault);
  // The speed can be typed only while clicking is off: F4 first, as the
  // panel's hint says.
  if (rig_.widgets.isEnabled(Control::millisecondsEdit)) {
    typeIt();
  } else {
    userF4();
    // Gives the panel 100 ms to act on the key and open the box for typing.
    post(rig_.desktop.clock().now() + simMs(100), typeIt);
  }
  // Ends after a fixed 300 ms instead of the fault's own length, which leaves room for the typing
  // that may come 100 ms from now.
  endFault(Fault{fault.kind, 0, simMs(300), fault.draw}, {});
}

}  // namespace pairlink::chaos
