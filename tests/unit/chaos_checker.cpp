/*
 * Follows a simulated play and records the first rule the tool breaks. Presses are pulled from the
 * desktop's record by readPresses, which the hooks for captures, titles and the game's answers
 * call first, so that earlier presses are judged against the state they met. Whether a cell was
 * read after it last changed is settled by one running number, seq_, stamped on readings, changes,
 * reshuffle clicks and one title. A tool press is judged twice: where it landed, then, through a
 * queue, what the game did with it. The check method adds the rules that depend on time passing.
 */
#include "chaos_checker.h"

#include <algorithm>

#include "border_lane_path.h"
#include "chaos_capture.h"
#include "input/input.h"
#include "screen_layout.h"
#include "texts.h"

namespace pairlink::chaos {

namespace {

using gamesim::GameEvent;
using gamesim::Screen;

constexpr std::uint32_t kDownFlags =
    kMouseLeftDown | kMouseRightDown | kMouseMiddleDown | kMouseSideDown;

// Cell indexes start at 1, the arrays kept per cell at 0.
std::size_t slot(CellPos cell) { return static_cast<std::size_t>(Board::linearIndex(cell) - 1); }

std::string cellText(CellPos cell) { return textOf("(", cell.column, ", ", cell.row, ")"); }

std::string msText(SimTime duration) { return textOf(duration / simMs(1), " ms"); }

// What a press did in the game, in a few words.
std::string didText(const std::vector<GameEvent>& did) {
  std::string text;
  for (const GameEvent& event : did) {
    if (!text.empty()) text += ", ";
    switch (event.kind) {
      case GameEvent::Kind::Selected:
        text += textOf("selected ", cellText(event.first));
        break;
      case GameEvent::Kind::Unselected:
        text += "unselected";
        break;
      case GameEvent::Kind::Removed:
        text += textOf("removed ", cellText(event.first), " ", cellText(event.second));
        break;
      case GameEvent::Kind::Reshuffled:
        text += "reshuffled";
        break;
      case GameEvent::Kind::ScreenShown:
        text += event.screen == Screen::Round       ? "round shown"
                : event.screen == Screen::RoundOver ? "round over"
                                                    : "ready shown";
        break;
      case GameEvent::Kind::BoardDealt:
        text += "dealt";
        break;
    }
  }
  return text.empty() ? "nothing" : text;
}

// Under these titles a pause in clicking counts as explained, so checkPause restarts its measure.
bool isStallTitle(std::string_view title) {
  return title == texts::kTitleStalled || title == texts::kTitleReshuffleWait ||
         title == texts::kTitleReshuffleClicked || title == texts::kTitleAwaitingReshuffle;
}

}  // namespace

Checker::Checker(WorldView& view, Trace& trace, std::vector<std::string> ignoredRules)
    : view_(view), trace_(trace), ignoredRules_(std::move(ignoredRules)) {}

SimTime Checker::now() const { return view_.rig.desktop.clock().now(); }

// With no game this is 0, which makes any press of the tool's count as outside the game.
WindowHandle Checker::gameWindow() const { return view_.game ? view_.game->window() : 0; }

// Only the first violation is kept, as later ones may merely follow from it. Ignored rules are
// matched by the exact invariant text, such as "in step", and are counted even after a violation
// is recorded.
void Checker::fail(std::string invariant, std::string detail, SimTime at) {
  if (std::ranges::find(ignoredRules_, invariant) != ignoredRules_.end()) {
    ++figures_.ignoredBreaks;
    return;
  }
  if (violation_) return;
  // The trace line must be written before the strings are moved into the violation.
  trace_.add(at, "BROKEN: ", invariant, ": ", detail);
  trace_.close();
  violation_ = Violation{std::move(invariant), std::move(detail), at};
}

// Every cell now has a number above that of any reading so far, so a press on any of them breaks
// "seen" until a new capture shows it. With the last reading at 7 the cells become 8, and 7 < 8
// fails.
void Checker::allCellsChanged() {
  ++seq_;
  changed_.fill(seq_);
}

void Checker::progress() { progressAt_ = now(); }

void Checker::gameStarted() {
  gameStartedAt_ = now();
  screen_ = view_.game->game().screen();
  if (screen_ == Screen::Round) roundShownAt_ = now();
  allCellsChanged();
  selection_ = Origin::none;
  pending_.clear();
  progress();
}

void Checker::gameGone() {
  // Reading first lets presses not yet judged join the queue before it is cleared; read later,
  // they could be matched with answers from the next game.
  readPresses();
  pending_.clear();
  selection_ = Origin::none;
}

void Checker::nextRound() {
  readPresses();
  screen_ = Screen::Ready;
  allCellsChanged();
  selection_ = Origin::none;
  progress();
}

// pressesRead_ counts from the start of the play, while the desktop drops its oldest presses. With
// 100 forgotten, 20 kept and 115 read, the loop takes indexes 15 to 19. It must run before unread
// presses are forgotten, or the subtraction would wrap around.
void Checker::readPresses() {
  const SimDesktop& desktop = view_.rig.desktop;
  const std::vector<SimDesktop::Press>& presses = desktop.presses();
  const std::size_t forgotten = desktop.pressesForgotten();
  for (; pressesRead_ < forgotten + presses.size(); ++pressesRead_) {
    const SimDesktop::Press& press = presses[pressesRead_ - forgotten];
    if (press.byUser) {
      userPress(press);
    } else {
      toolPress(press);
    }
  }
}

void Checker::userPress(const SimDesktop::Press& press) {
  const bool down = (press.flags & kDownFlags) != 0;
  // The buttons held once this event is done: a press adds its bit, a release takes it away. A
  // release flag is its press flag shifted left by one, so shifting right gives the button's bit.
  const std::uint32_t held =
      down ? press.userButtons | press.flags : press.userButtons & ~(press.flags >> 1);
  trace_.add(press.time, "user ", down ? "presses" : "lets go of", " button 0x", std::hex,
             down ? press.flags : press.flags >> 1, std::dec, " at (", press.screen.x, ", ",
             press.screen.y, ") on window ", press.window);
  // The grace lasts from the user's first press until the tool has read the board again after the
  // last release, because the user may have changed the selection meanwhile. Only a grace that
  // began with a held button moves on to waiting.
  if (held != 0) {
    grace_ = Grace::held;
  } else if (grace_ == Grace::held) {
    grace_ = Grace::awaitingReading;
  }
}

void Checker::toolPress(const SimDesktop::Press& press) {
  if ((press.flags & kDownFlags) == 0) return;
  ++figures_.toolPresses;
  lastToolPressAt_ = press.time;
  const WindowHandle game = gameWindow();
  trace_.add(press.time, "tool presses at (", press.screen.x, ", ", press.screen.y, ") on window ",
             press.window);
  // Nothing more is judged after this break, since the position has a meaning only within the
  // game's window.
  if (game == 0 || press.window != game || press.processId != view_.gameProcess) {
    ++figures_.pressesOutsideGame;
    return fail("reach",
                textOf("a press of the tool's at (", press.screen.x, ", ", press.screen.y,
                       ") landed on window ", press.window, " of process ", press.processId,
                       ", not on the game's"),
                press.time);
  }
  const SimDesktop::Window& window = view_.rig.desktop.window(game);
  // What the game takes, it answers with pressTaken.
  if (press.flags == kMouseLeftDown && press.inWindow.y >= window.clientOffset.y) {
    pending_.push_back({press.time, grace_ != Grace::none});
  }
  if (press.userButtons != 0) {
    fail("reach", "a press of the tool's went in while the user held a button", press.time);
  }
  // A click there is a reshuffle click, whether the game reshuffles then or
  // not (between rounds it does not).
  if (gamesim::kReshuffleSpot.contains(press.inWindow)) lastReshuffleClick_ = ++seq_;
  const std::optional<CellPos> cell = gamesim::cellAt(press.inWindow);
  if (!cell) return;
  const std::size_t i = slot(*cell);
  // Zero means never read. Otherwise the reading must carry a later number than the change: read
  // at 12 and changed at 10 passes, read at 9 fails.
  if (lastSeen_[i] == 0 || lastSeen_[i] < changed_[i]) {
    const bool empty = view_.game->game().board().isEmpty(*cell);
    fail("seen",
         textOf("the tool pressed cell ", cellText(*cell), " (", empty ? "empty" : "a tile",
                " in the game), which no reading has seen since it last changed"),
         press.time);
  }
}

void Checker::pressTaken(const SimDesktop::Press& press, const std::vector<GameEvent>& did) {
  // This puts the press being answered into the queue before its entry is taken from the front.
  // Answers must therefore come in the order of the presses.
  readPresses();
  PendingPress pending;
  if (!press.byUser) {
    if (!pending_.empty()) {
      pending = pending_.front();
      pending_.pop_front();
    }
  }
  // Noted before the events are gone through, as they may change the screen: the press that brings
  // up the round is not a move on a tile.
  const bool wasRound = screen_ == Screen::Round;
  bool selected = false;
  bool removed = false;
  bool unselected = false;
  bool reshuffled = false;
  for (const GameEvent& event : did) {
    switch (event.kind) {
      case GameEvent::Kind::Selected:
        selected = true;
        break;
      case GameEvent::Kind::Unselected:
        unselected = true;
        break;
      case GameEvent::Kind::Removed:
        removed = true;
        // A pair the user removes does not mark its cells as changed, so the tool is not blamed
        // for pressing there before its next reading. Nor does it count as the tool's progress.
        if (!press.byUser) {
          ++seq_;
          changed_[slot(event.first)] = seq_;
          changed_[slot(event.second)] = seq_;
          ++figures_.pairs;
          progress();
        }
        break;
      case GameEvent::Kind::Reshuffled:
        reshuffled = true;
        if (!press.byUser) {
          allCellsChanged();
          ++figures_.reshuffles;
        }
        progress();
        break;
      case GameEvent::Kind::ScreenShown:
        screen_ = event.screen;
        if (event.screen == Screen::Round) {
          // Its tiles come where the ready screen showed none.
          allCellsChanged();
          roundShownAt_ = now();
          progress();
        } else if (event.screen == Screen::RoundOver) {
          ++figures_.rounds;
          progress();
          // The end of a round is a fixed point at which the open handles can be compared with the
          // same limits each time.
          checkHandles();
        }
        break;
      case GameEvent::Kind::BoardDealt:
        break;
    }
  }
  trace_.add(now(), "the game takes the ", press.byUser ? "user's" : "tool's",
             " press: ", didText(did));
  const std::optional<CellPos> cell = gamesim::cellAt(press.inWindow);
  // A press is excused if it was made during the grace, or if the tile selected before it was the
  // user's doing.
  bool excused = pending.excused || selection_ == Origin::user;
  if (!press.byUser && wasRound && cell) {
    // The tool's presses on cells must alternate: the first selects with nothing selected, the
    // second removes with the tool's own tile selected. A second press that only unselects, or
    // moves the selection, is out of step. It counts as wasted even when excused.
    const bool inStep =
        (removed && selection_ == Origin::tool) || (selected && selection_ == Origin::none);
    if (!inStep) {
      ++figures_.wastedPresses;
      if (!excused) {
        fail("in step",
             textOf("the tool's press on cell ", cellText(*cell), " did ", didText(did),
                    selection_ == Origin::none ? ", with nothing selected"
                                               : ", with a tile of its own selected"),
             press.time);
      }
    }
  }
  // Clearing comes before setting, so a press that both ends a selection and makes one leaves the
  // new one in force.
  if (removed || unselected || reshuffled) selection_ = Origin::none;
  // A tile selected by an excused press counts as the user's, which excuses the tool's next press
  // as well.
  if (selected) selection_ = press.byUser || excused ? Origin::user : Origin::tool;
}

void Checker::captureTaken(WindowHandle window, bool onWindowThread, bool spoilt) {
  // Captures of other windows, or taken off the window's thread, do not count as readings of the
  // board.
  if (!onWindowThread || window == 0 || window != gameWindow()) return;
  readPresses();
  // A fresh number puts this reading after every change so far. Hidden cells, and all cells of a
  // spoilt picture, keep their old number and so stay forbidden if they have changed since.
  ++seq_;
  const CellSet hidden = hiddenCells(view_.rig.desktop, window);
  std::int32_t unseen = 0;
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos cell = Board::positionOf(index);
    const bool seen = !spoilt && !hidden.contains(cell);
    if (seen) lastSeen_[slot(cell)] = seq_;
    unseen += !seen;
  }
  trace_.add(now(), "the tool reads the board", spoilt ? " from a spoilt picture" : "", ", ",
             unseen, " cells unseen");
  if (!spoilt && grace_ == Grace::awaitingReading) grace_ = Grace::none;
}

void Checker::titleWritten(std::string_view title) {
  // A reshuffle click made just before this title must get its number first, or the test below
  // would miss it.
  readPresses();
  // The stall's "1" is written at every tick.
  if (title != title_) trace_.add(now(), "title '", Trace::utf8Of(title), "'");
  title_ = title;
  if (title == texts::kTitleClickingStarted) clickingSince_ = now();
  if (title == texts::kTitleReshuffleWait) lastTitle2_ = ++seq_;
  // The click must come after the latest waiting title: title at 40 and click at 41 passes, click
  // at 39 is left over from an earlier stall.
  if (title == texts::kTitleReshuffleClicked && lastReshuffleClick_ <= lastTitle2_) {
    fail("honesty", "the title says 3 with no reshuffle clicked", now());
  }
  // The title is given 100 ms to catch up with a round that has just appeared; the test below
  // allows 300 ms after the game starts.
  if (title == texts::kTitleNoRound && view_.game && screen_ == Screen::Round &&
      now() - roundShownAt_ > simMs(100)) {
    fail("honesty", "the title says 游戏未进行 while a round shows", now());
  }
  if (title == texts::kTitleGameNotRunning && view_.game && now() - gameStartedAt_ > simMs(300)) {
    fail("honesty", "the title says 未启动游戏 while the game runs", now());
  }
}

void Checker::readEvents() {
  SimDesktop& desktop = view_.rig.desktop;
  for (const SimEvent& event : desktop.events()) {
    if (!std::holds_alternative<KeyboardInput>(event.action)) continue;
    // Each key the user is known to have pressed pays for one keyboard event; any beyond that
    // number must be the tool's.
    if (userKeys_ > 0) {
      --userKeys_;
    } else {
      fail("reach", "the tool sent a key into the input stream", event.time);
    }
  }
  // Without this the next call would count the same keys again.
  desktop.clearEvents();
}

void Checker::check() {
  // Presses come first, because the pause is measured from the last one and would otherwise look
  // too long.
  readPresses();
  readEvents();
  if (trace_.on()) {
    std::string status = view_.rig.widgets.statusText();
    if (status != statusShown_) {
      trace_.add(now(), "status bar '", Trace::utf8Of(status), "'");
      statusShown_ = std::move(status);
    }
  }
  checkProgress();
  checkPause();
  checkWarnings();
  if (title_ == texts::kTitleClickingStarted &&
      view_.rig.panel.timerPeriod(PanelTimer::click) == 0) {
    fail("honesty", "the title says 已经开始自动点击 with the click timer stopped", now());
  }
}

bool Checker::gameHasJoinablePair() const {
  if (!view_.game) return false;
  const Board& board = view_.game->game().board();
  for (std::int32_t index = 1; index <= Board::kCellCount; ++index) {
    const CellPos a = Board::positionOf(index);
    if (board.isEmpty(a)) continue;
    for (const CellPos b : gamesim::joinableTiles(board, a)) {
      if (board.type(b) == board.type(a)) return true;
    }
  }
  return false;
}

void Checker::checkProgress() {
  if (!view_.clear || !view_.game || screen_ == Screen::RoundOver) return;
  // Time under a fault does not count: if the last progress was a minute ago but the fault ended a
  // second ago, only that second is measured.
  const SimTime since = std::max(progressAt_, view_.clearSince);
  if (now() - since <= kStuckMs) return;
  fail("progress",
       textOf("nothing removed, reshuffled or begun for ", msText(now() - since),
              " with no fault holding; title '", Trace::utf8Of(title_), "', status '",
              Trace::utf8Of(view_.rig.widgets.statusText()), "', ",
              screen_ == Screen::Ready ? "the ready screen shown"
              : gameHasJoinablePair()  ? "a joinable pair on the board"
                                       : "no joinable pair on the board"),
       now());
}

void Checker::checkPause() {
  const std::int32_t period = view_.rig.panel.timerPeriod(PanelTimer::click);
  if (period <= 0) {
    clickingSince_.reset();
    return;
  }
  // Clicking may run without its title having been seen here, so the first check that finds the
  // timer on starts the measure.
  if (!clickingSince_) clickingSince_ = now();
  if (!view_.game || screen_ != Screen::Round) return;
  if (view_.rig.widgets.statusText() != texts::kStatusContact || isStallTitle(title_)) {
    causeShownAt_ = now();
    return;
  }
  // The pause runs from the latest of four moments: the last press, the start of clicking, the
  // round's appearance, and the last check at which a warning or stall title explained it.
  const SimTime paused =
      now() - std::max({lastToolPressAt_, *clickingSince_, roundShownAt_, causeShownAt_});
  if (paused <= simMs(period)) return;
  // The board is searched only once the pause exceeds a period; with no pair to join, the tool has
  // nothing to click.
  if (!gameHasJoinablePair()) return;
  figures_.longestUncausedPause = std::max(figures_.longestUncausedPause, paused);
  // At a period of 200 ms a pause enters the figures above 200 ms, but breaks the rule only above
  // 700 ms.
  if (paused > 2 * simMs(period) + simMs(300)) {
    fail("honesty",
         textOf("clicking has paused for ", msText(paused), " with the title '",
                Trace::utf8Of(title_), "' and no warning on the status bar"),
         now());
  }
}

void Checker::checkWarnings() {
  SimDesktop& desktop = view_.rig.desktop;
  const WindowHandle game = gameWindow();
  // A minimized game counts neither as covered nor as off the screen, so those two warnings go
  // stale while it is minimized.
  const bool shown = game != 0 && !desktop.window(game).minimized;
  const Rect r = game != 0 ? desktop.window(game).rect : Rect{};
  const Size screen = desktop.screenSize();
  const bool onScreen =
      r.left >= 0 && r.top >= 0 && r.right <= screen.width && r.bottom <= screen.height;
  const MouseHold hold = desktop.mouseHold();
  struct Warning {
    std::string_view tip;
    bool cause;
  };
  const Warning warnings[] = {
      {texts::kTipGameCovered, shown && anyWindowOver(desktop, game)},
      {texts::kTipGameMinimized, game != 0 && desktop.window(game).minimized},
      {texts::kTipGameOffScreen, shown && !onScreen},
      {texts::kTipMouseButtonHeld,
       desktop.mouseButtonDown() || hold.moveSizeLoop || hold.captureProcessId != 0},
      {texts::kTipBlankCapture, view_.picturesSpoilt},
  };
  const std::string tip = view_.rig.widgets.statusTip();
  // A stopped timer has period 0, which leaves only the fixed limit.
  const SimTime bound = kStaleWarningMs + simMs(view_.rig.panel.timerPeriod(PanelTimer::click));
  for (std::size_t i = 0; i < std::size(warnings); ++i) {
    // The measure starts over as soon as the cause returns or the tip is gone, so only an unbroken
    // stretch counts. Each warning keeps its own start under its place in the table, so
    // staleSince_ needs an entry for every row.
    if (warnings[i].cause || tip.find(warnings[i].tip) == std::string::npos) {
      staleSince_[i].reset();
      continue;
    }
    if (!staleSince_[i]) staleSince_[i] = now();
    if (now() - *staleSince_[i] > bound) {
      fail("honesty",
           textOf("a warning has stayed ", msText(now() - *staleSince_[i]),
                  " after its cause ended: ", Trace::utf8Of(warnings[i].tip)),
           now());
    }
  }
}

void Checker::checkHandles() {
  const SimDesktop::OpenHandles open = view_.rig.desktop.openHandles();
  // These are fixed ceilings rather than a comparison with the round before, so handles that pile
  // up are caught once they pass them: a third open timer is enough.
  if (open.threads <= 1 && open.waitableTimers <= 2 && open.captures <= 1) return;
  fail("nothing grows",
       textOf("a round ends with ", open.threads, " threads, ", open.waitableTimers, " timers and ",
              open.captures, " captures open"),
       now());
}

void Checker::checkClosed() {
  const SimDesktop::OpenHandles open = view_.rig.desktop.openHandles();
  // Stricter than at a round's end: the one thread, two timers and one capture allowed there must
  // be gone too.
  if (open == SimDesktop::OpenHandles{}) return;
  fail("nothing grows",
       textOf("with the panel closed ", open.threads, " threads, ", open.waitableTimers,
              " timers and ", open.captures, " captures are still open"),
       now());
}

}  // namespace pairlink::chaos
