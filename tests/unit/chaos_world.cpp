/*
 * Plays one story on a simulated desktop. World::run sets the scene in begin and then lets the
 * desktop's clock drive everything: look posts itself again and again, each fault posts the next,
 * and endFault posts the undoing of one. Hooks on the desktop, the panel and the game tell the
 * checker what happened, while view_ shows it the current game and whether any fault holds. The
 * run ends at the first broken rule or at the story's length.
 */
#include "chaos_world.h"

#include <algorithm>
#include <string>

#include "board_dealing.h"
#include "board_fixture.h"
#include "game_screen.h"
#include "screen_layout.h"
#include "texts.h"

namespace pairlink::chaos {

namespace {

constexpr std::int32_t kScreenWidth = 1280;
constexpr std::int32_t kScreenHeight = 1024;
constexpr std::uint32_t kScreenColour = 0x3A6EA5;
// How often the world looks at the tool: the checker's rules of time, and
// the player's eyes.
constexpr SimTime kLookEvery = simMs(50);
// Twenty looks of 50 ms: the player looks about once a second.
constexpr int kLooksPerPlayerLook = 20;
constexpr std::int32_t kPauseBetweenRoundsMs = 300;
constexpr std::uint32_t kCoverProcess = 700;
// Two kinds meet when one begins while the other holds or within this long
// after it ended.
constexpr SimTime kMeetingMs = simMs(2000);
// Boards a game plays in turn.
constexpr std::size_t kBoardsPerGame = 30;

// A block in a corner that the tool's rule cannot take until the game
// reshuffles it, beside a pair.
const Board kStalling = testing::boardFromPicture("ab\nba\n\n\n....cc");

}  // namespace

// Counts are summed, longest times take the larger and the met pairs are united, so runs can be
// added in any order. A new figure has to be added here by hand or it is missing from the totals.
void Figures::add(const Figures& other) {
  simulated += other.simulated;
  checked.rounds += other.checked.rounds;
  checked.pairs += other.checked.pairs;
  checked.reshuffles += other.checked.reshuffles;
  checked.toolPresses += other.checked.toolPresses;
  checked.wastedPresses += other.checked.wastedPresses;
  checked.pressesOutsideGame += other.checked.pressesOutsideGame;
  checked.ignoredBreaks += other.checked.ignoredBreaks;
  checked.longestUncausedPause =
      std::max(checked.longestUncausedPause, other.checked.longestUncausedPause);
  faults += other.faults;
  for (std::size_t i = 0; i < kFaultKinds; ++i) {
    KindFigures& mine = kinds[i];
    const KindFigures& theirs = other.kinds[i];
    mine.happened += theirs.happened;
    mine.recovered += theirs.recovered;
    mine.recoveryTotal += theirs.recoveryTotal;
    mine.recoveryLongest = std::max(mine.recoveryLongest, theirs.recoveryLongest);
  }
  pairsMet |= other.pairsMet;
}

RunResult play(const Story& story, const PlayOptions& options) {
  World world(story, options);
  return world.run();
}

// Members are built in the order the class declares them, not the order written here: trace_ and
// rig_ must stay declared before view_ and checker_, which are built from them.
World::World(const Story& story, const PlayOptions& options)
    : story_(story),
      trace_(options.keepTrace),
      view_{rig_},
      checker_(view_, trace_, options.ignoredRules) {
  view_.mode = story.setup.mode;
}

// `at` is a moment on the simulated clock, not a delay from now.
void World::post(SimTime at, std::function<void()> work) {
  rig_.desktop.clock().post(at, std::move(work));
}

void World::begin() {
  SimDesktop& desktop = rig_.desktop;
  desktop.setScreen(kScreenWidth, kScreenHeight, kScreenColour);
  // Captures take time, as on a real desktop, so that the probing threads
  // take turns.
  desktop.setCaptureTime(20);
  desktop.setCaptureHook(
      [this](WindowHandle window, const Rect& area, std::vector<std::uint8_t>& bmp) {
        // The picture is spoilt before the checker hears of the capture, and the checker is told
        // whether a fault was set on it.
        captures_.apply(rig_.desktop, window, area, bmp);
        checker_.captureTaken(window, rig_.desktop.onWindowThread(),
                              captures_.fault() != CaptureFault::none);
      });
  // The game is a process of its own: a picture of it shows every press it
  // was given, even one the window's thread had no time to hand it.
  desktop.whileCapturing([this](WindowHandle window) {
    // There is no game between closeGame and the next openGame, and other windows are captured
    // too.
    if (game_ && window == game_->window()) game_->catchUp();
  });
  rig_.widgets.onTitleWritten = [this](std::string_view title) { checker_.titleWritten(title); };
  for (std::size_t i = 0; i < covers_.size(); ++i) {
    covers_[i].window = desktop.openWindow("cover " + std::to_string(i), {0, 0, 1, 1});
    SimDesktop::Window& window = desktop.window(covers_[i].window);
    window.processId = kCoverProcess + static_cast<std::uint32_t>(i);
    // Hidden until a fault shows it.
    window.minimized = true;
  }
  // The game the rig opened is closed: each game is opened as the world does.
  desktop.closeWindow(rig_.game);
  lastProcess_ = testing::kGameWindowProcess;
  openGame(lastProcess_, {gamesim::kDefaultLeft, gamesim::kDefaultTop,
                          gamesim::kDefaultLeft + gamesim::kDefaultWidth,
                          gamesim::kDefaultTop + gamesim::kDefaultHeight});

  // Looked for before the run starts, because this kind changes how captures behave from the first
  // one on, whatever time the fault carries.
  for (const Fault& fault : story_.faults) {
    if (fault.kind == FaultKind::wineCaptures) captures_.setShowsCovers(true);
  }
  rig_.widgets.setChecked(Control::keepAliveCheck, true);
  rig_.widgets.setChecked(Control::stopWhenClearedCheck, false);
  rig_.widgets.clearMilliseconds();
  rig_.widgets.type(std::to_string(story_.setup.speedMs));
  // Clicked last, so that the tool starts with the ticks and the speed already in place. In
  // attended mode nothing is started here.
  if (story_.setup.mode == Mode::unattended) rig_.widgets.click(Control::autoRunButton);

  post(kLookEvery, [this] { look(); });
  postNextFault();
}

// Used for the first game and for each one opened later, so everything tied to a single game
// object, its hooks and the view's pointer, is set up again here.
void World::openGame(std::uint32_t processId, Rect rect) {
  SimDesktop& desktop = rig_.desktop;
  desktop.startProcess(processId, std::string(texts::kGameExecutableName));
  const WindowHandle window = desktop.openWindow(std::string(texts::kGameWindowTitle), rect);
  desktop.window(window).processId = processId;
  gameProcess_ = processId;
  lastProcess_ = processId;
  lastGameRect_ = rect;

  gamesim::GameSetup setup;
  // gameRounds_ counts the games opened, so a reopened game gets other boards, yet the same ones
  // on every replay: seed 3 gives 23757 for the first game and 23758 for the second.
  setup.seed = static_cast<std::uint32_t>(story_.setup.seed * 7919 + gameRounds_);
  gamesim::Random random(setup.seed);
  for (std::size_t i = 0; i < kBoardsPerGame; ++i) {
    // Boards 5, 10, 15 and so on up to 30. They take no draws from `random`.
    const bool stalling = story_.setup.stallingBoards && i % 5 == 4;
    setup.fixedBoards.push_back(
        stalling ? kStalling : gamesim::dealBoard(random, story_.setup.tiles, 36).board);
  }
  ++gameRounds_;
  game_ = std::make_unique<testing::DesktopGame>(desktop, window, setup, kPauseBetweenRoundsMs);
  game_->onPressTaken = [this](const SimDesktop::Press& press,
                               const std::vector<gamesim::GameEvent>& did) {
    checker_.pressTaken(press, did);
  };
  game_->onNextRound = [this] {
    checker_.nextRound();
    readyShown();
  };
  // The view points at the new game before the checker is told that it started.
  view_.game = game_.get();
  view_.gameProcess = processId;
  checker_.gameStarted();
  trace_.add(desktop.clock().now(), "the game starts as process ", processId, ", window ", window);
  readyShown();
}

// Needs an open game. The checker is told first, while the game and its window still exist, and
// lastProcess_ is left as it was.
void World::closeGame() {
  SimDesktop& desktop = rig_.desktop;
  checker_.gameGone();
  const WindowHandle window = game_->window();
  // Kept because gameRect answers with it until another game opens.
  lastGameRect_ = desktop.window(window).rect;
  game_.reset();
  view_.game = nullptr;
  view_.gameProcess = 0;
  desktop.endProcess(gameProcess_);
  desktop.closeWindow(window);
  gameProcess_ = 0;
  trace_.add(desktop.clock().now(), "the game's process ends");
}

Rect World::gameRect() { return game_ ? rig_.desktop.window(game_->window()).rect : lastGameRect_; }

void World::postNextFault() {
  // Only one fault waits on the clock at a time, and the next is posted when it has started, so
  // the story's faults must be in order of time.
  if (nextFault_ >= story_.faults.size()) return;
  const Fault& fault = story_.faults[nextFault_];
  post(fault.at, [this] {
    const Fault fault = story_.faults[nextFault_++];
    startFault(fault);
    postNextFault();
  });
}

void World::tookEffect(const Fault& fault) {
  const SimTime now = rig_.desktop.clock().now();
  const auto kind = static_cast<std::size_t>(fault.kind);
  ++figures_.faults;
  ++figures_.kinds[kind].happened;
  figures_.pairsMet.set(kind * kFaultKinds + kind);
  for (std::size_t other = 0; other < kFaultKinds; ++other) {
    // A kind that ended at 10 s still meets one that begins at 12 s, but not one that begins
    // later.
    if (other == kind || !heldUntil_[other] || *heldUntil_[other] + kMeetingMs < now) continue;
    // The smaller kind comes first, so 7 meeting 2 and 2 meeting 7 set the same bit, the one
    // neverMet looks up.
    figures_.pairsMet.set(std::min(kind, other) * kFaultKinds + std::max(kind, other));
  }
  // A short fault inside a longer one of its kind must not bring the end forward: held until 30 s,
  // a new one at 25 s for 2 s leaves it at 30 s.
  heldUntil_[kind] = std::max(heldUntil_[kind].value_or(0), now + fault.lasts);
  trace_.add(now, "FAULT ", nameOf(fault.kind), " for ", fault.lasts / simMs(1), " ms");
}

// Called when the fault begins; the undoing waits on the clock until its time is over. The posted
// work holds copies, as the caller's fault and function may be gone by then.
void World::endFault(const Fault& fault, const std::function<void()>& undo) {
  ++holding_;
  view_.clear = false;
  post(rig_.desktop.clock().now() + fault.lasts, [this, fault, undo] {
    if (undo) undo();
    const SimTime now = rig_.desktop.clock().now();
    trace_.add(now, "fault ends: ", nameOf(fault.kind));
    awaitingRecovery_.emplace_back(fault.kind, now);
    // Faults overlap, so the view is clear only when the last one ends: with one from 10 s to 20 s
    // and another from 15 s to 30 s, it is clear since 30 s.
    if (--holding_ == 0) {
      view_.clear = true;
      view_.clearSince = now;
    }
  });
}

void World::look() {
  SimDesktop& desktop = rig_.desktop;
  // Must come before the forgetting below, since what is dropped there can no longer be checked.
  checker_.check();
  const std::size_t gameRead = game_ ? game_->pressesSeen() : checker_.pressesRead();
  // A press is dropped only when both the checker and the game have read it: with 12 and 10 read,
  // the first 10 go. Without a game the checker's count decides.
  desktop.forgetPresses(std::min(checker_.pressesRead(), gameRead));
  rig_.widgets.forgetTitles();
  desktop.clearTrims();
  if (game_) game_->forgetPlays();
  const SimTime progress = checker_.lastProgress();
  std::erase_if(awaitingRecovery_, [&](const std::pair<FaultKind, SimTime>& awaiting) {
    // Only progress made after the fault's end counts as recovery. One ended at 40 s with the last
    // progress at 43.5 s took 3.5 s; a single pair can settle several waiting faults.
    if (progress <= awaiting.second) return false;
    KindFigures& kind = figures_.kinds[static_cast<std::size_t>(awaiting.first)];
    const SimTime took = progress - awaiting.second;
    ++kind.recovered;
    kind.recoveryTotal += took;
    kind.recoveryLongest = std::max(kind.recoveryLongest, took);
    return true;
  });
  static_assert(kLooksPerPlayerLook > 0);
  if (story_.setup.mode == Mode::attended &&
      desktop.clock().now() / kLookEvery % kLooksPerPlayerLook == 0) {
    playerLooks();
  }
  post(desktop.clock().now() + kLookEvery, [this] { look(); });
}

RunResult World::run() {
  begin();
  SimDesktop& desktop = rig_.desktop;
  // The condition is what to go on for: the run stops once the checker holds a violation.
  desktop.runMessages(story_.setup.length, [this] { return !checker_.violation(); });
  // Read before the panel is closed, so the closing time below is not counted as simulated play.
  figures_.simulated = desktop.clock().now();
  rig_.widgets.close();
  rig_.runFor(simMs(100));
  // Checked only when no rule broke earlier, so that the first break stays the one reported. The
  // result is filled in afterwards and so includes a break found at closing.
  if (!checker_.violation()) checker_.checkClosed();
  RunResult result;
  result.violation = checker_.violation();
  result.figures = figures_;
  result.figures.checked = checker_.figures();
  result.trace = trace_.lines();
  game_.reset();
  return result;
}

}  // namespace pairlink::chaos
