#include "input/probes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "game_screen.h"
#include "input/input.h"
#include "sim/sim_desktop.h"
#include "texts.h"

namespace pairlink {
namespace {

using Events = std::vector<SimEvent>;

// The game window at (100, 40), its client area 4 right and 23 below the
// rectangle's corner, 800 x 640 and black.
constexpr Rect kGameRect{100, 40, 900, 680};

// A desktop on which the game can be minimized right after its pictures are
// taken, so that they still show the ready screen, and which tells of each
// button event as it is sent.
struct ProbedDesktop : SimDesktop {
  WindowHandle minimizeAfterCapture = 0;
  std::function<void()> onButton;
  std::atomic<bool> captured{false};
  void captureWindowInto(WindowHandle handle, std::vector<std::uint8_t>& bmp) override {
    SimDesktop::captureWindowInto(handle, bmp);
    afterCapture();
  }
  void captureWindowAreaInto(WindowHandle handle, const Rect& area,
                             std::vector<std::uint8_t>& bmp) override {
    SimDesktop::captureWindowAreaInto(handle, area, bmp);
    afterCapture();
  }
  void afterCapture() {
    captured = true;
    captured.notify_all();
    if (minimizeAfterCapture != 0) window(minimizeAfterCapture).minimized = true;
  }
  void mouseEvent(std::uint32_t flags, std::int32_t dx, std::int32_t dy) override {
    if (onButton) onButton();
    SimDesktop::mouseEvent(flags, dx, dy);
  }
};

struct GameScreen {
  ProbedDesktop desktop;
  MouseTurn mouseTurn;
  std::atomic<WindowHandle> gameWindow{
      desktop.openWindow(std::string(texts::kGameWindowTitle), kGameRect, {4, 23})};

  SimPicture& picture() { return desktop.window(gameWindow).picture; }

  void show(const ReferencePatch& patch) { testing::paintPatch(picture(), patch); }
};

// A left click held 50 ms at client point (647, 563) of the game window.
Events readyClick() {
  const Point at{kGameRect.left + 4 + 647, kGameRect.top + 23 + 563};
  return {{0, SimCursorMove{at}},
          {0, SimMouseEvent{kMouseLeftDown, 0, 0}},
          {0, SimTimerStart{-500000}},
          {simMs(50), SimMouseEvent{kMouseLeftUp, 0, 0}}};
}

TEST(LookBetweenRounds, ClicksTheReadyButtonOnlyWhenBothPatchesShow) {
  struct Case {
    const char* name;
    bool patch1;
    bool patch2;
    // A pixel painted over the screen after the patches, and its colour.
    Point poke;
    std::uint32_t pokeColour;
    bool ready;
  };
  const std::uint32_t white = colourOf(0xFF, 0xFF, 0xFF);
  const Case cases[] = {
      {"the ready screen", true, true, {0, 0}, 0, true},
      // #C88881 for #C88880: one level of blue.
      {"one channel one level off", true, true, {648, 564}, colourOf(0xC8, 0x88, 0x81), false},
      {"first patch missing", false, true, {0, 0}, 0, false},
      {"second patch missing", true, false, {0, 0}, 0, false},
      // The stored pictures hold a pixel beyond each rectangle; it is never compared.
      {"right of the first rectangle", true, true, {650, 563}, white, true},
      {"below the first rectangle", true, true, {647, 565}, white, true},
      {"right of the second rectangle", true, true, {330, 67}, white, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScreen screen;
    if (c.patch1) screen.show(readyPatch1);
    if (c.patch2) screen.show(readyPatch2);
    if (c.pokeColour) screen.picture().set(c.poke.x, c.poke.y, c.pokeColour);
    const ReadyPress press =
        lookBetweenRounds(screen.desktop, screen.gameWindow, screen.mouseTurn).ready;
    EXPECT_EQ(press.look.answer, c.ready ? ScreenAnswer::shown : ScreenAnswer::notShown);
    EXPECT_EQ(press.pressed, c.ready);
    EXPECT_EQ(screen.desktop.events(), c.ready ? readyClick() : Events{});
  }
}

TEST(LookBetweenRounds, ClicksOnlyWhenTheButtonLiesOnTheGame) {
  // The ready button's screen point.
  const Point button{kGameRect.left + 4 + 647, kGameRect.top + 23 + 563};
  const ScreenLook shown{ScreenAnswer::shown};
  struct Case {
    const char* name;
    std::function<void(GameScreen&)> disturb;
    ReadyPress press;
  };
  auto chatOver = [](Rect place) {
    return [place](GameScreen& screen) {
      screen.desktop.window(screen.desktop.openWindow("chat", place)).processId = 77;
    };
  };
  const Case cases[] = {
      {"another window beside the button",
       chatOver({button.x + 1, button.y, button.x + 90, button.y + 40}),
       {shown, true}},
      {"another window over the button",
       chatOver({button.x, button.y, button.x + 1, button.y + 1}),
       {shown, false, GameReach::covered}},
      {"the button below the screen's edge",
       [&](GameScreen& screen) { screen.desktop.setScreen(1024, button.y, 0); },
       {shown, false, GameReach::offScreen}},
      {"the user holding a button",
       [](GameScreen& screen) { screen.desktop.holdMouseButton(kMouseRightDown, true); },
       {shown, false, GameReach::mouseInUse}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScreen screen;
    screen.show(readyPatch1);
    screen.show(readyPatch2);
    c.disturb(screen);
    EXPECT_EQ(lookBetweenRounds(screen.desktop, screen.gameWindow, screen.mouseTurn).ready,
              c.press);
    EXPECT_EQ(screen.desktop.events(), c.press.pressed ? readyClick() : Events{});
  }
}

TEST(LookBetweenRounds, WaitsForAClickOfTheProgramsOwnToEndAndHoldsTheMouseMeanwhile) {
  GameScreen screen;
  screen.show(readyPatch1);
  screen.show(readyPatch2);
  std::optional<MouseTurn::Hold> click(screen.mouseTurn.take());
  std::atomic<bool> clickEnded{false};
  // For each button event of the press: whether the click had ended, and
  // whether the mouse was held by the press.
  std::vector<std::pair<bool, bool>> atButtons;
  screen.desktop.onButton = [&] {
    atButtons.emplace_back(clickEnded.load(), !screen.mouseTurn.tryTake());
  };
  // The click ends well after the probe has seen the ready screen and would
  // press.
  std::thread clicker([&] {
    screen.desktop.captured.wait(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    clickEnded = true;
    click.reset();
  });
  EXPECT_TRUE(lookBetweenRounds(screen.desktop, screen.gameWindow, screen.mouseTurn).ready.pressed);
  clicker.join();
  EXPECT_EQ(atButtons, (std::vector<std::pair<bool, bool>>{{true, true}, {true, true}}));
  // Its own hold is given back with the press.
  EXPECT_TRUE(screen.mouseTurn.tryTake());
}

TEST(LookForRound, NeedsBothRoundPatchesAndClicksNothing) {
  struct Case {
    const char* name;
    bool patch1;
    bool patch2;
    ScreenAnswer answer;
  };
  for (const Case& c : {Case{"both", true, true, ScreenAnswer::shown},
                        Case{"first only", true, false, ScreenAnswer::notShown},
                        Case{"second only", false, true, ScreenAnswer::notShown}}) {
    SCOPED_TRACE(c.name);
    GameScreen screen;
    if (c.patch1) screen.show(roundPatch1);
    if (c.patch2) screen.show(roundPatch2);
    EXPECT_EQ(lookForRound(screen.desktop, screen.gameWindow), ScreenLook{c.answer});
    EXPECT_TRUE(screen.desktop.events().empty());
  }
}

// A spot that does not show the game, or whose picture failed, tells
// nothing: the probe does not know, says why, and presses nothing. Under
// Wine the picture of a covered spot shows the cover, painted here too.
TEST(ScreenProbes, ASpotThatIsNotSeenOrAPictureThatFailedTellsNothing) {
  // Picture point (x, y) of the game window on the screen.
  const auto onScreen = [](std::int32_t x, std::int32_t y) {
    return Point{kGameRect.left + x, kGameRect.top + y};
  };
  const auto coverSpot = [&](const ReferencePatch& patch, bool topmost) {
    return [&patch, topmost, onScreen](GameScreen& screen) {
      const Point at = onScreen(patch.x + patch.width - 1, patch.y);
      const WindowHandle cover =
          screen.desktop.openWindow("cover", {at.x, at.y, at.x + 9, at.y + 9});
      screen.desktop.window(cover).processId = topmost ? SimDesktop::kOwnProcessId : 77;
      screen.desktop.window(cover).topmost = topmost;
      screen.picture().set(patch.x + patch.width - 1, patch.y, colourOf(0xFF, 0xFF, 0xFF));
    };
  };
  struct Case {
    const char* name;
    std::function<void(GameScreen&)> hide;
    // What each probe knows: the ready screen's, the round's.
    ScreenLook ready;
    ScreenLook round;
  };
  const ScreenLook shown{ScreenAnswer::shown};
  const ScreenLook covered{ScreenAnswer::unknown, GameReach::covered};
  const ScreenLook failed{ScreenAnswer::unknown, GameReach::pictureFailed};
  const Case cases[] = {
      {"another window over the first ready spot's last pixel", coverSpot(readyPatch1, false),
       covered, shown},
      {"the program's own panel over the second round spot", coverSpot(roundPatch2, true), shown,
       covered},
      {"a window right of a spot, over none",
       [&](GameScreen& screen) {
         const Point at = onScreen(roundPatch2.x + roundPatch2.width, roundPatch2.y);
         screen.desktop
             .window(screen.desktop.openWindow("beside", {at.x, at.y, at.x + 9, at.y + 9}))
             .processId = 77;
       },
       shown, shown},
      {"the first ready spot's last column past the screen's edge",
       [&](GameScreen& screen) {
         screen.desktop.setScreen(onScreen(readyPatch1.x + readyPatch1.width - 1, 0).x, 768, 0);
       },
       {ScreenAnswer::unknown, GameReach::offScreen},
       shown},
      {"the game minimized",
       [](GameScreen& screen) { screen.desktop.window(screen.gameWindow).minimized = true; },
       {ScreenAnswer::unknown, GameReach::minimized},
       {ScreenAnswer::unknown, GameReach::minimized}},
      {"the game minimized once its first picture was taken",
       [](GameScreen& screen) { screen.desktop.minimizeAfterCapture = screen.gameWindow; },
       {ScreenAnswer::unknown, GameReach::minimized},
       {ScreenAnswer::unknown, GameReach::minimized}},
      {"every picture failing", [](GameScreen& screen) { screen.desktop.setCapturesFail(true); },
       failed, failed},
  };
  // Both screens' spots shown at once, then hidden as the case has it.
  struct HiddenScreen : GameScreen {
    explicit HiddenScreen(const Case& c) {
      for (const ReferencePatch* patch : {&readyPatch1, &readyPatch2, &roundPatch1, &roundPatch2}) {
        show(*patch);
      }
      c.hide(*this);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HiddenScreen round(c);
    EXPECT_EQ(lookForRound(round.desktop, round.gameWindow), c.round);
    EXPECT_TRUE(round.desktop.events().empty());
    HiddenScreen screen(c);
    const BetweenRounds seen =
        lookBetweenRounds(screen.desktop, screen.gameWindow, screen.mouseTurn);
    EXPECT_EQ(seen.ready.look, c.ready);
    EXPECT_EQ(screen.desktop.events(), seen.ready.pressed ? readyClick() : Events{});
    // A ready screen shown leaves the round unlooked at.
    EXPECT_EQ(seen.round, c.ready == shown ? std::nullopt : std::optional(c.round));
  }
}

// Between rounds both probes count their spots by one look at the window
// stack after the last picture: a window that arrives while the round's spot
// is pictured hides that spot, and the ready screen's too when it lies over
// it.
TEST(LookBetweenRounds, CountsEverySpotByALookAfterTheLastPicture) {
  struct Case {
    const char* name;
    const ReferencePatch* covered;
    BetweenRounds seen;
  };
  const ScreenLook notShown{ScreenAnswer::notShown};
  const ScreenLook covered{ScreenAnswer::unknown, GameReach::covered};
  const Case cases[] = {
      {"over the ready screen's first spot", &readyPatch1, {{covered}, notShown}},
      {"over the round's first spot", &roundPatch1, {{notShown}, covered}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScreen screen;
    // The first picture is the ready spot's, the second the round's.
    screen.desktop.whileCapturing([&](WindowHandle) {
      if (screen.desktop.capturesTaken() != 2) return;
      const Point at{kGameRect.left + c.covered->x, kGameRect.top + c.covered->y};
      screen.desktop.window(screen.desktop.openWindow("chat", {at.x, at.y, at.x + 9, at.y + 9}))
          .processId = 77;
    });
    EXPECT_EQ(lookBetweenRounds(screen.desktop, screen.gameWindow, screen.mouseTurn), c.seen);
    EXPECT_EQ(screen.desktop.capturesTaken(), 2u);
  }
}

TEST(ScreenProbes, AGameWindowThatIsNotThereShowsNeitherScreenAndATooSmallOneTellsNothing) {
  // Closed: no picture is taken, and neither the untouched stored reference
  // nor the picture of the last probe may pass for the game's screen.
  // Shrunken: its pictures stop short of the spots.
  const ScreenLook notShown{ScreenAnswer::notShown};
  GameScreen closed;
  for (const ReferencePatch* patch : {&readyPatch1, &readyPatch2, &roundPatch1, &roundPatch2}) {
    closed.show(*patch);
  }
  ASSERT_EQ(lookForRound(closed.desktop, closed.gameWindow).answer, ScreenAnswer::shown);
  closed.desktop.closeWindow(closed.gameWindow);
  MouseTurn turn;
  const std::size_t captures = closed.desktop.capturesTaken();
  EXPECT_EQ(lookBetweenRounds(closed.desktop, closed.gameWindow, turn).ready, ReadyPress{notShown});
  EXPECT_EQ(lookForRound(closed.desktop, closed.gameWindow), notShown);
  EXPECT_EQ(closed.desktop.capturesTaken(), captures);
  EXPECT_TRUE(closed.desktop.events().empty());

  SimDesktop desktop;
  const std::atomic<WindowHandle> small{
      desktop.openWindow(std::string(texts::kGameWindowTitle), {0, 0, 400, 300})};
  const ScreenLook failed{ScreenAnswer::unknown, GameReach::pictureFailed};
  EXPECT_EQ(lookBetweenRounds(desktop, small, turn).ready, ReadyPress{failed});
  EXPECT_EQ(lookForRound(desktop, small), failed);
  EXPECT_TRUE(desktop.events().empty());
}

TEST(ScreenProbes, WithoutAGameWindowNothingIsReadAndNothingClicked) {
  SimDesktop desktop;
  // A window whose picture shows the ready screen, lying at the screen's corner.
  const WindowHandle other = desktop.openWindow("other", {0, 0, 800, 640});
  testing::paintPatch(desktop.window(other).picture, readyPatch1);
  testing::paintPatch(desktop.window(other).picture, readyPatch2);
  const std::atomic<WindowHandle> none{0};
  MouseTurn turn;
  EXPECT_EQ(lookBetweenRounds(desktop, none, turn).ready, ReadyPress{});
  EXPECT_EQ(desktop.capturesTaken(), 0u);
  EXPECT_EQ(desktop.events(), std::vector<SimEvent>{});
}

}  // namespace
}  // namespace pairlink
